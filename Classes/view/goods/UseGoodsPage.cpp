/*
 * Offers two props for the given kind of need, taken from a fixed table, and gives each a button
 * that either uses or buys it. pageInit draws both slots from the present backpack and shop list
 * and can be run again when those change, for which the page registers with PropLoading and
 * ShopLoading. Dialogs opened from here are added beside the page, under the same parent. How the
 * popup closes depends on the kind.
 */
#include "Classes/view/goods/UseGoodsPage.h"

#include "Classes/logic/goods/PropLoading.h"
#include "Classes/logic/goods/ShopLoading.h"
#include "Classes/model/GameData.h"
#include "Classes/util/Texts.h"
#include "Classes/view/goods/BuyShopPage.h"
#include "Classes/view/goods/GoodsLook.h"
#include "Classes/view/goods/UsePropPage.h"

namespace {

constexpr int kLayoutTag = 90000;
constexpr float kPictureScale = 0.5f;
// Marks a prop without a shop item. Its button stays on use, and is unavailable while none is
// held.
constexpr int kNotSold = 0;
/// Sells the lesser reviving prop. A shop list without it is taken to be incomplete, whatever the kind.
constexpr int kRevivalShopItem = 13;

struct Goods {
    int treasureId;
    int shopId;
};

struct Offer {
    int kind;
    Goods lesser;
    Goods greater;
    const char* closeLabel;
};

constexpr Offer kOffers[] = {
    {useGoods::kStamina, {6, kNotSold}, {7, 11}, "UseGoodsPage_cancelLabel"},
    {useGoods::kEnergy, {8, kNotSold}, {9, 17}, "UseGoodsPage_cancelLabel"},
    {useGoods::kRevival, {22, kRevivalShopItem}, {23, 14}, "UseGoodsPage_giveUpLabel"},
};

// Gives null for a kind outside the table; init then registers no selector, and pageInit draws no
// slots.
const Offer* offerOf(int kind) {
    const Offer* found = std::ranges::find(kOffers, kind, &Offer::kind);
    return found == std::end(kOffers) ? nullptr : found;
}

}  // namespace

bool UseGoodsPage::init(int kind, const useGoods::ResultCallback& onResult) {
    m_kind = kind;
    m_onResult = onResult;
    m_layout = LayoutBinder(*this, "content/ui/usegoods.json", {.tag = kLayoutTag}).in("underPanel");
    m_layout.in("usegoodsPanel").onTap("giveUpBtn", this, &UseGoodsPage::close);
    m_layout.setVisible("popAPanel", false);
    m_layout.onTap("cancelBtnA", this, [this] { m_layout.setVisible("popAPanel", false); });
    m_layout.onTap("confirmBtnA", this, [this] { finish(useGoods::kGaveUp); });

    if (const Offer* offer = offerOf(kind)) {
        m_layout.setText("giveUpBtnFont", g_Text(offer->closeLabel));
        PropLoading::getInstance()->setM_pSelector(onResult);
    }
    PropLoading::getInstance()->setM_useGoodsPage(this);
    ShopLoading::getInstance()->setM_useGoodsPage(this);
    pageInit();
    return m_layout.complete();
}

void UseGoodsPage::pageInit() {
    m_layout.setText("textLabel", g_Text(nsCommon::StringFormat("UseGoodsPage_label_%d", m_kind)));
    const Offer* offer = offerOf(m_kind);
    // For energy, shop items 13 and 17 must both be found before either slot is drawn. Until then
    // the slots keep what they had, and a later call can fill them.
    if (!offer || !g_FindShopItem(kRevivalShopItem) || !g_FindShopItem(offer->greater.shopId)) return;
    showGoods(1, offer->lesser.treasureId, offer->lesser.shopId);
    showGoods(2, offer->greater.treasureId, offer->greater.shopId);
}

void UseGoodsPage::showGoods(int slot, int treasureId, int shopId) {
    const Treasure* prop = g_FindTreasure(treasureId);
    if (!prop) return;
    const int held = g_GetBackpack()->countOf(treasureId);
    const LayoutBinder panel = m_layout.in({"goods%dPanel", slot});
    goodsLook::showPicture(panel, {"icon%d", slot}, prop->icon, kPictureScale);
    panel.setText({"goods%dLabel", slot}, prop->name);
    panel.setNumber({"goods%d_usednumLabel", slot}, held);

    const WidgetName button("use%dButton", slot);
    // With no stamina props held, slot 1 (prop 6, not sold) shows an unavailable use button, and
    // slot 2 (prop 7) offers to buy shop item 11. With 2 of prop 7 held, slot 2 offers to use it
    // instead.
    const bool buys = held < 1 && shopId != kNotSold;
    if (buys) {
        panel.onTap(button, {this, [this, shopId] { open(BuyShopPage::create(shopId)); }}, shopId);
    } else {
        panel.onTap(button, {this, [this, treasureId] { open(UsePropPage::create(treasureId, this)); }}, treasureId);
    }
    panel.setAvailable(button, buys || held > 0);
    panel.setText({"usegoods%dLabelBMFont", slot}, g_Text(buys ? "UseGoodsPage_buyLabel" : "UseGoodsPage_useLabel"));
}

template <class Dialog>
void UseGoodsPage::open(Dialog* dialog) {
    if (!dialog) return;
    // The dialog joins the tree before uiInit draws it: UsePropPage converts a world position into
    // its own space there, which depends on where the dialog sits.
    parent()->addChild(dialog);
    dialog->uiInit();
}

// Stamina reports kClosed at once. Revival first asks through popAPanel, where confirming reports
// kGaveUp and cancelling only hides the question. Any other kind removes the popup without calling
// the result callback.
void UseGoodsPage::close() {
    switch (m_kind) {
        case useGoods::kStamina: return finish(useGoods::kClosed);
        case useGoods::kRevival: m_layout.setVisible("popAPanel", true); return;
        default: return parent()->removeFromParent();
    }
}

void UseGoodsPage::finish(int result) {
    parent()->removeFromParent();
    m_onResult(result);
}
