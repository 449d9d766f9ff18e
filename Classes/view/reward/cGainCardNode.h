#pragma once

#include <string>
#include <vector>

#include "Classes/model/stCard.h"
#include "Classes/view/reward/cGainNode.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

/// Shows the cards of a reward one at a time, and how they fill the bag.
class cGainCardNode : public cGainNode {
public:
    static cGainCardNode* Create(Json cards, const std::string& reason) {
        return engine::create<cGainCardNode>(cards, reason);
    }
    bool init(Json cards, const std::string& reason);
    bool switchToPage(int page);

private:
    void onSwitchCardCallBack(int playerCardId);
    void onDetail();
    void PlayNewIllustrateMagic(int count);

    LayoutBinder m_layout;
    std::vector<engine::Ref<stCard>> m_cards;
    int m_page = 0;
    bool m_canClose = true;
};
