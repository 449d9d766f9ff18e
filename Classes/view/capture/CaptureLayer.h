#pragma once

#include <set>

#include "Classes/model/battle/BattleReport.h"
#include "engine/widget/WidgetLayer.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

class Reply;

/// Lets the player spend each kind of prop once on capturing the beaten cards, and closes the battle when it is left.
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
    /// The props spent on an attempt; each button works once.
    std::set<int> m_used;
    bool m_canClose = true;
};
