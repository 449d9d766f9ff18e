/*
 * Shows the daily paper: two strips of pictures that turn like pages and two tables of text rows,
 * all filled from cNoticeLogic. Each strip or table keeps its own copy of the entries, in the
 * order shown, so a page or row number leads straight back to its entry. Clicks from all four end
 * in follow, which opens an activity's page or a web page. UpdateView can be called again for new
 * data, and a timer compares the current activity with the one last shown.
 */
#include "Classes/view/notice/cVelmoraDailyNode.h"

#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/logic/notice/cNoticeLogic.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/common/ListGrid.h"
#include "Classes/view/common/cLoadSprite.h"
#include "Classes/view/hub/cMainLayer.h"
#include "Classes/view/web/cWebViewManager.h"
#include "engine/io/FileSystem.h"
#include "engine/text/Label.h"
#include "tavixsupport/http/WWHttp.h"
#include "tavixsupport/ui/builder/NodeBuilders.h"
#include "tavixsupport/ui/builder/Placement.h"

using engine::Color3;
using engine::HorizontalAlign;
using engine::Node;
using namespace nsGlobalGuiFunc;

namespace {

constexpr char kHeadline[] = "big_news_tittleLabel";

constexpr engine::Size kPointSize{32, 32};
constexpr float kTurnRatio = 0.25f;
constexpr float kTurnSeconds = 3.5f;
constexpr float kCaptionHeight = 45;

constexpr int kRowsInSight = 3;
constexpr float kRowWidth = 430;
constexpr float kRowFontSize = 18;
constexpr Color3 kMessageColor{255, 255, 255};
constexpr Color3 kActivityColor{220, 255, 255};
constexpr Color3 kRunningColor{109, 255, 94};
constexpr Color3 kOverColor{219, 255, 255};
/// As often as the hub's activity panel looks.
constexpr float kActivityCheckInterval = 1;

// The names of pages and pictures come from the server and become paths.

void openWebPage(const stDailyInfo& entry) {
    // An entry whose address would lead out of the root opens nothing.
    if (engine::staysBelowRoot(entry.url)) cWebViewManager::getInstance()->ShowWeb(g_GetHtmlName(entry.url));
}

Node* makePicture(const stDailyInfo& entry, const std::string& placeholder) {
    // The placeholder has two uses: it is passed to the loading sprite, and it becomes the whole
    // picture when the name is refused or no such sprite can be made.
    Node* picture = engine::staysBelowRoot(entry.download)
                        ? cLoadSprite::Create(g_GetNoticeName(entry.download + ".png"), placeholder)
                        : nullptr;
    return picture ? picture : engine::Sprite::create(placeholder);
}

void follow(const stDailyInfo* entry) {
    if (!entry) return;
    // The activity number counts for these two types alone. Main news with number 7 opens activity
    // 7; with 0 it falls back to its web page, as entries of other types do whatever their number.
    const bool mayNameActivity = entry->type == eDailyType::MainNews || entry->type == eDailyType::Activity;
    if (mayNameActivity && entry->activityId != 0) {
        cWebViewManager::getInstance()->ShowActivityWeb(entry->activityId);
    } else {
        openWebPage(*entry);
    }
}

void addRowText(Node& row, const std::string& text, Color3 color, HorizontalAlign align) {
    // The label spans the whole row, so a title aligned left and a state aligned right can share
    // the row without positions of their own.
    GGF_AddLabel(&row, text, kRowFontSize, color, engine::Rect{{}, row.contentSize()}, ::kGameFont)
        ->setHorizontalAlign(align);
}

/// What the activity rows show of the current activity.
std::pair<int, bool> currentActivityState() {
    const cActivityLogic& activities = *cActivityLogic::getInstance();
    const cActivity* current = activities.GetCurrentActivity();
    // The number 0 stands for no current activity, so the pair can be compared without keeping a
    // pointer to the activity.
    return {current ? current->activityId : 0, activities.isRunning()};
}

Node* CreateTableNode(const stDailyInfo* entry) {
    if (!entry) return nullptr;
    Node* row = Node::create();
    const Node* frame = GGF_AddImage(row, g_GetUIDailyPaperName("small_news_frame.png"), engine::Point{});
    if (!frame) return nullptr;
    // The width is fixed, but the height comes from the frame picture, so the frame has to be
    // added before the texts, which take the row's size.
    row->setContentSize({kRowWidth, frame->contentSize().height});

    const bool isActivity = entry->type == eDailyType::Activity;
    addRowText(*row, entry->title, isActivity ? kActivityColor : kMessageColor, HorizontalAlign::Left);
    if (isActivity) {
        const cActivityLogic& activities = *cActivityLogic::getInstance();
        // Only the current activity can count as running. A row with another number reads as over,
        // whatever the state of the current one.
        const bool running = activities.isRunning() && activities.GetCurrentActivity()->activityId == entry->activityId;
        addRowText(*row, g_Text(running ? "activity_state_process" : "activity_state_over"),
                   running ? kRunningColor : kOverColor, HorizontalAlign::Right);
    }
    return row;
}

}  // namespace

bool cVelmoraDailyNode::init() {
    m_layout = LayoutBinder(*this, g_GetUIName("daily_paper.json")).in("daily_paper_Panel");
    m_layout.onTap("confirm_Button", this, &cVelmoraDailyNode::onConfirm);
    addTable(m_messages);
    addTable(m_activities);
    // Needs the tables added above, since updateTable skips one without rows. The paper first
    // shows what cNoticeLogic already holds, and only then asks the server for the list.
    if (!UpdateView()) return false;
    cNoticeLogic::GetInstance()->RequestDailyPaperInfo();
    schedule({this, &cVelmoraDailyNode::followActivity}, kActivityCheckInterval);
    return true;
}

/// An activity that ends or begins while the paper is open: its row says so at once, and the paper's list is asked
/// for again for a new one.
void cVelmoraDailyNode::followActivity() {
    const std::pair<int, bool> state = currentActivityState();
    if (state == m_shownActivity) return;
    const bool another = state.first != m_shownActivity.first;
    // Stored before anything is asked for, so the next tick sees no difference and does not repeat
    // the request. Going from (7, true) to (7, false) only refreshes the table; going to (8, true)
    // requests the list.
    m_shownActivity = state;
    // Lives until the function returns, so it covers the request made in the return statement
    // below.
    const WWHttp::QuietRequests quiet;
    if (another) return cNoticeLogic::GetInstance()->RequestDailyPaperInfo();
    UpdateTableViewActivity();
}

void cVelmoraDailyNode::onEnter() {
    cActivityNode::onEnter();
    // The page is announced after the base class has entered and withdrawn in onExit before the
    // base class leaves, so the two mirror each other.
    cNoticeLogic::GetInstance()->onPageEnter(*this);
}

void cVelmoraDailyNode::onExit() {
    cNoticeLogic::GetInstance()->onPageExit(*this);
    cActivityNode::onExit();
}

/// The hub holds its presents back for as long as the paper lies over it.
void cVelmoraDailyNode::onConfirm() {
    // The presents are asked for only when the paper lies directly on the hub. This comes before
    // Close, while parent() still tells where the paper is.
    if (cMainLayer* hub = g_GetMainLayer(); hub && hub == parent()) hub->RequestPlayerPresent();
    Close();
}

bool cVelmoraDailyNode::UpdateView() {
    UpdateImageNodeMain();
    UpdateImageNodePleaseGold();
    UpdateTableViewActivity();
    UpdateTableViewMessage();
    // A widget missing from the layout does not stop the updates above, which skip it; it shows in
    // this result, and init then fails.
    return m_layout.complete();
}

// The strips

void cVelmoraDailyNode::UpdateImageNodeMain() {
    updateStrip(m_mainNews);
    // Without its panel the strip was never built, and there is nothing to turn.
    if (!m_mainNews.pages) return;
    m_mainNews.pages->SetAutoTurnPage(true, kTurnSeconds);
    m_layout.setVisible(kHeadline, !m_mainNews.entries.empty());
    // Called by hand so that the headline belongs to the first picture from the start, without
    // waiting for a page to turn.
    scrollTurnToPage(m_mainNews.pages, 0);
}

void cVelmoraDailyNode::updateStrip(Strip& strip) {
    engine::Widget* panel = m_layout.widget(strip.panel);
    if (!panel) return;
    // The strip is rebuilt from nothing on each update, so the old pages go first; otherwise they
    // would stay on the panel beneath the new ones.
    if (strip.pages) strip.pages->removeFromParent();
    strip.entries = cNoticeLogic::GetInstance()->GetDailyInfo(strip.type);

    const engine::Size size = panel->size();
    strip.pages = KxTurnPageLayer::create(size);
    strip.pages->SetPointPosition({size.width / 2, strip.pointsY});
    strip.pages->SetPointSize(kPointSize);
    strip.pages->SetShowPointImage(g_GetUIDailyPaperName("unlight.png").c_str(),
                                   g_GetUIDailyPaperName("lighting.png").c_str());
    strip.pages->SetShowPoint(true);
    strip.pages->SetTurnRadio(kTurnRatio);
    strip.pages->setDelegate(this);
    for (const stDailyInfo& entry : strip.entries) {
        Node* page = Node::create();
        placeIn(page, makePicture(entry, g_GetUIDailyPaperName(strip.placeholder)), {});
        GGF_Add9Image(page, g_GetUIDailyPaperName("tittl_frame.png"), {{}, {size.width, kCaptionHeight}});
        // Pages are numbered by the count so far, 0, 1, 2 and on, which keeps a page's number
        // equal to its entry's index. The headline and the clicks rely on that.
        strip.pages->addChild(page, 0, strip.pages->pageCount());
    }
    panel->addNode(strip.pages);
}

void cVelmoraDailyNode::scrollTurnToPage(KxTurnPageLayer* layer, int page) {
    // Both strips report to this delegate, but only the main news has a headline, so the layer
    // tells them apart.
    const stDailyInfo* entry = layer == m_mainNews.pages ? recordAt(m_mainNews.entries, page) : nullptr;
    if (entry) m_layout.setText(kHeadline, entry->title);
}

void cVelmoraDailyNode::clickTurnPage(KxTurnPageLayer* layer, int page) {
    follow(recordAt((layer == m_mainNews.pages ? m_mainNews : m_pleaseGold).entries, page));
}

// The tables

void cVelmoraDailyNode::addTable(Table& table) {
    engine::Widget* panel = m_layout.widget(table.panel);
    if (!panel) return;
    // The panel's height, cut to a whole number, is divided so that three rows fit: 200 gives 66.
    // The lambdas hold the table by reference, so it must outlive its grid, and they read the
    // entries when called, so later updates need no new callbacks.
    table.rows = g_AddListGrid(*panel, 0, 1, static_cast<int>(panel->size().height) / kRowsInSight,
                               [&table](int row) { return CreateTableNode(recordAt(table.entries, row)); });
    table.rows->SetRowClickCallBack(
        {this, [&table](Node*, void* row) { follow(recordAt(table.entries, cGameTableView::rowOf(row))); }});
}

void cVelmoraDailyNode::updateTable(Table& table) {
    if (!table.rows) return;
    // Replaced before the refill below, because the rows are built from these entries.
    table.entries = cNoticeLogic::GetInstance()->GetDailyInfo(table.type);
    m_layout.setVisible(table.emptyLabel, table.entries.empty());
    // Noted together with the rows that show it, so followActivity compares against what the
    // player sees, also when the update came from elsewhere.
    if (&table == &m_activities) m_shownActivity = currentActivityState();
    g_RefillListGrid(*table.rows, static_cast<int>(table.entries.size()));
}
