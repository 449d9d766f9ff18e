#pragma once

#include "Classes/model/battle/BattleReport.h"
#include "engine/widget/WidgetLayer.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

class Reply;

/// Lets the player spend a prop on one attempt to capture the beaten cards, and then closes the battle.
class CaptureLayer : public engine::WidgetLayer {
public:
    static CaptureLayer* create() { return engine::create<CaptureLayer>(); }
    bool init();

    /// Shows the first five.
    void loadCards(const std::vector<CaptureCard>& cards);

private:
    /// A card on show.
    struct Shown {
        int catchId;
        engine::Node* view;
    };

    void updateTreasure();
    void onPropTapped(engine::Widget* button);
    void useProp(int propId);
    void onCaptureReply(const Reply& reply, int spentProp);
    void showRewards(Json result);
    void close();

    LayoutBinder m_layout;
    std::vector<Shown> m_shown;
    bool m_attempted = false;
    bool m_canClose = true;
};
