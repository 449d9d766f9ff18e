/*
 * Offers draws on one contract and runs the ceremony as a chain of effect callbacks. A tap checks
 * m_offer, beginCeremony plays the opening effect, PlayEffectWithCount starts the effects for the
 * cards, and the last of these to end starts the closing one, after which PlayEffectOver sends the
 * request. m_pendingEffects tells when that last effect has ended, and m_signing keeps the offer
 * unchanged meanwhile.
 */
#include "Classes/view/summon/SignContractPage.h"

#include <algorithm>

#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/logic/summon/ContractLoading.h"
#include "Classes/model/GameData.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/util/Effects.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Sounds.h"
#include "Classes/util/Texts.h"
#include "Classes/view/cards/CardPagePanel.h"
#include "Classes/view/common/cMessageBoxTip.h"
#include "Classes/view/goods/ExchangePage.h"
#include "Classes/view/hub/cMainLayer.h"
#include "Classes/view/web/cWebViewManager.h"
#include "common/codec/Random.h"
#include "engine/action/Actions.h"

namespace {

constexpr int kLayoutTag = 60000;
constexpr int kSingleDrawSound = 9;
constexpr int kMultipleDrawSound = 10;
constexpr float kSecondsBetweenEffects = 0.2f;
/// The count comes from the server: it must neither skip the ceremony's end nor draw it out.
constexpr int kMostEffects = 30;
// The middle of the 640 by 960 area that randomSpot also assumes; the two have to change together.
constexpr engine::Point kCentre{320, 480};

// Keeps effects 150 away from each edge: x lies between 150 and 490, y between 150 and 810.
engine::Point randomSpot() {
    constexpr int kMargin = 150;
    return engine::Point(nsCommon::RandomInt(kMargin, 640 - kMargin), nsCommon::RandomInt(kMargin, 960 - kMargin));
}

}  // namespace

bool SignContractPage::init(int contractId) {
    // A list that has not arrived and an id that is not in it both fail here, before any widget is
    // built.
    const auto& list = GameData::getInstance()->contractList;
    const Contract* contract = list ? list->findById(contractId) : nullptr;
    if (!contract) return false;
    m_contract = *contract;

    m_layout = LayoutBinder(*this, g_GetUIName("signContractPage.json"), {.tag = kLayoutTag})
                   .in("signContractPagePanel")
                   .in("signContractPanel");
    m_layout.onTap("closeBtn", this, &SignContractPage::closeCallback);
    uiInit();
    if (!m_layout.complete()) return false;
    g_Listen(NotificationId::CurrencyChanged, {this, &SignContractPage::onFiguresChanged});
    g_ShowGuide(this, guide::kSummon, 2);
    return true;
}

void SignContractPage::uiInit() {
    m_layout.setText("titleLabel", m_contract.title);
    m_layout.setText("introduceTextArea", contractText(m_contract, ContractText::Introduction));
    m_layout.onTap("helpBtn", this, &SignContractPage::helpCallback);
    if (engine::Widget* showcase = m_layout.widget("cardPanel"))
        showcase->addChild(CardPagePanel::create(m_contract.showCards));
    m_layout.setVisible("effectBg", false);
    showOffer();
}

void SignContractPage::showOffer() {
    const int held = heldContractItems(m_contract);
    m_layout.setVisible("numIcon", held > 0);
    m_layout.setVisible("numLA", held > 0);
    m_layout.setNumber("numLA", held);
    m_layout.setVisible("bottomTA", held <= 0);
    m_layout.setText("bottomTA", contractText(m_contract, ContractText::Bottom));

    // The offer depends on both the items and the money held, so it is worked out again whenever
    // either figure may have changed.
    m_offer = DrawOffer::of(m_contract, held, g_GetPlayerData()->money);
    showButtons();
}

void SignContractPage::showButtons() {
    using Choice = DrawOffer::Choice;
    // signBtn is the lone button for either kind of draw, so its handler is bound again with each
    // new offer. signBtn2 and signBtn3 appear together, when both draws are on offer.
    const bool onlyMultiple = m_offer.choice == Choice::Multiple;
    const std::string multipleTitle = g_Text("SignContractPage_buttonText", m_offer.count);

    m_layout.setVisible("signBtn", onlyMultiple || m_offer.choice == Choice::Single);
    m_layout.onTap("signBtn", this, onlyMultiple ? &SignContractPage::sign3Callback : &SignContractPage::signCallback);
    if (onlyMultiple) m_layout.in("signBtn").setText("signFont", multipleTitle);

    m_layout.setVisible("signBtn2", m_offer.choice == Choice::Both);
    m_layout.onTap("signBtn2", this, &SignContractPage::signCallback);
    m_layout.setVisible("signBtn3", m_offer.choice == Choice::Both);
    m_layout.onTap("signBtn3", this, &SignContractPage::sign3Callback);
    m_layout.in("signBtn3").setText("sign3Font", multipleTitle);
}

void SignContractPage::onFiguresChanged() {
    // Gems or items that came while the page is open change what it offers; once signing, the offer is kept.
    if (!m_signing) showOffer();
}

void SignContractPage::signCallback() {
    g_PlaySoundUI(kSingleDrawSound);
    if (m_offer.singleAffordable) return beginCeremony({this, &SignContractPage::effectCallback});
    cMessageBoxTip::show(g_Text("ContractPage_money"));
}

void SignContractPage::sign3Callback() {
    g_PlaySoundUI(kMultipleDrawSound);
    // A refused multiple draw shows the same text as a single one, but also hands
    // ExchangePage::open to the message box.
    if (m_offer.multipleAffordable) return beginCeremony({this, &SignContractPage::effect3Callback});
    cMessageBoxTip::show(g_Text("ContractPage_money"), ExchangePage::open);
}

void SignContractPage::helpCallback() {
    cWebViewManager::getInstance()->ShowHelpWeb(eHelpTopic::Lottery);
}

void SignContractPage::closeCallback() {
    g_PlaySoundPress(1);
    removeFromParent();
}

void SignContractPage::beginCeremony(const EffectCallback& onOpened) {
    // Set before the effect starts: effect3Callback reads m_offer.count only when the opening has
    // ended, so an offer recalculated in between could change the number drawn.
    m_signing = true;
    engine::Widget* backdrop = m_layout.setVisible("effectBg", true);
    g_PlayEffectAtRunNode("taier", backdrop->renderer(), onOpened);
    if (cMainLayer* hub = g_GetMainLayer()) hub->setBottomBarVisible(false);
}

void SignContractPage::PlayEffectWithCount(int count) {
    using namespace engine::actions;
    // Keeps the count as given, since only the number of effects is limited. A count of 10 starts
    // effects from 0 to 1.8 seconds; a count of 50 shows 30 and still requests 50.
    m_drawCount = count;
    m_pendingEffects = std::clamp(count, 1, kMostEffects);
    for (int i = 0; i < m_pendingEffects; ++i)
        runAction(
            sequence({delay(kSecondsBetweenEffects * i), call({this, &SignContractPage::PlayEffectActionCallBack})}));
}

void SignContractPage::PlayEffectActionCallBack() {
    engine::Node* spot = engine::Node::create();
    // The pending count includes effects that have yet to start, so the first of several is
    // scattered, while a single draw lands in the centre.
    spot->setPosition(m_pendingEffects == 1 ? kCentre : randomSpot());
    addChild(spot);
    g_PlayEffectAtRunNode("dijiqingshen1", spot, {this, &SignContractPage::PlayEffectCallBack});
}

void SignContractPage::PlayEffectCallBack(engine::Node* spot, void*) {
    // Counts effects that have ended, in whatever order they do, so the closing effect starts
    // once, with the last. The spot was made for this one effect and goes with it.
    if (--m_pendingEffects == 0) g_PlayEffectAtRunSence("qingshenjiewei", {this, &SignContractPage::PlayEffectOver});
    spot->removeFromParent();
}

void SignContractPage::PlayEffectOver() {
    // The page is handed over before the request goes out, so that the reply can find it.
    ContractLoading::getInstance()->setM_signContractPage(this);
    ContractLoading::getInstance()->loadPleaseGod(m_contract.pleaseGodId, m_drawCount);
}
