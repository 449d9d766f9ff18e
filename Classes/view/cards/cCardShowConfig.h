#pragma once

#include <string>
#include <vector>

#include "engine/widget/WidgetLayer.h"

/// The pop-up that offers a list's sort orders or filters. Its buttons are named "choice0", "choice1" and so on.
class cCardShowConfig : public engine::WidgetLayer {
public:
    /// Called with the index of the label that was tapped.
    using Chosen = engine::Callback<int>;

    static cCardShowConfig* create(const std::vector<std::string>& labels, const Chosen& onChosen);
    /// Opens the six sort choices over the running scene.
    static void showSortChoices(const Chosen& onChosen);

    bool init(const std::vector<std::string>& labels, const Chosen& onChosen);
    bool onTouchBegan(engine::Touch* touch) override;

private:
    void choose(engine::Widget* button);

    Chosen m_onChosen;
};
