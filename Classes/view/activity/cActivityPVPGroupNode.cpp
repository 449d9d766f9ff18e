/*
 * Shows a group contest from the PvP state in cActivityLogic. UpdateView splits the work: the
 * player's own figures first, then the table of members or, in some states, a notice why there is
 * none. The table asks createMemberRow for its rows, which looks the state up again. The player's
 * grade, the members' grades and the last result share one rule for which grades have a name.
 */
#include "Classes/view/activity/cActivityPVPGroupNode.h"

#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/model/activity/cActivityPlayerPVP.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/activity/ActivityWidgets.h"
#include "Classes/view/activity/cActivityViewManager.h"
#include "Classes/view/common/ListGrid.h"

using nsCommon::StringFormat;

namespace {

constexpr int kRowHeight = 100;
/// Of the grades from 1 up.
constexpr std::array<engine::Color3, 4> kGradeColors{{{81, 0, 216}, {149, 255, 55}, {246, 255, 0}, {255, 90, 0}}};

// Grades 1 to 4 pass, one for each colour; 0 stands for no grade. A further grade needs a colour
// here, and both texts that are looked up by its number, before it can show.
bool hasName(int grade) {
    return grade >= 1 && grade <= std::ssize(kGradeColors);
}

/// Why no members are listed; empty when they are, or when nothing is known.
std::string groupNotice(const cActivityPlayerPVP& state) {
    const int score = state.activity->playerScore;
    switch (state.groupState) {
        case eGroupState::NeedsPoints:
            // Widened first so that the difference cannot overflow an int. With 1000 needed and
            // 640 scored, the arguments are 360, the title's name and 640.
            return g_Text("activity_pvpinfo_gruopNoBegin", int64_t{state.needScore} - score, state.needTitleName,
                          score);
        case eGroupState::Finished: return g_Text("activity_pvpinfo_gruopover");
        case eGroupState::NoGroup: return g_Text("activity_pvpinfo_gruopNoHave");
        default: return {};
    }
}

}  // namespace

bool cActivityPVPGroupNode::init() {
    if (!cActivityLogic::getInstance()->pvpState()) return false;
    m_layout = LayoutBinder(*this, g_GetUIName("activityPVPpanelallinfo.json")).in("allinfoPanel");
    m_layout.onTap("yesterdayTextButton", this, &cActivityPVPGroupNode::LaseResult);
    engine::Widget* list = m_layout.widget("rankinfoPanel");
    if (!m_layout.complete()) return false;
    m_table = g_AddListGrid(*list, 0, 1, kRowHeight, createMemberRow);
    return true;
}

bool cActivityPVPGroupNode::UpdateView() {
    const cActivityPlayerPVP* state = cActivityLogic::getInstance()->pvpState();
    if (!state) return false;
    UpdateMyView(*state);
    UpdateGrouperView(*state);
    return true;
}

void cActivityPVPGroupNode::UpdateMyView(const cActivityPlayerPVP& state) {
    const bool inGroup = state.groupState == eGroupState::InGroup;
    // Outside a group dashes stand in for score and rank, and grade 0 below hides the grade label.
    const auto figure = [inGroup](int value) { return inGroup ? std::to_string(value) : "--"; };
    m_layout.setText("todaypointLabel", g_Text("activity_pvpinfo_gruopscore") + figure(state.groupScore));
    m_layout.setText("todayrankLabel", g_Text("activity_pvpinfo_gruoprank") + figure(state.groupRank));
    SetGradeLabel(m_layout.label("lv1resultLabel_my"), inGroup ? state.grade : 0);
    m_layout.setAvailable("yesterdayTextButton", state.lastGrade != 0);
}

void cActivityPVPGroupNode::UpdateGrouperView(const cActivityPlayerPVP& state) {
    const std::string notice = groupNotice(state);
    m_layout.setText("needpointTextArea", notice);
    m_layout.setVisible("needpointPanel", !notice.empty());
    m_layout.setVisible("rankinfoPanel", state.groupState == eGroupState::InGroup);
    // Refilled even while the panel is hidden, so the table's row count keeps up with the members.
    g_RefillListGrid(*m_table, static_cast<int>(state.groupers.size()));
}

engine::Node* cActivityPVPGroupNode::createMemberRow(int row) {
    // The method is static, so it fetches the state afresh; a row with no member behind it yields
    // null.
    const cActivityPlayerPVP* state = cActivityLogic::getInstance()->pvpState();
    const stActivityPVPGrouper* member = state ? state->GetGrouper(row) : nullptr;
    if (!member) return nullptr;
    const ActivityCell cell("activityPVPpanelcell.json", "friendPanel");
    cell.setText("rankLabel", g_Text("activity_pvpinfo_gruopgetrank", member->rank));
    cell.setText("nameLabel", member->name);
    cell.setText("pointLabel", g_Text("activity_pvpinfo_gruopgetscore", member->groupScore));
    SetGradeLabel(cell.label("lv1resultLabel"), member->grade);
    return cell.node();
}

void cActivityPVPGroupNode::SetGradeLabel(engine::LabelWidget* label, int grade) {
    if (!label) return;
    label->setVisible(hasName(grade));
    // Must come before the colour lookup, which would read outside the array for grade 0 or 5;
    // grade 1 takes the first colour.
    if (!hasName(grade)) return;
    label->setText(g_Text(StringFormat("activity_pvpinfo_gruopgrade_%d", grade)));
    label->setColor(kGradeColors[grade - 1]);
}

void cActivityPVPGroupNode::LaseResult() {
    const cActivityPlayerPVP* state = cActivityLogic::getInstance()->pvpState();
    // A lastGrade other than 0 enables the button but may still have no name, so the tap checks
    // again.
    if (!state || !hasName(state->lastGrade)) return;
    cActivityViewManager::getInstance()->PlayTextEffect(
        g_Text(StringFormat("activity_texteffect_gruopgrade_%d", state->lastGrade)));
}
