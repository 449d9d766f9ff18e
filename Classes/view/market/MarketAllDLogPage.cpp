/*
 * Lists past deals, one row each, with the finishing time and the items asked for. A request
 * creates the page, registers it with MarketLoading and then asks for the records, in that order.
 * The rows are drawn by uiInit from the log that MarketLoading holds, so the page has none until
 * that is called.
 */
#include "Classes/view/market/MarketAllDLogPage.h"

#include "Classes/logic/market/MarketLoading.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/market/MarketLook.h"

using namespace marketLook;

namespace {

constexpr float kItemNameSize = 22;
constexpr float kPropScale = 0.4f;

// The item's number fills the first "%d" of each name and the second is left for the row: item 2
// gets "img_2_%d" over "imgBg_2_%d". A prop and its frame shrink by the same factor, so they still
// fit each other.
void addItem(const TemplateList::Row& row, int number, const WantedItem& item) {
    const std::string frame = partOfItem("imgBg_%d_%d", number);
    const float scale = item.isCard() ? 1 : kPropScale;
    row.image(frame.c_str(), item.isCard() ? kHeadFrame : kPropFrame)->setScale(scale);
    addPicture(row, partOfItem("img_%d_%d", number).c_str(), item.icon,
               item.isCard() ? eCardForm::Head : eCardForm::HalfTreasure, scale, frame.c_str());

    const std::string text = nsCommon::StringFormat("%s X%d", item.name.c_str(), item.count);
    row.label(partOfItem("labelName_%d_cellId", number).c_str(), text, kItemNameSize, kName,
              partOfItem("labelName_%d_0", number).c_str())
        ->setAnchor({0.5f, 0.5f});
}

}  // namespace

MarketAllDLogPage* MarketAllDLogPage::request(Type type) {
    MarketAllDLogPage* page = create(type);
    MarketLoading::getInstance()->setM_marketAllDLogPage(page);
    MarketLoading::getInstance()->loadAllTradeLog();
    return page;
}

bool MarketAllDLogPage::init(Type type) {
    load("marketAllDLogPage");
    // Only Accepting has a title of its own; Offering and Following share the other.
    m_layout.setText("titleLabel", g_Text(type == Type::Accepting ? "MarketAllDLogPage_titleName_findDeal"
                                                                  : "MarketAllDLogPage_titleName_findDeal_jilu"));
    return initList(m_list, "allDealScrollView") && m_layout.complete();
}

void MarketAllDLogPage::uiInit() {
    const std::vector<PlayerTradeLog>& deals = MarketLoading::getInstance()->allTradeLogs().deals;
    showEmptyTip(deals.empty());
    m_list.show(deals.size(), [this](size_t index) {
        // Fetched anew for each row instead of keeping a reference. The index check skips rows
        // past the end if the log has become shorter since the count was taken.
        const std::vector<PlayerTradeLog>& deals = MarketLoading::getInstance()->allTradeLogs().deals;
        if (index < deals.size()) addRow(deals[index]);
    });
}

void MarketAllDLogPage::addRow(const PlayerTradeLog& deal) {
    const TemplateList::Row row = m_list.addRow(deal.tradeId);
    row.image("lineImg_%d", g_GetUICommonName("Props_Dividing_Line.png"));
    row.label("labelTime_%d", g_GetStringYMDHM(static_cast<std::time_t>(deal.finishTime)), kDetailSize, kDetail);
    int number = 0;
    for (const WantedItem& item : deal.wantedItems()) addItem(row, ++number, item);
}
