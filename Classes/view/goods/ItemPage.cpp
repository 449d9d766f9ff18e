/*
 * Binds the return and tab buttons of the goods screen's layout, then builds the page of the
 * chosen tab and swaps it in for the one shown before. The opening call and a tap on a tab take
 * the same path through itemPanelInit. The mode is stored first, because every tab switch hands it
 * on to the new page.
 */
#include "Classes/view/goods/ItemPage.h"

#include "Classes/util/Sounds.h"
#include "Classes/view/goods/GoodsLook.h"
#include "Classes/view/goods/PropCoPage.h"
#include "Classes/view/goods/PropPage.h"
#include "Classes/view/goods/ShopPage.h"

namespace {

constexpr int kLayoutTag = 30000;
constexpr int kContentTag = 2014;
constexpr int kContentZOrder = 2;

}  // namespace

bool ItemPage::init(int tab, int mode) {
    m_mode = mode;
    m_layout = LayoutBinder(*this, "content/ui/itemPage.json", {.tag = kLayoutTag});
    itemPageInit(mode);
    itemPanelInit(tab);
    return m_layout.complete();
}

void ItemPage::itemPageInit(int mode) {
    m_layout.onTap("returnBtn", this, &ItemPage::returnCallback);
    if (mode == ItemLayer::kFromHub) m_layout.setVisible("returnBtn", false);
    if (mode == ItemLayer::kFromMap) m_layout.setVisible("returnBtn", true);
    m_layout.onTap("propBtn", this, &ItemPage::propCallback);
    m_layout.onTap("shopBtn", this, &ItemPage::shopCallback);
    m_layout.onTap("propCoBtn", this, &ItemPage::propCoCallback);
}

void ItemPage::itemPanelInit(int tab) {
    engine::Node* content = createContent(tab);
    // The new page is made before the old one goes, so an unknown tab or a page that could not be
    // created leaves the old page and its tab mark as they were.
    if (!content) return;
    goodsLook::markTab(m_layout, "propBtn", tab == ItemLayer::kPropsTab);
    goodsLook::markTab(m_layout, "shopBtn", tab == ItemLayer::kShopTab);
    goodsLook::markTab(m_layout, "propCoBtn", tab == ItemLayer::kPiecesTab);
    // Both pages use the same tag, so the old one has to go before the new one is added.
    removeChildByTag(kContentTag);
    addChild(content, kContentZOrder, kContentTag);
}

engine::Node* ItemPage::createContent(int tab) const {
    switch (tab) {
        case ItemLayer::kPropsTab: return PropLayer::create(m_mode);
        case ItemLayer::kShopTab: return ShopLayer::create(m_mode);
        case ItemLayer::kPiecesTab: return PropCoLayer::create(m_mode);
        default: return nullptr;
    }
}

void ItemPage::returnCallback() {
    g_PlaySoundPress(1);
    parent()->removeFromParent();
}
