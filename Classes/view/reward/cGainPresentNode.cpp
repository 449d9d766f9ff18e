/*
 * Lists the things in a present as a grid, in one of two looks: a batch of goods with amounts, or
 * a calendar of login days. init picks the look from the reward type, reads the JSON into
 * m_present and gives the grid a callback that makes cells from it by index. stReward::value
 * carries the amount in a batch and the state of the day in the calendar, so code that reads it
 * has to know which look is in use.
 */
#include "Classes/view/reward/cGainPresentNode.h"

#include <algorithm>

#include "Classes/model/Records.h"
#include "Classes/model/activity/ActivityRecords.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/cards/cCardSprite.h"
#include "Classes/view/common/ListGrid.h"
#include "tavixsupport/ui/builder/NodeBuilders.h"
#include "tavixsupport/ui/builder/Placement.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

using namespace nsGlobalGuiFunc;
using engine::Node;

namespace {

constexpr int kBestQuality = 4;
// The states of a day, compared with stReward::value by ==; small whole numbers like these are
// exact in a float.
constexpr float kDayTaken = 0;
constexpr float kToday = 1;
constexpr float kDayToCome = 2;

/// How the cells are arranged.
struct Grid {
    int columns;
    // The height of the area divided by this gives the height of a row. The fraction leaves part
    // of a further row in sight.
    float rowsInSight;
};
constexpr Grid kBatchGrid{2, 2.8f};
constexpr Grid kCalendarGrid{3, 2.3f};

// Centres the text on the cell's width, so the cell must have its size before this is called. A
// batch cell 215 wide puts it at x 107.5.
void addCaption(Node* cell, const std::string& text, float y, float scale) {
    constexpr engine::Color3 kColor{254, 243, 134};
    GGF_AddLabelBMFont(cell, text, kColor, {cell->contentSize().width / 2, y}, g_GetFontName("configFont.fnt"), scale,
                       {0.5f, 0});
}

void addQuality(Node* parent, const stReward& reward, engine::Point at, float scale) {
    const std::string file = g_GetUICommonName(nsCommon::StringFormat("quality%d.png", reward.quality));
    GGF_AddImage(parent, file, at)->setScale(scale);
}

// Made without a parent; the grid receives it through CreateCellNode.
Node* createBatchCell(const stReward& reward) {
    Node* cell = GGF_AddNode(nullptr, {0, 0, 215, 180});
    Node* picture = reward.isCard ? cCardSprite::Create(reward.icon, eCardForm::Avatar, eCardBGForm::Square)
                                  : cCardSprite::Create(reward.icon, eCardForm::SmallTreasure, eCardBGForm::Normal);
    // The count stands below the picture's frame, as a line of the frame through it would hide it.
    placeIn(cell, picture, {50, 30});
    // The badge is a child of the picture, so its place and scale are relative to the picture.
    if (reward.isCard) addQuality(picture, reward, {}, 0.4f);
    addCaption(cell, nsCommon::StringFormat("X%.0f", reward.value), 0, 1);
    return cell;
}

Node* createDayCell(const stReward& reward, int day) {
    const auto image = [](const char* name) { return g_GetUIName("gainpresent/") + name; };
    Node* cell = Node::create();
    // The cell takes its size from the background image, and addCaption below depends on that
    // size. Only today has the plain background; days taken and days to come share the other.
    cell->setContentSize(
        GGF_AddImage(cell, image(reward.value == kToday ? "small_bk.png" : "small_bk_lock.png"), engine::Point{})
            ->contentSize());
    Node* picture =
        placeIn(cell, cCardSprite::Create(reward.icon, reward.isCard ? eCardForm::Avatar : eCardForm::SmallTreasure),
                {66, 76}, kCenter);
    addCaption(cell, g_Text("gain_present_day", day), 140, 0.8f);
    GGF_AddImage(cell, image("small_bk_up.png"), engine::Point{12, 20});
    // The badge goes on the cell and not on the picture, so the picture's scale of 1.25 does not
    // enlarge it.
    if (reward.isCard && picture) {
        picture->setScale(1.25f);
        addQuality(cell, reward, {0, 10}, 0.5f);
    }
    // The mark for the state is added last, after the picture and the caption. Today gets neither
    // mark.
    if (reward.value == kDayTaken) GGF_AddImage(cell, image("state_gain.png"), engine::Point{});
    if (reward.value == kDayToCome) GGF_AddImage(cell, image("state_nogain.png"), engine::Point{});
    return cell;
}

}  // namespace

// valueKey names the field that becomes stReward::value, which lets one reader serve both looks.
// Null entries are dropped, and no more than kMostRewards are asked for.
stPresentData::stPresentData(Json present, const char* valueKey) : title(present["title"].text()) {
    for (const Json json : firstElements(present["data"], kMostRewards, "present")) {
        if (json.isNull()) continue;
        const int quality = json["quality"].integer();
        rewards.push_back({.isCard = json["type"].integer() == stActivityRewardGoods::kCard,
                           .icon = json["icon"].integer(),
                           .quality = quality >= 1 && quality <= kBestQuality ? quality - 1 : kBestQuality,
                           .value = json[valueKey].real()});
    }
}

bool cGainPresentNode::init(eRewardType type, Json present) {
    m_isCalendar = type == eRewardType::LoginPresent;
    if (!m_isCalendar && type != eRewardType::SpendingPresent && type != eRewardType::LevelPresent) return false;
    // Has to come before addTable, which sizes the grid from m_present and fills it from there.
    m_present = stPresentData(present, m_isCalendar ? "status" : "num");
    if (m_present.rewards.empty()) return false;

    const LayoutBinder layout = LayoutBinder(*this, g_GetUIName("gainpresent.json"), {.swallow = false}).in("Panel");
    layout.setText("Top_Label", m_present.title);
    layout.onTap("Middle_Sure_TextBtn", this, &cGainPresentNode::onSure);
    layout.optional().setVisible("panel_big_bk", !m_isCalendar);
    if (engine::Widget* area = layout.widget("panel_contain")) addTable(*area);
    return layout.complete();
}

void cGainPresentNode::addTable(engine::Widget& area) {
    const auto& rewards = m_present.rewards;
    const Grid grid = m_isCalendar ? kCalendarGrid : kBatchGrid;
    // Rounds up, so that a last row that is not full still counts: 7 goods in 2 columns give (7 +
    // 1) / 2 = 4 rows.
    const int rows = (static_cast<int>(rewards.size()) + grid.columns - 1) / grid.columns;
    // An area 600 high gives batch rows of 214 and calendar rows of 260. The callback holds this
    // node and reads m_present on each call, so the rewards must stay as they are while the table
    // is in use.
    cGameTableView* table =
        g_AddListGrid(area, rows, grid.columns, static_cast<int>(area.size().height / grid.rowsInSight),
                      [this](int index) { return CreateCellNode(index); });
    const auto today = std::ranges::find(rewards, kToday, &stReward::value);
    // The calendar is checked because in a batch a value of 1 is an amount and not today. Day 17
    // has index 16 and lies in row 16 / 3 = 5, counted from 0.
    if (m_isCalendar && today != rewards.end())
        table->ScrollToRow(static_cast<int>(today - rewards.begin()) / grid.columns);
}

Node* cGainPresentNode::CreateCellNode(int index) const {
    const stReward* reward = recordAt(m_present.rewards, index);
    // The last row can have more places than rewards: 7 goods in 4 rows of 2 leave index 7 without
    // one.
    if (!reward) return nullptr;
    // Days are numbered from 1 by their place in the list.
    return m_isCalendar ? createDayCell(*reward, index + 1) : createBatchCell(*reward);
}
