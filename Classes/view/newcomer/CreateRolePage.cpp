/*
 * Moves three figures between three fixed places and opens the name dialog for the one in the
 * middle. An arrow or a swipe leads to turn, which picks the new role and has roleChange animate
 * each figure to its neighbour's place. A figure's tag changes with its place, so tags find
 * whoever stands there now, while m_selectedRole names the figure itself. m_turning is set from
 * the start of a turn until role2Callback, and holds off further turns and the dialog meanwhile.
 */
#include "Classes/view/newcomer/CreateRolePage.h"

#include <array>
#include <cmath>

#include "Classes/util/Effects.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Paths.h"
#include "Classes/view/newcomer/ConfirmCreatePage.h"
#include "common/text/StringFormat.h"
#include "engine/action/Actions.h"
#include "tavixsupport/bridge/UMAnalytics.h"

using namespace engine::actions;
using engine::Widget;

namespace {

constexpr int kLayoutTag = 70000;
constexpr int kRoleCount = 3;
constexpr int kMiddle = 1;
/// A role's tag tells its place: this one on the left, the next in the middle, the last on the right.
constexpr int kLeftTag = 100;
constexpr int kNameTag = 110;
constexpr int kIntroductionTag = 120;
constexpr int kMiddleZ = 10;
constexpr int kSideZ = 2;

constexpr float kSwipeDistance = 30;
constexpr float kTurnSeconds = 0.5f;
constexpr float kSparkLapSeconds = 3;
constexpr float kDialogFirstScale = 0.4f;
constexpr float kDialogGrowSeconds = 0.2f;

/// A place on the carousel, and who stands there.
struct Place {
    Widget* role = nullptr;
    engine::Point position;
    float scale = 1;
    uint8_t opacity = 0;
};

// The count is added first because % keeps the sign of a negative number in C++: -1 becomes (-1 +
// 3) % 3 = 2, and 3 becomes 0. This holds for indexes from -3 up.
int wrapped(int index) {
    return (index + kRoleCount) % kRoleCount;
}

}  // namespace

// Closes the timed event that init begins, however the page comes to an end.
CreateRolePage::~CreateRolePage() {
    GetUMAnalytics()->EndEvent("SelectRoleTime");
}

bool CreateRolePage::init() {
    m_layout = LayoutBinder(*this, g_GetUIName("createRolePage.json"), {.tag = kLayoutTag});
    GetUMAnalytics()->BeginEvent("SelectRoleTime");
    GetUMAnalytics()->RecordEvent("SelectRole");

    const auto tag = [this](const WidgetName& name, int value) {
        if (Widget* widget = m_layout.widget(name)) widget->setTag(value);
    };
    for (int role = 0; role < kRoleCount; ++role) tag({"role%d", role}, kLeftTag + role);
    tag("name", kNameTag);
    tag("introduce", kIntroductionTag);
    m_layout.onTap("arrowLeft", this, &CreateRolePage::arrowLeftCallback);
    m_layout.onTap("arrowRight", this, &CreateRolePage::arrowRightCallback);
    Widget* choose = m_layout.onTap("chooseBtn", this, &CreateRolePage::confirmBtnCallback);
    Widget* swipeArea = m_layout.widget("movePanel");
    // The widgets fetched above are used only after this check, since a missing one would be null.
    if (!m_layout.complete()) return false;

    swipeArea->onPush({this, &CreateRolePage::pushDownCallback});
    swipeArea->onMove({this, &CreateRolePage::moveCallback});
    g_AddParticleEffect(choose->renderer(), kSparkLapSeconds, {}, choose->size(), eParticleMoveType::Rectangle);

    const auto spotlight = engine::make<engine::Node>();
    spotlight->setPosition(m_layout.widget("role1")->position());
    addChild(spotlight);
    g_PlayEffectAtRunNode("chooserole", spotlight);
    return true;
}

void CreateRolePage::pushDownCallback(Widget* panel) {
    m_swipeStart = panel->touchStart();
}

void CreateRolePage::moveCallback(Widget* panel) {
    // Moves are ignored during a turn, and also once this touch has turned the carousel, because
    // its start has been cleared.
    if (!m_swipeStart || m_turning) return;
    const float distance = panel->touchLocation().x - m_swipeStart->x;
    if (std::abs(distance) <= kSwipeDistance) return;
    m_swipeStart.reset();
    // A finger moving left drags the right-hand figure to the middle, hence 1 for a negative
    // distance. Exactly 30 is still no swipe.
    turn(distance < 0 ? 1 : -1);
}

void CreateRolePage::turn(int direction) {
    // Sets the flag and tests its old value in one step, so a second tap on an arrow during a turn
    // changes nothing.
    if (std::exchange(m_turning, true)) return;
    m_selectedRole = wrapped(m_selectedRole + direction);
    roleChange(direction);
}

void CreateRolePage::roleChange(int direction) {
    constexpr std::array<void (CreateRolePage::*)(), kRoleCount> kMoveEnds{
        &CreateRolePage::role0Callback, &CreateRolePage::role1Callback, &CreateRolePage::role2Callback};
    // All places are recorded before any figure is touched. The loop below rewrites the tags, and
    // a search by tag in the midst of that could find two figures with the same one.
    std::array<Place, kRoleCount> places;
    for (int index = 0; index < kRoleCount; ++index) {
        Widget* role = m_layout.root()->findByTag(kLeftTag + index);
        places[index] = {role, role->position(), role->renderer()->scaleX(), role->opacity()};
    }
    for (int from = 0; from < kRoleCount; ++from) {
        // The figures step against the direction: for 1, place 2 goes to 1, 1 to 0, and 0 wraps
        // round to 2. From the opening state that brings role 2 to the middle, matching the
        // selection made in turn.
        const int to = wrapped(from - direction);
        Widget* role = places[from].role;
        role->setTag(kLeftTag + to);
        // The depth changes at once, before the movement, so the figure bound for the middle
        // passes in front of the others.
        role->setZOrder(to == kMiddle ? kMiddleZ : kSideZ);
        // Position and scale take the whole turn, but the figure bound for the middle reaches its
        // opacity in half that time. The call comes after the spawned group, once its longest part
        // is over.
        role->runAction(sequence({
            spawn({moveTo(kTurnSeconds, places[to].position), scaleTo(kTurnSeconds, places[to].scale),
                   fadeTo(to == kMiddle ? kTurnSeconds / 2 : kTurnSeconds, places[to].opacity)}),
            call({this, kMoveEnds[from]}),
        }));
    }
}

// The first two figures' moves end with nothing to do; the last one's brings the name and the lines of the figure now
// in the middle.
void CreateRolePage::role0Callback() {}

void CreateRolePage::role1Callback() {}

void CreateRolePage::role2Callback() {
    for (const char* picture : {"name", "introduce"})
        m_layout.setImage(picture,
                          g_GetUIName(nsCommon::StringFormat("createRolePage/%s%d.png", picture, m_selectedRole)));
    // The three moves last equally long and this callback belongs to the one started last, so the
    // carousel is freed here. The pictures are changed before that, using the role chosen in turn.
    m_turning = false;
}

void CreateRolePage::confirmBtnCallback() {
    ConfirmCreatePage* dialog = m_turning ? nullptr : ConfirmCreatePage::create(m_selectedRole);
    if (!dialog) return;
    // The dialog becomes a sibling of this page, not its child, and so does not depend on the
    // page's own transform.
    parent()->addChild(dialog);
    dialog->setScale(kDialogFirstScale);
    dialog->runAction(scaleTo(kDialogGrowSeconds, 1));
}
