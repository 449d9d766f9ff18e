/*
 * Lets the player spend props on the monsters of a battle and shows which were caught. Tapping a
 * prop sends the ids of the cards shown, and the reply decides which effect plays on each. The
 * prop is taken before the reply and given back if the server refuses. The page cannot be closed
 * from the start of the effects until the first one ends and leads to the rewards.
 */
#include "Classes/view/capture/CaptureLayer.h"

#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Sounds.h"
#include "Classes/util/Texts.h"
#include "Classes/view/battle/SkillMagic.h"
#include "Classes/view/cards/cCardContentView.h"
#include "Classes/view/goods/BuyShopPage.h"

#include <set>

namespace {

constexpr int kLayoutTag = 1000;
constexpr int kSnareProp = 15;
/// The better prop, which the shop sells.
constexpr int kChainProp = 16;
// An item id for the shop page, not a prop id, though it equals `kSnareProp`.
constexpr int kChainShopItem = 15;

constexpr size_t kMaxCards = 5;
/// At which neighbours do not cover each other.
constexpr float kCardScale = 0.32f;
constexpr float kCardPitch = 116;
/// Where a single card stands.
constexpr engine::Point kMiddlePlace{184, 20};

void closeBattle() {
    g_Notify(NotificationId::CloseBattle);
}

}  // namespace

bool CaptureLayer::init() {
    m_layout = LayoutBinder(*this, "content/ui/catchmonster.json", {.tag = kLayoutTag}).in("mainPage");
    m_layout.onTap("btnCancel", this, &CaptureLayer::close);
    m_layout.onTap("btnSkip", this, &CaptureLayer::close);
    // The tag is the prop's id, which `onPropTapped` reads back.
    m_layout.onTap("usebutton1", this, &CaptureLayer::onPropTapped, kSnareProp);
    m_layout.onTap("usebutton2", this, &CaptureLayer::onPropTapped, kChainProp);
    updateTreasure();
    g_ShowGuide(this, guide::kCapture);
    return m_layout.complete();
}

void CaptureLayer::loadCards(const std::vector<CaptureCard>& cards) {
    engine::Widget* panel = m_layout.widget("monsterPanel");
    if (!panel) return;
    const size_t count = std::min(cards.size(), kMaxCards);
    for (size_t i = 0; i < count; ++i) {
        auto* view = cCardContentView::create(cards[i].card.get(), eCardForm::Big, true);
        if (!view) continue;
        // Places are symmetric about the middle: two cards stand at x 126 and 242, five run from
        // -48 to 416. The count is at least 1 inside the loop, so `count - 1` cannot wrap.
        const float fromMiddle = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
        view->setScale(kCardScale);
        view->setPosition(kMiddlePlace + engine::Point{fromMiddle * kCardPitch, 0});
        view->setTag(cards[i].catchId);
        panel->addChild(view);
        m_shown.push_back({cards[i].catchId, view->renderer()});
    }
}

void CaptureLayer::updateTreasure() {
    const int snares = g_GetBackpack()->countOf(kSnareProp);
    const int chains = g_GetBackpack()->countOf(kChainProp);
    m_layout.in("goodsPanel1").setText("goodsnum1", g_Text("capture_treasure_count", snares));
    m_layout.in("goodsPanel2").setText("goodsnum2", g_Text("capture_treasure_count", chains));
    // Each prop can be used once. The snare also needs stock, while the chain's button stays
    // active at 0, where a tap opens the shop.
    m_layout.setAvailable("usebutton1", snares > 0 && !m_used.contains(kSnareProp));
    m_layout.setAvailable("usebutton2", !m_used.contains(kChainProp));
    m_layout.setText("usebutton2_LabelBMFont", g_Text(chains > 0 ? "capture_treasure_use" : "capture_treasure_buy"));
}

void CaptureLayer::onPropTapped(engine::Widget* button) {
    g_PlaySoundPress(0);
    if (g_GetBackpack()->countOf(button->tag()) > 0) return useProp(button->tag());
    BuyShopPage* shop = BuyShopPage::create(kChainShopItem, {this, &CaptureLayer::updateTreasure});
    if (!shop) return;
    addChild(shop);
    shop->uiInit();
}

void CaptureLayer::useProp(int propId) {
    // Marked and taken before the request goes out, so the button is disabled while the reply is
    // awaited.
    m_used.insert(propId);
    g_GetBackpack()->removeNumById(propId, 1);
    updateTreasure();

    std::string catchIds;
    // Ids 7 and 9 give "7,9".
    for (const Shown& shown : m_shown) catchIds += (catchIds.empty() ? "" : ",") + std::to_string(shown.catchId);
    GetPlayerCmd(eHttpServices::BattleQueue, "catchCardMonster")
        ->AddParam(catchIds)
        ->AddParam(propId)
        ->Submit("TAG_catchCardMonster", {this, [this, propId](const Reply& reply) { onCaptureReply(reply, propId); }});
}

void CaptureLayer::onCaptureReply(const Reply& reply, int spentProp) {
    if (!reply.parsed()) return;
    if (!reply.okOrShowError()) {
        // The server kept the prop, so the player gets it back and may try with it again.
        if (Treasurepack* pack = g_GetBackpack()->findById(spentProp)) ++pack->num;
        m_used.erase(spentProp);
        return updateTreasure();
    }
    if (!reply.msg().exists()) return;

    std::set<int> caughtIds;
    for (const Json id : reply.msg()["catchId"]) caughtIds.insert(id.integer());
    // The rewards are shown after `reply` is gone, so its content is kept in a document of its
    // own.
    stMagicParam::Callback onEnd{this, [this, result = JsonDocument(reply.msg())] { showRewards(result.root()); }};
    for (const Shown& shown : m_shown) {
        // Set only where an effect is started: with no card shown, nothing would allow closing
        // again.
        m_canClose = false;
        // `exchange` gives the callback to the first card and an empty one to the rest, so the
        // rewards are shown once.
        SkillMagic::play(caughtIds.contains(shown.catchId) ? "buhuo1" : "buhuoshibai1", shown.view,
                         std::exchange(onEnd, {}));
    }
}

/// With no reward to show, the page stays open until the player closes it.
void CaptureLayer::showRewards(Json result) {
    m_canClose = true;
    cRewardLogic::GetInstance()->UpdateRewardData(result, true, {this, [] { closeBattle(); }});
}

void CaptureLayer::close() {
    if (!m_canClose) return;
    g_PlaySoundPress(1);
    // This may destroy the layer, so only a free function is called after it.
    removeFromParent();
    closeBattle();
}
