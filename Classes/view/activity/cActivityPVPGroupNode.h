#pragma once

#include "Classes/view/activity/cActivityNode.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

class cActivityPlayerPVP;
class cGameTableView;

/// The panel with the player's standing in a PvP group, and the group's members or the reason why there are none.
class cActivityPVPGroupNode : public cActivityNode {
public:
    static cActivityPVPGroupNode* Create() { return engine::create<cActivityPVPGroupNode>(); }
    bool init();
    bool UpdateView() override;
    /// Hides the label for a grade that has no name.
    static void SetGradeLabel(engine::LabelWidget* label, int grade);

private:
    void UpdateMyView(const cActivityPlayerPVP& state);
    void UpdateGrouperView(const cActivityPlayerPVP& state);
    static engine::Node* createMemberRow(int row);
    void LaseResult();

    LayoutBinder m_layout;
    cGameTableView* m_table = nullptr;
};
