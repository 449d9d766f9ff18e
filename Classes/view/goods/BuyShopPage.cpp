/*
 * Runs the purchase dialog around a single number, the text of "numLabel", which is the only place
 * the chosen count is kept. The step buttons read and rewrite it, and buy reads it once, checks it
 * and asks for confirmation. confirm then hands the purchase to ShopLoading.
 */
#include "Classes/view/goods/BuyShopPage.h"

#include "Classes/logic/goods/ShopLoading.h"
#include "Classes/model/GameData.h"
#include "Classes/util/Sounds.h"
#include "Classes/util/Texts.h"
#include "Classes/view/common/cMessageBoxSelect.h"
#include "Classes/view/goods/ExchangePage.h"
#include "Classes/view/goods/GoodsLook.h"
#include "common/text/StringUtils.h"

namespace {

constexpr int kLayoutTag = 80000;

struct Step {
    const char* button;
    int tag;
    int change;
};

constexpr Step kSteps[] = {
    {"sub2Btn", 10001, -10}, {"sub1Btn", 10002, -1}, {"add2Btn", 10003, 10}, {"add1Btn", 10004, 1}};

}  // namespace

bool BuyShopPage::init(int shopId, const engine::Callback<>& onBought) {
    if (const Shop* item = g_FindShopItem(shopId)) m_item = *item;
    m_onBought = onBought;
    m_layout =
        LayoutBinder(*this, "content/ui/buyShopPage.json", {.tag = kLayoutTag}).in("buyShopPagePanel").in("buyPanel");
    m_layout.onTap("closeBtn", this, [this] {
        g_PlaySoundPress(1);
        removeFromParent();
    });
    return m_layout.complete();
}

void BuyShopPage::uiInit() {
    // For an unknown shop id nothing is filled in and "buyBtn" gets no handler, which is why buy
    // and confirm can use m_item unchecked.
    if (!m_item) return;
    m_layout.setText("titleLb", m_item->name);
    goodsLook::showPicture(m_layout, "shopImageView", m_item->icon);
    m_layout.setNumber("piceNum", m_item->price);
    m_layout.setText("desTextArea", m_item->description);
    for (const Step& step : kSteps) {
        m_layout.onTap(step.button, {this, [this, step] { changeCount(step.change); }}, step.tag);
    }
    m_layout.onTap("buyBtn", this, &BuyShopPage::buy);
}

int BuyShopPage::count() const {
    return nsCommon::StringToInt(m_layout.text("numLabel"));
}

void BuyShopPage::changeCount(int change) {
    // Never goes below 1: at 5, the -10 button gives 1. There is no upper bound here, as buy
    // checks the limit.
    m_layout.setNumber("numLabel", std::max(count() + change, 1));
}

void BuyShopPage::buy() {
    g_PlaySoundPress(0);
    const int wanted = count();
    // A limit of 0 means no limit.
    if (m_item->limits != 0 && wanted > m_item->limits) {
        cMessageBoxTip::showOn(*this, g_Text("BuyShopPage_texttip"));
    } else if (wanted < 1) {
        return;
    } else if (int64_t{m_item->price} * wanted > g_GetPlayerData()->money) {
        cMessageBoxTip::showOn(*this, g_Text("BuyShopPage_moneytip"), [] { ExchangePage::open(); });
    } else {
        // The count is fixed at this tap, so the confirmed purchase is for the number that was
        // checked.
        cMessageBoxSelect::showOn(*this, g_Text("BuyShopPage_buyConfirm"), {this, [this, wanted] { confirm(wanted); }});
    }
}

void BuyShopPage::confirm(int count) {
    ShopLoading::getInstance()->setM_buyShopPage(this);
    ShopLoading::getInstance()->loadShop(m_item->shopId, count, m_onBought);
}
