/*
 * Runs the activity window, where a strip of tabs picks the page and kPages ties each page to its
 * activity, its panel and, where it has them, its reward list and period label. Init builds the
 * nodes, asks for the activities and shows the first page. SwitchNode asks for the chosen page's
 * data and at once draws what the logic already holds; UpdateView schedules a later redraw. Gift
 * bag pages are drawn from a tagGiftBag, while the shop page leaves its goods to m_shop and writes
 * its counters itself.
 */
#include "Classes/view/giftbag/cGiftBagActivityNode.h"

#include "Classes/logic/giftbag/cNiceActivityLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/cards/cCardExtra.h"
#include "Classes/view/common/cMessageBoxSelect.h"
#include "Classes/view/giftbag/cGiftBagShowNode.h"
#include "Classes/view/goods/ExchangePage.h"
#include "tavixsupport/ui/builder/MenuBuilders.h"
#include "tavixsupport/ui/builder/Placement.h"
#include "tavixsupport/ui/builder/ViewBuilders.h"
#include "tavixsupport/ui/layout/cSGUIReaderEx.h"

namespace gui = nsGlobalGuiFunc;

namespace {

// A page without a listPanel gets no entry in m_lists, so UpdateChildView has to branch off for it
// before it reaches the list, as it does for the first recharge and the shop. A null periodLabel
// means that no period is shown.
struct PageInfo {
    eNiceActivityType type;
    const char* panel;
    const char* listPanel = nullptr;
    const char* periodLabel = nullptr;
};

/// In the order of `cGiftBagActivityNode::Page`.
constexpr PageInfo kPages[] = {
    {eNiceActivityType::FirstRecharge, "firstgift_infoPanel"},
    {eNiceActivityType::RechargeReturn, "return_money_infoPanel", "return_money_reward_Panel"},
    {eNiceActivityType::CumulativeLogin, "leiji_login_infoPanel", "leij_login_reward_Panel", "leiji_login_time"},
    {eNiceActivityType::ActivityLogin, "activity_login_infoPanel", "activity_login_reward_panel",
     "activity_login_time"},
    {eNiceActivityType::MysteryShop, "mystery_shop_Panel"},
};

constexpr int kTabsInSight = 4;
constexpr float kSparkleLapSeconds = 2;
constexpr int kMostFirstRechargeGoods = 3;
constexpr float kFirstRechargeScale = 0.9f;
constexpr float kFirstRechargePitch = 140;
constexpr float kFirstRechargeBottom = -2;

std::string refreshText(const tagSecretShop& shop) {
    // At the maximum count there is nothing to wait for, and a fixed text takes the place of the
    // time.
    if (shop.count >= shop.maxCount) return g_Text("SecretShop_CountDown");
    const int64_t seconds = shop.endTime - g_GetServerTime();
    // Once the end time has passed, dashes are shown until the shop gets a new one: an end of 100
    // at a server time of 103 would give -3 seconds.
    return seconds < 0 ? "----------" : g_GetStringRelativeTimeHMS_N(seconds);
}

}  // namespace

bool cGiftBagActivityNode::Init() {
    m_layout = LayoutBinder(*this, g_GetUIName("niceactivity.json")).in("niceactivityPanel");
    m_layout.onTap("homeButton", this, &cGiftBagActivityNode::Close);
    if (const engine::Widget* charge = m_layout.onTap("chargeButton", &ExchangePage::open)) {
        engine::Node* outline = gui::GGF_AddNode(charge->renderer(), charge->bounds());
        g_AddParticleEffect(outline, kSparkleLapSeconds, {}, {}, eParticleMoveType::Rectangle);
    }

    if (engine::Widget* shop = m_layout.widget("mystery_shop_Panel")) shop->setTouchEnabled(true);
    if (engine::Widget* help = m_layout.setVisible("mystery_shop_forhelp_Button", false)) help->setTouchEnabled(false);
    m_layout.onTap("mystery_shop_refresh_Button", this, &cGiftBagActivityNode::SecretShopRefresh);
    m_layout.onTap("mystery_shop_sendgod_Button", this, [this] {
        if (auto* cards = cCardExtra::create(eCardExternType::Dismiss, /*withReturn=*/true)) addChild(cards);
    });
    InitUpdateNode();
    // The tab strip and the node for the first recharge goods are used later without null checks,
    // so a layout that lacks their panels has to stop Init here.
    if (!m_layout.complete()) return false;

    cNiceActivityLogic::RequestValidNiceActivity();
    SwitchNode(kFirstRecharge);
    // SwitchNode has drawn the page but makes no tabs; they come with this scheduled update, which
    // finds the first page chosen.
    UpdateView();
    // Keeps the countdown moving. It calls just the part that writes texts, so the goods are not
    // compared on each tick.
    schedule({this, &cGiftBagActivityNode::RefreshSecretShopInfo}, 1);
    return m_layout.complete();
}

void cGiftBagActivityNode::InitUpdateNode() {
    // Lays a plain node over a panel, so that its content can be cleared and built anew without
    // touching the panel's own widgets.
    const auto nodeIn = [this](const char* name) -> engine::Node* {
        const engine::Widget* panel = m_layout.widget(name);
        return panel ? gui::GGF_AddNode(panel->renderer(), panel->bounds()) : nullptr;
    };
    m_tabStrip = nodeIn("tab_icon_panel");
    m_firstRechargeGoods = nodeIn("firstgift_reward_Panel");

    for (int page = 0; page < kPageCount; ++page) {
        // Pages that name no list panel are passed over here and draw their content in methods of
        // their own.
        engine::Widget* panel = kPages[page].listPanel ? m_layout.widget(kPages[page].listPanel) : nullptr;
        if (!panel) continue;
        m_lists[page] = cGiftBagShowNode::Create(panel->size());
        panel->addNode(m_lists[page]);
    }
    if (const engine::Widget* panel = m_layout.widget("goods_show_cell_Panel"))
        m_shop.attach(*panel, panel->bounds(), {this, &cGiftBagActivityNode::SecretShopExchange});
}

void cGiftBagActivityNode::onExit() {
    // The shop's rows are loaded with their layout kept parsed, and it is let go when the window
    // leaves the scene.
    cSGUIReaderEx::shareReader()->purgeAnalyseFromFile(SecretShopList::kRowLayout);
    cActivityNode::onExit();
}

bool cGiftBagActivityNode::UpdateView() {
    // The result says that a redraw has been scheduled, not that it has been done.
    scheduleOnce({this, &cGiftBagActivityNode::ExecuseUpdateView});
    return true;
}

void cGiftBagActivityNode::ExecuseUpdateView() {
    // The tabs are rebuilt just while the first page is open. A rebuild makes a new scroll view
    // and so loses how far the strip was scrolled, which would be felt on the later pages.
    if (m_page == kFirstRecharge) UpdateButton();
    UpdateChildView();
}

// Tabs

void cGiftBagActivityNode::UpdateButton() {
    m_tabStrip->removeAllChildren();
    const engine::Size strip = m_tabStrip->contentSize();
    const engine::Size tabSize{strip.width / kTabsInSight, strip.height};
    KxRadioMenu* menu = gui::GGF_AddRadioMenu(nullptr, {}, /*swallow=*/false, tabSize, eRadioMenu::Row);
    for (int page = 0; page < kPageCount; ++page) {
        // An activity that is not valid gets no tab, but the others keep their page number as tag
        // and picture name: without page 1 the tabs are 0, 2, 3 and 4. SwitchNode can thus take
        // the tag as a page.
        if (!cNiceActivityLogic::IsNiceActivityValid(kPages[page].type)) continue;
        engine::Node* tab = gui::GGF_AddImageButton(menu, g_GetUIName("niceactivity/gift_icon_normal.png"),
                                                    g_GetUIName("niceactivity/gift_icon_selected.png"), {}, {}, page);
        const std::string picture = g_GetUIName(nsCommon::StringFormat("niceactivity/%d.png", page));
        centerIn(*gui::GGF_AddImage(tab, picture, engine::Point{}), {{}, tab->contentSize()});
    }
    // The menu is never narrower than the strip. In a strip of 400 a tab is 100 wide: two tabs
    // still make a menu of 400, while five make one of 500, which can be scrolled.
    const auto places = static_cast<float>(std::max(menu->childCount(), kTabsInSight));
    menu->setContentSize({tabSize.width * places, strip.height});
    menu->SetClipNode(m_tabStrip);
    // Selected before the listener is set, so that a rebuild does not count as a tap and ask for
    // the page's data again.
    menu->SwitchSelect(m_page, true);
    menu->setChangeSelectListener({this, &cGiftBagActivityNode::SwitchClick});

    KxScrollViewEx* view = gui::GGF_AddScrollViewEx(m_tabStrip, strip, engine::ScrollDirection::Horizontal);
    view->setContentSize(menu->contentSize());
    view->addChild(menu);
}

void cGiftBagActivityNode::SwitchNode(int page) {
    // m_page is an index into kPages and m_lists, so a number out of range is dropped before it
    // can be stored.
    if (page < 0 || page >= kPageCount) return;
    for (int each = 0; each < kPageCount; ++each) m_layout.setVisible(kPages[each].panel, each == page);
    m_page = page;
    // Asked for on each switch. What UpdateChildView draws right after is what the logic holds at
    // that moment, perhaps nothing yet.
    cNiceActivityLogic::RequestNiceActivityData(kPages[page].type);
    UpdateChildView();
}

// Gift bags

void cGiftBagActivityNode::UpdateChildView() {
    if (m_page == kMysteryShop) return UpdateSecretShowView();
    const PageInfo& page = kPages[m_page];
    const tagGiftBag* bag = cNiceActivityLogic::GetNiceActivityGiftBag(page.type);
    // Without data the page stays as it was last drawn.
    if (!bag) return;
    if (m_page == kFirstRecharge) return showFirstRecharge(*bag);

    m_lists[m_page]->UpdateData(bag->entries);
    if (page.periodLabel) {
        m_layout.setText(page.periodLabel, g_Text("GiftBagNode_ActivityTime", g_GetStringYMD(bag->startTime),
                                                  g_GetStringYMD(bag->endTime)));
    }
}

void cGiftBagActivityNode::showFirstRecharge(const tagGiftBag& bag) {
    // Cleared before the check for entries, so that an empty bag leaves no goods from an earlier
    // one.
    m_firstRechargeGoods->removeAllChildren();
    if (bag.entries.empty()) return;
    const auto& goods = bag.entries.front().goods;
    // Just the first entry is shown, and at most three of its goods, side by side at 0, 140 and
    // 280.
    for (int i = 0; i < std::ssize(goods) && i < kMostFirstRechargeGoods; ++i) {
        placeIn(m_firstRechargeGoods,
                cGiftBagShowNode::CreateGoodData(goods[i], kFirstRechargeScale, /*withName=*/true, /*withCount=*/false),
                {kFirstRechargePitch * static_cast<float>(i), kFirstRechargeBottom});
    }
}

// The mystery shop

void cGiftBagActivityNode::UpdateSecretShowView() {
    // The counters are written on each update, while the list decides for itself whether its goods
    // have changed.
    RefreshSecretShopInfo();
    m_shop.update();
}

void cGiftBagActivityNode::RefreshSecretShopInfo() {
    const tagSecretShop* shop = cNiceActivityLogic::GetNiceActivitySecretShop(eNiceActivityType::MysteryShop);
    if (!shop) return;
    m_layout.setText("get_refresh_time_Label", refreshText(*shop));
    m_layout.setText("refresh_time_num_Label", g_Text("SecretShop_FreshCount", shop->count));
    m_layout.setNumber("my_wujisha_num_Label", cSecretShopLogic::GetWujiShaNum());
    m_layout.setNumber("my_gold_num_Label", cSecretShopLogic::GetCoinNum());
}

void cGiftBagActivityNode::SecretShopExchange(engine::Node* button, engine::ControlEvent) {
    // The button's tag is the number of its goods, set when the row was made. Of the results, two
    // are answered with a message here; the others end without one.
    const auto check = cSecretShopLogic::getInstance()->RequestExchangeGoods(eSecretShopType::Mystery, button->tag());
    if (check == eSecretShopCheck::MoneyShort) offerRecharge();
    if (check == eSecretShopCheck::WujiShaShort) cMessageBoxTip::showOn(*this, g_Text("SecretShop_NoWuJiSha"));
}

void cGiftBagActivityNode::SecretShopRefresh() {
    // The first try is made without consent. If the logic answers that it needs it, the player is
    // asked, and a yes leads to AskForUseCoinRefresh, which repeats the request with consent
    // given.
    const auto check = cSecretShopLogic::getInstance()->RequestRefrushShop(eSecretShopType::Mystery, false);
    if (check != eSecretShopCheck::NeedsConsent) return;
    cMessageBoxSelect::showOn(*this, g_Text("SecretShop_AskForUseCoinRefresh"),
                              {this, &cGiftBagActivityNode::AskForUseCoinRefresh});
}

void cGiftBagActivityNode::AskForUseCoinRefresh() {
    const auto check = cSecretShopLogic::getInstance()->RequestRefrushShop(eSecretShopType::Mystery, true);
    // A lack of money is dealt with at this second step, where the player has already agreed to
    // pay.
    if (check == eSecretShopCheck::MoneyShort) offerRecharge();
}

void cGiftBagActivityNode::offerRecharge() {
    // Agreeing opens the exchange page. The failed request is not repeated afterwards, so the
    // player has to tap again.
    cMessageBoxSelect::showOn(*this, g_Text("SecretShop_NoCoin"), ExchangePage::open);
}
