#pragma once

#include "tavixsupport/ui/layout/LayoutBinder.h"

enum class eCardExternType { MyCards = 0, Dismiss = 1, Pieces = 2, None = 3 };

/// The card page, with tabs for the player's cards, for dismissing cards and for card pieces.
class cCardExtra : public engine::WidgetLayer {
public:
    static cCardExtra* create(eCardExternType tab, bool withReturn) {
        return engine::create<cCardExtra>(tab, withReturn);
    }
    bool init(eCardExternType tab, bool withReturn);

    void Show(eCardExternType tab);
    bool onTouchBegan(engine::Touch* touch) override;

private:
    void ExchangeLabel(engine::Button* button);

    LayoutBinder m_layout;
    eCardExternType m_tab = eCardExternType::None;
    engine::Ref<engine::Node> m_page;
    engine::Ref<engine::Button> m_focused;
};
