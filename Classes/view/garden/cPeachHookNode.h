#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

struct stCard;

/// The peach garden's training page: the player fills slots with cards, picks a way to train and spends a peach.
class cPeachHookNode : public engine::Node {
public:
    static cPeachHookNode* Create() { return engine::create<cPeachHookNode>(); }
    ~cPeachHookNode() override;
    bool init();

    void UpdateView();

private:
    void layOutSlots();
    void UpdateHookWayInfo();
    void UpdateHookAttendant();
    void UpdateHookAttendantItem(int slot);
    LayoutBinder loadSlotLayout(int slot, const char* file) const;
    void showLocked(int slot);
    void showCard(int slot, const stCard& card);

    void chooseWay(engine::Widget* sender);
    void openCardChoice(int slot);
    void putCard(int slot, int playerCardId);
    void unlock(int slot);
    void train();

    LayoutBinder m_layout;
    engine::Node* m_slotArea = nullptr;
    std::vector<engine::Node*> m_slots;
    int m_way = 0;
};
