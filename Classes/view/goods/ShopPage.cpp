/*
 * Shows the shop's items as rows with a price and a buy button and, where they apply, a countdown
 * and the number held. init prepares the page without rows; shopPageInit draws them from the shop
 * list in GameData. Between full redraws, a timer rewrites the countdowns and a CurrencyChanged
 * notice rewrites the held counts, both in rows that are already built.
 */
#include "Classes/view/goods/ShopPage.h"

#include "Classes/logic/goods/ShopLoading.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Tags.h"
#include "Classes/util/Texts.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/common/MoneyShow.h"
#include "Classes/view/goods/BuyShopPage.h"
#include "Classes/view/goods/GoodsLook.h"
#include "Classes/view/goods/ItemLayer.h"

namespace {

constexpr int kLayoutTag = 90000;
constexpr float kCountdownInterval = 30;
constexpr engine::Point kAboveHubBar{0, 111};
constexpr engine::Color3 kLimitColor{255, 130, 120};
constexpr engine::Color3 kCountdownColor{130, 220, 210};

std::string countdownOf(const Shop& item) {
    return g_GetStringCH(item.secondsLeft(g_GetServerTime()));
}

}  // namespace

bool ShopPage::init(int mode) {
    m_layout = LayoutBinder(*this, "content/ui/shopPage.json", {.tag = kLayoutTag}).in("shopPagePanel");
    m_money = MoneyShow::create();
    engine::ScrollPanel* view = m_layout.scrollPanel("shopScrollView");
    // The view and the money display are both used unchecked further down, so init gives up here
    // if either is not usable.
    if (!m_list.init(view) || !m_money) return false;

    if (mode == ItemLayer::kFromHub) m_money->setPosition(kAboveHubBar);
    goodsLook::fitList(*view, mode);
    m_money->moneyShowInit();
    m_layout.root()->addNode(m_money);
    schedule({this, &ShopPage::refreshCountdowns}, kCountdownInterval);
    // Not the whole list, which would drop a touch begun on it: props that a present or a reward brings meanwhile.
    g_Listen(NotificationId::CurrencyChanged, {this, &ShopPage::showHeldCounts});
    return true;
}

void ShopPage::shopPageInit() {
    m_money->moneyShowInit();
    const auto shop = GameData::getInstance()->shopList;
    // Without a shop list the rows drawn earlier stay as they are.
    if (!shop) return;
    // These entries point into rows that are about to be replaced; addRow fills the vector again.
    m_heldCounts.clear();
    m_list.show(shop->items.size(), [this](size_t index) {
        // The list is fetched again for each row, because a row can be built long after
        // shopPageInit has returned. By then the shop list may be gone or shorter, hence the test
        // of the index.
        const auto shop = GameData::getInstance()->shopList;
        if (shop && index < shop->items.size()) addRow(shop->items[index]);
    });
}

// The shop id fills the %d of the widget names, so the countdown of item 13 is time_13, the name
// by which refreshCountdowns finds it again.
void ShopPage::addRow(const Shop& item) {
    using namespace goodsLook;
    const int id = item.shopId;
    const TemplateList::Row row = m_list.addRow(id);
    // The weak pointers turn empty when their row is gone. Clearing them out here keeps the vector
    // from growing as rows are dropped and built anew.
    std::erase_if(m_heldCounts, [](const auto& held) { return !held.second; });  // of rows dropped
    row.image("iconBg_%d", g_GetUICommonName("iconBg128.png"));
    row.picture("imageView_%d", smallPicture(item.icon));
    row.label("label_%d_1", item.name, kNameSize, kName);
    if (item.hasCountdown()) {
        row.label("label_%d_2", g_Text("ShopPage_limitNum", item.limits), kDetailSize, kLimitColor);
        row.label("time_%d", countdownOf(item), kDetailSize, kCountdownColor);
    }
    // Only a nonzero id gives the row a held count, and an entry in m_heldCounts to keep it
    // current.
    if (const int treasureId = item.soleTreasureId()) {
        row.image("goodsIcon_%d", g_GetUICommonName("goodsNumicon.png"));
        row.label("goodsLabel_%d", "X", kTimesSize, kDetail);
        const std::string held = std::to_string(g_GetBackpack()->countOf(treasureId));
        m_heldCounts.emplace_back(treasureId, row.digits("labelAtlas_%d", held, "goodsNum_0"));
    }
    row.digits("labelAtlas_%d", std::to_string(item.price));
    row.label("label_%d_5", g_Text("ShopPage_label_cellId_5"), kDetailSize, kDetail);
    row.button("textButton_%d", g_Text("ShopPage_button_text"), g_TagOfId(kLayoutTag, id),
               {this, [this, id] { ItemLayer::openDialog(*parent(), BuyShopPage::create(id)); }});
}

void ShopPage::showHeldCounts() {
    for (const auto& [treasureId, digits] : m_heldCounts) {
        // A row may have been dropped since the last addRow cleared the vector, so each pointer is
        // tested before use.
        if (digits) digits->setText(std::to_string(g_GetBackpack()->countOf(treasureId)));
    }
}

void ShopPage::refreshCountdowns() {
    const auto shop = GameData::getInstance()->shopList;
    if (!shop) return;
    m_list.eachBuiltRow([&](size_t index, engine::Panel& row) {
        if (index >= shop->items.size() || !shop->items[index].hasCountdown()) return;
        const Shop& item = shop->items[index];
        // The lookup is optional because a row built from an earlier shop list may belong to
        // another item, or have no countdown label.
        LayoutBinder(&row).optional().setText({"time_%d", item.shopId}, countdownOf(item));
    });
}

bool ShopLayer::init(int mode) {
    ShopPage* page = ShopPage::create(mode);
    if (!page) return false;
    addChild(page);
    ShopLoading::getInstance()->setM_shopPage(page);
    // Asked for after the page is registered, so that the page is already known if the list is at
    // hand at once.
    ShopLoading::getInstance()->loadShopListForChche();
    g_ShowGuide(this, guide::kShop);
    return true;
}
