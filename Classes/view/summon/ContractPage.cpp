/*
 * Lists the contracts held in the game data, keeps their item counts and remaining times current,
 * and leads a tapped one to its signing page. init binds the layout and starts the updates, while
 * contractPageInit fills the list and the money and so belongs after the contracts have been
 * loaded. A tap stores just the contract's id, and pleaseGold looks the contract up again, at once
 * or after a check by the server. The page also plays the effects that reveal a card, and
 * RewardCallBack asks for pending rewards and then redraws the money.
 */
#include "Classes/view/summon/ContractPage.h"

#include "Classes/app/MainLogic.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/logic/reward/PendingRewards.h"
#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/logic/summon/ContractTerms.h"
#include "Classes/model/Contract.h"
#include "Classes/model/GameData.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Sounds.h"
#include "Classes/util/Texts.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/cards/CardPanel.h"
#include "Classes/view/common/MoneyShow.h"
#include "Classes/view/common/cLoadSprite.h"
#include "Classes/view/common/cMessageBoxTip.h"
#include "Classes/view/summon/ContractLayer.h"
#include "Classes/view/summon/SignContractPage.h"
#include "common/codec/Random.h"

namespace {

constexpr int kLayoutTag = 50000;
constexpr int kRevealTag = 1000;
/// Above the page's effects, so that their light falls behind the card.
constexpr int kRevealZOrder = 1000;
constexpr engine::Size kPageSize{640, 960};
constexpr engine::Point kMoneyAboveBottomBar{0, 111};
constexpr engine::Point kHubBarRoom{0, 104};
constexpr float kCellGap = 10;
constexpr float kCellFontSize = 24;
// The times on the rows are refreshed at this pace, so a shown time can lag by up to one interval.
constexpr float kCountdownInterval = 30;
constexpr int kLongestShownLimit = 99;

/// The effects that reveal a card: one on the card, whose end moves on, and for a rare card one on the whole page.
struct RevealEffects {
    std::string card;
    // Stays empty for qualities 1 and 2.
    std::string page = {};
    bool withAction = false;
};

// Qualities 1 and 2 share a set of numbered effects, one of which is drawn at random. A quality
// outside 1 to 5 gives no effects, and reveal then returns false.
std::optional<RevealEffects> revealEffects(int quality) {
    constexpr int kCommonEffects = 4;
    switch (quality) {
        case 1:
        case 2: return RevealEffects{"appare" + std::to_string(nsCommon::RandomInt(1, kCommonEffects))};
        case 3: return RevealEffects{"yuanappare", "kapaijianglin1"};
        case 4: return RevealEffects{"xianappare", "kapaijianglin2"};
        case 5: return RevealEffects{"shengappare", "kapaijianglin3", true};
        default: return {};
    }
}

// Empty while no list has been loaded, so callers need no check for that. The span points into the
// list of the game data: fetch it anew for each use, as a kept one would dangle once the list is
// replaced.
std::span<const Contract> contracts() {
    const auto& list = GameData::getInstance()->contractList;
    return list ? std::span<const Contract>(list->contracts) : std::span<const Contract>();
}

/// A contract paid with an item shows how many the player holds, unless it shows a limit there.
bool showsHeldItems(const Contract& contract) {
    return contractPageRetrunId(contract.oneTreasureIds) > 0 && contract.limitiNum < 1;
}

/// Empty when the contract counts no time down.
std::string timeLeftText(const Contract& contract) {
    const auto left = contractTimeLeft(contract, g_GetServerTime());
    return left ? g_GetStringCH(*left) : std::string();
}

// Null when no list is loaded or the id is not in it.
const Contract* findContract(int id) {
    const auto& list = GameData::getInstance()->contractList;
    return list ? list->findById(id) : nullptr;
}

}  // namespace

ContractPage::ContractPage() {
    g_PlaySoundBG(music::kShrine);
}

// Done in the destructor, so the home music returns whichever way the page goes.
ContractPage::~ContractPage() {
    g_PlaySoundBG(music::kHome);
}

bool ContractPage::init(int kind) {
    setContentSize(kPageSize);
    m_layout = LayoutBinder(*this, g_GetUIName("contractPage.json"), {.tag = kLayoutTag}).in("contractPagePanel");
    m_layout.onTap("returnBtn", this, &ContractPage::returnCallback);
    m_layout.setVisible("returnBtn", kind == ContractLayer::kStandAlone);
    engine::Widget* moneyPanel = m_layout.widget("moneyPanel");
    engine::ScrollPanel* list = m_layout.scrollPanel("activityScrollView");
    m_money = MoneyShow::create();
    // Checked here and not left to complete() at the end, because the lines below use these
    // pointers.
    if (!moneyPanel || !m_money || !m_list.init(list, kCellGap)) return false;

    moneyPanel->addNode(m_money);
    if (kind == ContractLayer::kHubTab) {
        m_money->setPosition(kMoneyAboveBottomBar);
    } else {
        // Without the hub's bar the list reaches down to the money.
        list->setPosition(list->position() - kHubBarRoom);
        // Lowered and heightened by the same 104, the list keeps its top edge: one at 200 with a
        // height of 500 then reaches from 96 to 700.
        list->setSize({list->size().width, list->size().height + kHubBarRoom.y});
    }
    hideEffectBg();
    schedule({this, &ContractPage::containTimeShow}, kCountdownInterval);
    // A present or a reward that brings contract items while the list is open, such as the first payment's.
    g_Listen(NotificationId::CurrencyChanged, {this, &ContractPage::showHeldItems});
    return m_layout.complete();
}

void ContractPage::contractPageInit() {
    activityScrollViewInit();
    m_money->moneyShowInit();
    g_ShowGuide(this, guide::kSummon, 1);
}

void ContractPage::activityScrollViewInit() {
    // Compares the index with the current list each time, since a row may be built after the list
    // has changed.
    m_list.show(contracts().size(), [this](size_t index) {
        if (index < contracts().size()) cellShow(contracts()[index]);
    });
}

void ContractPage::cellShow(const Contract& contract) {
    // The contract's id names the row's widgets, so contract 12 has its count in numLabelAtlas_12.
    // showHeldItems and containTimeShow find the labels again by these names.
    const TemplateList::Row cell = m_list.addRow(contract.pleaseGodId);
    cell.panel()->setBackground({});
    cell.panel()->setTouchEnabled(true);
    cell.panel()->onRelease({this, &ContractPage::cellTouchCallback});
    cell.picture("imageBg_%d", cLoadSprite::Create(g_GetPleaseGodName(std::to_string(contract.icon) + ".png"),
                                                   g_GetNoticeName("load.png")));

    const auto addCount = [&](const char* label, const char* key, const char* digits, int count) {
        cell.label(label, g_Text(key), kCellFontSize, engine::colors::kWhite);
        cell.digits(digits, std::to_string(count), nullptr, "labelatlasYellow.png");
    };
    if (showsHeldItems(contract))
        addCount("label_1_%d", "contract_label_1", "numLabelAtlas_%d", heldContractItems(contract));
    // A limit of 100 or more is left out and not cut to 99. From 1 on, a limit also rules out the
    // count of held items, so a row shows one of the two at most.
    if (contract.limitiNum >= 1 && contract.limitiNum <= kLongestShownLimit)
        addCount("label_2_%d", "contract_label_2", "numLabelAtlas_2_%d", contract.limitiNum);
    // Rows without this mark get no time label, which is why containTimeShow looks for it as
    // optional.
    if (contract.isTime == 1) cell.label("time_%d", timeLeftText(contract), kCellFontSize, engine::colors::kWhite);
    // The price for one comes first and `money` fills in when that is 0: 0 and 300 show 300. With
    // both at 0 the row shows no price.
    if (const int price = contract.oneMoney != 0 ? contract.oneMoney : contract.money; price != 0)
        cell.digits("priceLabelAtlas_%d", std::to_string(price));
}

// Touches just the rows already built; the others read their count when cellShow builds them. Rows
// with a limit, or whose contract is not paid with an item, are passed over.
void ContractPage::showHeldItems() {
    m_list.eachBuiltRow([](size_t index, engine::Panel& cell) {
        if (index >= contracts().size() || !showsHeldItems(contracts()[index])) return;
        const Contract& contract = contracts()[index];
        LayoutBinder(&cell).optional().setNumber({"numLabelAtlas_%d", contract.pleaseGodId},
                                                 heldContractItems(contract));
    });
}

void ContractPage::containTimeShow() {
    m_list.eachBuiltRow([](size_t index, engine::Panel& cell) {
        if (index >= contracts().size()) return;
        const Contract& contract = contracts()[index];
        if (const auto left = contractTimeLeft(contract, g_GetServerTime()))
            LayoutBinder(&cell).optional().setText({"time_%d", contract.pleaseGodId}, g_GetStringCH(*left));
    });
}

// The earlier card is removed at the start of a reveal as well as at its end, so two cards never
// lie over each other under this tag.
void ContractPage::setRevealing(bool revealing) {
    removeChildByTag(kRevealTag);
    m_layout.setVisible("effectBg", revealing);
    m_money->moneyBgEnb(!revealing);
}

// Returns false before anything is shown when the quality has no effects. `onEnd` is then not
// used, so the caller has to move on by itself.
bool ContractPage::reveal(const ContractCard& card, const EffectCallback& onEnd) {
    const auto effects = revealEffects(card.qualityId);
    if (!effects) return false;
    showEffectBg();

    auto* stage = engine::create<engine::WidgetLayer>();
    const engine::Point centre{CardPanel::kSize.width / 2, CardPanel::kSize.height / 2};
    stage->setContentSize(CardPanel::kSize);
    // Puts the middle of the stage on the middle of the page, 320 by 480. A card of 200 by 300
    // would have its stage at 220 by 330.
    stage->setPosition(engine::Point{kPageSize.width / 2, kPageSize.height / 2} - centre);
    CardPanel* panel = CardPanel::create(&card);
    panel->setPosition(centre);
    stage->addWidget(panel);
    addChild(stage, kRevealZOrder, kRevealTag);

    if (effects->withAction) {
        g_PlayEffectWithActionAtRunNode(effects->card, stage, onEnd, {}, nullptr, false);
    } else {
        g_PlayEffectAtRunNode(effects->card, stage, onEnd);
    }
    // Played without a callback, as the end of the card's own effect is what moves on.
    g_PlayEffectAtRunNode(effects->page, this);
    return true;
}

void ContractPage::cellTouchCallback(engine::Widget* cell) {
    g_PlaySoundPress(0);
    // The id is kept and not a pointer, because the reply to the check below comes later and the
    // list may have been replaced by then.
    m_chosenId = cell->tag();
    const Contract* contract = findContract(m_chosenId);
    // Contracts tied to gift activities first need the server's consent. An unknown contract also
    // goes to pleaseGold, which then does nothing.
    if (!contract || contract->giftActivityIds.empty()) return pleaseGold();
    GetPlayerCmd(eHttpServices::MonthCardReward, "allowBuyMonthCard")
        ->Submit("TAG_allowBuyMonthCard", {this, &ContractPage::onMonthCardChecked});
}

// Any answer but 1 ends the tap here, without opening a page.
void ContractPage::onMonthCardChecked(const Reply& reply) {
    if (reply.okOrShowError() && reply.msg().integer() == 1) pleaseGold();
}

// Looks the contract up anew and stops if it has gone. A player short of the needed item gets a
// message in place of the signing page.
void ContractPage::pleaseGold() {
    const Contract* contract = findContract(m_chosenId);
    if (!contract || !opener()) return;
    if (lacksContractItem(*contract, heldContractItems(*contract))) {
        cMessageBoxTip::show(contractText(*contract, ContractText::LackOfItem));
    } else if (auto* page = SignContractPage::create(m_chosenId)) {
        // Added to the opener, beside this page's holder and one step above it: with the holder at
        // 5 the signing page gets 6.
        opener()->addChild(page, parent()->zOrder() + 1);
    }
}

void ContractPage::returnCallback() {
    g_PlaySoundPress(0);
    g_Notify(NotificationId::RefreshMoney);
    if (opener()) cNewbieGuideLogic::getInstance()->NoticeShowTeamView(opener());
    // Comes last, because ContractLayer removes itself together with the page; opener() must be
    // asked while both are still in place.
    removeFromParent();
}

void ContractPage::RewardCallBack() {
    g_ShowGuide(this, guide::kSummon, 3);
    cNewbieGuideLogic::getInstance()->DealWithPleaseGodOver();
    // The guide has moved on by now in either case; only the request for rewards needs a valid
    // player.
    if (!MainLogic::getInstance()->IsPlayerValid()) return;
    g_RequestPendingRewards(RewardOccasion::Purchase, {this, &ContractPage::DealWithPlayerPresent});
}

void ContractPage::DealWithPlayerPresent(const Reply& reply) {
    if (!reply.okOrShowError()) return;
    // The rewards are taken in before the money is redrawn, so that it can show what they brought.
    // A failed reply has returned above and changes neither.
    cRewardLogic::GetInstance()->UpdateRewardData(reply.msg());
    m_money->moneyShowInit();
}
