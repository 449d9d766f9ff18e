#pragma once

#include "engine/widget/WidgetLayer.h"

class LayoutBinder;
struct stCard;

/// Shows the card and the substitute of one position of the main deployment, and swaps them.
class ChangeRoleLayer : public engine::WidgetLayer {
public:
    static ChangeRoleLayer* create(int pos) { return engine::create<ChangeRoleLayer>(pos); }
    bool init(int pos);

private:
    void showCard(const LayoutBinder& panel, stCard* card);
    void onSetRole(engine::Widget* button);

    int m_pos = 0;
};
