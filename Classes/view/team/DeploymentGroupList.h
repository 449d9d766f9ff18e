#pragma once

#include "engine/core/Object.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

#include <optional>

/// The pop-up in which one of the three deployments is picked. It lives in a layout's "chooseGroupBg".
class DeploymentGroupList : public engine::Object {
public:
    /// The listener is given the deployment's index, and closes the list if it agrees.
    DeploymentGroupList(const LayoutBinder& layout, const engine::Callback<int>& onChosen);

    static std::string nameOf(int index);

    /// Opens the list if it is closed, and else closes it. `inAction` is a deployment to mark as being out on a map.
    void toggle(int selection, std::optional<int> inAction = {});
    void close();

private:
    LayoutBinder m_layout;
    engine::Callback<int> m_onChosen;
    engine::Weak<engine::Node> m_menu;
};
