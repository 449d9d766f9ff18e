/*
 * Shows the trade logs held by MarketLoading and keeps no copy of its own. uiInit fills the list
 * through a row builder, a one-second schedule rewrites the times in the rows already built, and a
 * row's button opens the detail page of its deal. Rows go by index, their labels and buttons by
 * trade id.
 */
#include "Classes/view/market/MyDealPage.h"

#include "Classes/logic/market/MarketLoading.h"
#include "Classes/model/GameData.h"
#include "Classes/util/Tags.h"
#include "Classes/util/Texts.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/market/MarketDetailPage.h"
#include "Classes/view/market/MarketLook.h"

namespace {

constexpr float kTickSeconds = 1;
constexpr engine::Size kRowFrameSize{640, 200};

const PlayerTradeLogList& myDeals() {
    return MarketLoading::getInstance()->myTradeLogs();
}

}  // namespace

bool MyDealPage::init() {
    load("myDealPage");
    schedule({this, &MyDealPage::containTimeShow}, kTickSeconds);
    if (!initList(m_list, "myDealScrollView")) return false;
    m_list.frameRows("lineImg_%d", kRowFrameSize);
    return m_layout.complete();
}

void MyDealPage::uiInit() {
    showEmptyTip(myDeals().deals.empty());
    m_list.show(myDeals().deals.size(), [this](size_t index) {
        // The log may have changed since show was given its size, so the index is checked against
        // the list as it is when the row is built.
        if (index < myDeals().deals.size()) addRow(myDeals().deals[index]);
    });
}

void MyDealPage::addRow(const PlayerTradeLog& deal) {
    using namespace marketLook;
    const int id = deal.tradeId;
    const TemplateList::Row row = addDealRow(m_list, deal, PropBacking::PropFrame);
    row.label("label_2_%d", g_Text(nsCommon::StringFormat("MyDeal_Labelstatus%d", deal.status)), kDetailSize, kDetail);
    // A deal with no time to show gets no time label, which is why the tick looks the label up as
    // optional.
    if (const auto left = deal.secondsLeft(g_GetServerTime())) {
        row.digits("time_LA_%d", g_GetStringRelativeTimeHMS(*left));
    }
    row.button("textButton_%d", g_Text("MyDeal_button_text"), g_TagOfId(kLayoutTag, id),
               {this, [this, id] { open(id); }}, "detailBtn_0");
}

/// Each tick costs what the rows built cost, however many deals there are.
void MyDealPage::containTimeShow() {
    m_list.eachBuiltRow([](size_t index, engine::Panel& row) {
        if (index >= myDeals().deals.size()) return;
        const PlayerTradeLog& deal = myDeals().deals[index];
        if (const auto left = deal.secondsLeft(g_GetServerTime())) {
            LayoutBinder(&row).optional().setText({"time_LA_%d", deal.tradeId}, g_GetStringRelativeTimeHMS(*left));
        }
    });
}

void MyDealPage::open(int tradeId) {
    // The card is looked up by id at the tap. The button captured only the number, so no reference
    // into the log has to outlive a reload.
    openPage(MarketDetailPage::create(myDeals().findCardById(tradeId), tradeId, MarketDetailPage::Mode::OwnDeal));
}
