/*
 * Keeps a cursor for each tutorial type and moves it one step at a time. The login fills
 * `m_types`; until then it is empty and every offer is refused. Screens offer steps through
 * `g_ShowGuide`, and `ShowGuide` takes one only if it is the cursor's step, no overlay is up and
 * its condition holds. Taking a step moves `currentKey` at once, while `savedStep` waits for the
 * server's answer. `g_SkipGuideTo` sends steps down the same path without an overlay, so skipped
 * steps are counted and saved too.
 */
#include "Classes/logic/guide/cNewbieGuideLogic.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/app/cClientConfig.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/view/guide/cNewbieGuideGoldBox.h"
#include "Classes/view/guide/cNewbieGuideView.h"
#include "common/table/iTableManager.h"
#include "common/text/StringUtils.h"
#include "tavixsupport/bridge/UMAnalytics.h"

using namespace guide;
using engine::Node;
using nsCommon::StringFormat;

namespace {

constexpr int kAboveEverything = 10000;

/// Where the cells of a table row lie.
enum Cell : size_t { kResumeCell = 64, kFingerCell = 96, kHoleCells = 97, kTalkCell = 105 };
// Copied to and from the row as raw bytes, so the order and width of the fields must match the
// table. Four 16-bit numbers from cell 97 on take 8 bytes and end where the talk begins, at 105.
struct PackedHole {
    int16_t x, y, width, height;
};

/// One past the last step, for the types that have more than one.
constexpr unsigned kMaxKeys[] = {
    key(kFight, 3),    key(kSummon, 4),       key(kSetTeam, 5), key(kSetSubstitute, 5),    key(kSwapOnMap, 2),
    key(kFusion, 4),   key(kWarehouse, 4),    key(kPvp, 3),     key(kPeachGardenOpens, 2), key(kToRefining, 2),
    key(kToFusion, 4), key(kBattleReport, 2),
};

// Rows are named by the key in hexadecimal: type 8, step 2 is "0x80002". Null when the table or
// the row is absent.
nsCommon::stProperty* findRow(unsigned stepKey) {
    const auto* table = nsCommon::GetTableManager()->GetPropertyTable(gameTable::kNewbieGuide);
    return table ? table->GetProperty(StringFormat("0x%x", stepKey)) : nullptr;
}

/// The first tutorials are counted, and each is timed until the next begins.
void recordAnalytics(unsigned type) {
    constexpr unsigned kLastTimedType = kLearnSkill;
    const auto timer = [](unsigned timed) { return StringFormat("%s_%d", "NewbieGuideTime", timed); };
    if (type <= kLastTimedType) {
        GetUMAnalytics()->RecordEvent(StringFormat("NewbieGuide_%d", type));
        GetUMAnalytics()->BeginEvent(timer(type));
    }
    // Type 11 is not counted itself, but it still has to end the timer of type 10.
    if (type >= 1 && type <= kLastTimedType + 1) GetUMAnalytics()->EndEvent(timer(type - 1));
}

}  // namespace

// The constructor and destructor are defined here, where `cNewbieGuideView` is a complete type;
// the header that holds a reference to it only declares it.
cNewbieGuideLogic::cNewbieGuideLogic() = default;
cNewbieGuideLogic::~cNewbieGuideLogic() = default;

// Progress

void cNewbieGuideLogic::UpdateGuildData(Json loginMsg) {
    // Drops all that an earlier login left, including an overlay flag that would block every step
    // and a callback that still waits for its story.
    m_types.clear();
    viewShowing = false;
    m_view.reset();
    m_afterStory = {};

    // The "guide" value is text that holds a JSON document of its own, so it is parsed a second
    // time.
    const JsonDocument savedSteps = JsonDocument::parse(loginMsg["guide"].text());
    for (const Json step : savedSteps.root()) {
        if (m_types.size() == kTypeCount) break;
        // The position in the list is the type, and only the low half of the id is used. An id of
        // 0x80002 in place 8 gives saved step 2.
        m_types.push_back({.savedStep = stepOf(step.id())});
    }
    // The ends come first, because `InitClientStep` uses `maxKey` for types that have nothing left
    // to show.
    InitGuideClientMaxStep();
    InitClientStep();
}

void cNewbieGuideLogic::InitGuideClientMaxStep() {
    // A type counts as having one step unless `kMaxKeys` says otherwise.
    for (unsigned type = 0; type < m_types.size(); ++type) m_types[type].maxKey = key(type, 1);
    for (const unsigned maxKey : kMaxKeys) {
        if (typeOf(maxKey) < m_types.size()) m_types[typeOf(maxKey)].maxKey = maxKey;
    }
}

void cNewbieGuideLogic::InitClientStep() {
    for (unsigned type = 0; type < m_types.size(); ++type) {
        Progress& progress = m_types[type];
        const auto row = GetGuideProperty(type, key(type, progress.savedStep));
        // The row of the saved step names where to go on, which may be another step than the saved
        // one. Without a row the type is over.
        progress.currentKey = row ? row->resumeKey : progress.maxKey;
        // This type has no steps to show, so a missing row must not end it while the server still
        // has step 0.
        if (type == kFirstMapDone && progress.savedStep == 0) progress.currentKey = key(type);
    }
}

// A type that the login did not deliver counts as over.
bool cNewbieGuideLogic::IsGuideTypeOver(unsigned type) const {
    return type >= m_types.size() || m_types[type].currentKey >= m_types[type].maxKey;
}

void cNewbieGuideLogic::GotoStep(unsigned type, unsigned key, bool check) {
    if (type >= m_types.size()) return;
    const unsigned first = std::min(m_types[type].currentKey, guide::key(type, m_types[type].savedStep));
    // Each step taken moves the cursor to the next one, which is what lets the following call
    // succeed. A refused step leaves the cursor behind, so all later ones are refused as well.
    // From step 0 to step 5, steps 0 to 4 are taken and the cursor ends on 5.
    for (unsigned next = first; next < key; ++next) ShowGuide(nullptr, type, next, false, check);
}

void cNewbieGuideLogic::RequestUpdateGuide(unsigned type, unsigned key) {
    if (type >= m_types.size()) return;
    CheckSavePoint(type, key);
    // Moves on without waiting for the server, so play goes on even if the save fails.
    m_types[type].currentKey = key + 1;
}

// True when a save was sent. Only the step that equals the saved one sends it: with step 2 saved,
// taking step 2 asks the server to store 3, and other steps send nothing.
bool cNewbieGuideLogic::CheckSavePoint(unsigned type, unsigned key) {
    if (type >= m_types.size() || stepOf(key) != m_types[type].savedStep) return false;
    const unsigned nextStep = stepOf(key) + 1;
    GetPlayerCmd(eHttpServices::Player, "updateGuide")
        ->AddParam(static_cast<int>(type))
        ->AddParam(static_cast<int>(nextStep))
        ->Submit(ComposeTag(eHttpServices::Player, Request::UpdateGuide, std::to_string(guide::key(type, nextStep))),
                 {this, &cNewbieGuideLogic::onGuideUpdated});
    return true;
}

void cNewbieGuideLogic::onGuideUpdated(const Reply& reply) {
    if (!reply.okOrShowError() || reply.msg().integer() != 0) return;
    // The request carried its new key along as decimal text, such as 524291 for type 8, step 3.
    // The type is checked again, as a new login may have rebuilt `m_types` in the meantime.
    const auto saved = static_cast<unsigned>(nsCommon::StringToInt(reply.route().param));
    if (typeOf(saved) < m_types.size()) m_types[typeOf(saved)].savedStep = stepOf(saved);
}

// The table

std::optional<stGuideProperty> cNewbieGuideLogic::GetGuideProperty(unsigned type, unsigned key) const {
    const nsCommon::stProperty* row = type < m_types.size() ? findRow(key) : nullptr;
    if (!row) return std::nullopt;
    const auto hole = row->read<PackedHole>(kHoleCells);
    return stGuideProperty{
        .resumeKey = static_cast<unsigned>(std::strtoul(row->text(kResumeCell).c_str(), nullptr, 16)),
        .finger = row->read<int8_t>(kFingerCell) != 0,
        .hole = {hole.x, hole.y, hole.width, hole.height},
        .talk = row->text(kTalkCell),
    };
}

// Writes into the table row itself, so each later `GetGuideProperty` for this step sees the new
// hole. Fractions are cut off, as the cells hold whole numbers.
void cNewbieGuideLogic::UpdateGuideRect(unsigned type, unsigned key, const engine::Rect& hole) {
    nsCommon::stProperty* row = type < m_types.size() ? findRow(key) : nullptr;
    if (!row) return;
    const auto cell = [](float value) { return static_cast<int16_t>(value); };
    const PackedHole packed{cell(hole.minX()), cell(hole.minY()), cell(hole.size.width), cell(hole.size.height)};
    row->write(kHoleCells, &packed, sizeof packed);
}

void cNewbieGuideLogic::AnalyzeTalk(const stGuideProperty& row, std::vector<std::string>& lines) {
    // Clears first, so that a step without talk leaves no lines of an earlier one.
    lines.clear();
    if (!nsCommon::Is_string_null(row.talk)) nsCommon::StringToKen(row.talk, "#", lines);
}

// Showing

bool cNewbieGuideLogic::ShowGuide(Node* node, unsigned type, unsigned key, bool addView, bool check) {
    // There is no clash with a real key of 0, since that is the first step of type 0.
    if (key == 0) key = guide::key(type);
    // `DealWithShowGuide` stands last because it can move progress; it must not run for a step
    // that is refused anyway.
    if (viewShowing || !IsCanShowGuide(type, key) || (check && !DealWithShowGuide(type, key))) return false;
    // An overlay that cannot be made leaves the step untaken, so it can be offered again. Without
    // a node the step is taken unseen.
    if (addView && node && !addOverlay(*node, type, key)) return false;
    recordAnalytics(type);
    RequestUpdateGuide(type, key);
    return true;
}

bool cNewbieGuideLogic::addOverlay(Node& node, unsigned type, unsigned key) {
    Node* view = nullptr;
    // The gold box has its own kind of overlay and leaves `m_view` as it was.
    if (type == kGoldBox) {
        view = cNewbieGuideGoldBox::CreateNode();
    } else if (cNewbieGuideView* overlay = cNewbieGuideView::Create(type, key)) {
        // A step without a row must not make ShowNextStep forget which step has just closed.
        m_view = overlay;
        view = overlay;
    }
    if (view) node.addChild(view, kAboveEverything, 0);
    return view != nullptr;
}

bool cNewbieGuideLogic::IsCanShowGuide(unsigned type, unsigned key) const {
    // The bounds test guards the index after it. Comparing with `currentKey` keeps the steps of a
    // type in order and lets none show twice.
    return typeOf(key) == type && type < m_types.size() && key == m_types[type].currentKey &&
           conditionHolds(type, stepOf(key));
}

// What screens report

void cNewbieGuideLogic::NoticeShowMainView(Node* node) {
    // The way home has been found. This comes first, as nothing can be skipped once a step shows.
    g_SkipGuideTo(kTeamView, 1, false);
    // From here on the order is the priority: once an overlay is up, `ShowGuide` refuses the
    // offers after it.
    g_ShowGuide(node, kHub);
    g_ShowGuide(node, kWarehouse, 3);
    // Step 1 can show only when step 0 has been taken, so step 0 is passed unseen first. The same
    // holds for `kToFusion` below.
    g_SkipGuideTo(kToRefining, 1);
    g_ShowGuide(node, kToRefining, 1);
    g_SkipGuideTo(kToFusion, 1);
    g_ShowGuide(node, kToFusion, 1);
    g_ShowGuide(node, kMarketOpens);
    g_ShowGuide(node, kPeachGardenOpens);
}

void cNewbieGuideLogic::NoticeShowTeamView(Node* node) {
    if (!node) return;
    g_ShowGuide(node, kSummon);
    g_ShowGuide(node, kSetTeam);
    g_ShowGuide(node, kSetTeam, 4);
    g_ShowGuide(node, kSetSubstitute);
    g_ShowGuide(node, kSetSubstitute, 4);
    g_ShowGuide(node, kTeamView);
}

void cNewbieGuideLogic::NoticeShowMoreView(Node* node) {
    // The second step of this type; the first is offered by the main view.
    g_ShowGuide(node, kPeachGardenOpens, 1);
}

void cNewbieGuideLogic::ShowNextStep(Node* node) {
    for (const unsigned step : {1, 2, 3}) g_ShowGuide(node, kPvp, step);
    g_ShowGuide(node, kSetTeam, 6);
    // `m_view` outlives its overlay on the screen, so its key still tells which step has just
    // closed. After refining, `kToRefining` is taken to its end and `kToFusion` goes on at step 2.
    if (m_view && m_view->key() == key(kRefine)) {
        g_SkipGuideTo(kToRefining, 2);
        g_SkipGuideTo(kToFusion, 2);
        g_ShowGuide(node, kToFusion, 2);
    }
}

void cNewbieGuideLogic::DealWithPleaseGodOver() {
    // Step 4 is one past the last step, so the type is over once all of its steps could be taken.
    g_SkipGuideTo(kSummon, 4);
}

void cNewbieGuideLogic::NoticePlayerSetReplace() {
    // Both targets are the ends of their types. The checks stay on, so a type whose condition
    // fails keeps its place.
    g_SkipGuideTo(kSwapOnMap, 2);
    g_SkipGuideTo(kSetSubstitute, 5);
}

bool g_ShowGuide(Node* node, unsigned type, unsigned step) {
    cNewbieGuideLogic* logic = cNewbieGuideLogic::getInstance();
    // Without an instance the offer counts as refused.
    return logic && logic->ShowGuide(node, type, key(type, step));
}

void g_SkipGuideTo(unsigned type, unsigned step, bool check) {
    if (cNewbieGuideLogic* logic = cNewbieGuideLogic::getInstance()) logic->GotoStep(type, key(type, step), check);
}
