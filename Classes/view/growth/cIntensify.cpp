/*
 * Runs the screen on which stones strengthen a card's stats. Choosing a card in the bag brings the
 * stone panel into the bag's place; each tap there adds a stone id to m_stones, whose order is
 * also the order of the slots on the ring. Confirming goes through DoSure and a dialog to
 * SureIntensify, and OnIntensifyRt books the reply at once, then lets the stones vanish one by one
 * before the details open. A stone's id is kFirstStoneId plus the index of its stat, and the code
 * converts between the two throughout.
 */
#include "Classes/view/growth/cIntensify.h"

#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Effects.h"
#include "Classes/util/Sounds.h"
#include "Classes/util/Texts.h"
#include "Classes/view/cards/cCardSprite.h"
#include "Classes/view/growth/GrowthDialogs.h"

namespace {

constexpr CardSlot::Look kMainCard{.position = {80, 130}, .zOrder = 15};
constexpr stEllipsePara GetEllipsePara_Intensify() {
    return {{275, 120}, 225, 101};
}

/// Each stone joins the ring far from those before it.
constexpr int kSteps[] = {0, 5, 8, 3, 7, 2, 6, 1, 9, 4};
constexpr SlotRing::Shape kRing{.ellipse = GetEllipsePara_Intensify(),
                                .steps = kSteps,
                                .namePattern = "StonePanel%d",
                                .firstNumber = 0,
                                .picture = {.position = {55, 70}, .scale = 0.3f, .form = eCardForm::Treasure}};

// The first stone goes at once and the rest follow at this pace: with 4 stones the last vanishes
// after 0.15 seconds and the closing effect plays at 0.2.
constexpr float kSecondsPerStone = 0.05f;
constexpr engine::Color3 kUnusable{112, 112, 112};
constexpr engine::Color3 kWarning{255, 0, 4};

int heldStones(int stat) {
    return g_GetBackpack()->countOf(kFirstStoneId + stat);
}

bool holdsAnyStone() {
    for (int stat = 0; stat < kStatCount; ++stat) {
        if (heldStones(stat) > 0) return true;
    }
    return false;
}

}  // namespace

engine::Node* CreateIntensify() {
    return cIntensify::create();
}

bool cIntensify::init() {
    if (!setUp("IntensifyPanel.json")) return false;
    SetTitle(g_Text("Intensify"));
    // This screen sets no price in gold, so the bag's gold display and confirm button are hidden.
    // Confirming is done with the stone panel's own button.
    for (const char* name : {"MoneyBG", "SureButton", "AllMoneyBG", "ivGamegold", "AllMoney", "lbMoney", "Money",
                             "lbGold", "lbCostInfo", "allmoneytenthousand"})
        m_bag.optional().setVisible(name, false);

    m_mainSlot =
        CardSlot::addTo(m_panel.widget("MainCardPanel"), "CardImg", kMainCard, {this, &cIntensify::OnRemoveCard});
    m_ring.attach(m_panel, kRing, {this, &cIntensify::OnRemoveStone});
    InitStonePanel();
    // Checked before any choice is shown, because showChoice and UpdateStoneNumber use widgets of
    // these panels without testing them.
    if (!m_panel.complete() || !m_stonePanel.complete()) return false;

    UpdateCardBag();
    // Shows the empty choice: the bag in place, the stone panel aside. It follows the listing
    // because it also updates the look of the listed cards.
    OnRemoveCard();
    g_ShowGuide(this, guide::kStrengthen);
    return true;
}

void cIntensify::InitStonePanel() {
    m_stonePanel = loadLowerPanel("IntensifyStone.json");
    m_stonePanel.onTap("Sure", this, &cIntensify::Sure);
    for (int stat = 0; stat < kStatCount; ++stat) {
        // The last argument becomes the button's tag, from which OnSelectStone reads the stone's
        // id.
        m_stonePanel.onTap({"ivStoneBg%d", stat}, this, &cIntensify::OnSelectStone, kFirstStoneId + stat);
        m_stonePanel.addCentered({"ivStone%d", stat}, cCardSprite::Create(kFirstStoneId + stat, eCardForm::Treasure));
    }
}

// Choosing

CardList cIntensify::listCards() const {
    CardList cards = g_GetCardBag()->GetAllCard();
    std::erase_if(cards, [](const stCard* card) { return !canBeStrengthened(*card); });
    return cards;
}

void cIntensify::UpdateCardBag() {
    // A card that can take no more stones leaves the grid as well as the list, rather than stay over another's place.
    HideAllCard();
    DisplayCardsOnSort();
    MarkDeloyment();
}

// m_stones is empty here: the bag takes no touches while a card is chosen, so another can only be
// picked after OnRemoveCard has cleared the stones.
void cIntensify::DoSelectCard(stCard& card) {
    m_main = &card;
    if (usedCounts()) m_ring.start();
    showChoice();
}

void cIntensify::OnRemoveCard() {
    m_main.reset();
    // The stones were counted against this card's own limits, so they cannot carry over to the
    // next one.
    m_stones.clear();
    m_ring.stop();
    showChoice();
    UpdateCardsAble();
}

void cIntensify::OnSelectStone(engine::Widget* button) {
    g_PlaySoundPress(0);
    if (!m_main) return showTip("MainCardSelectTip");
    const auto used = usedCounts();
    // No tip here: the tap is simply ignored when the card's record cannot be read or the ring is
    // full.
    if (!used || GetFreePos() < 0) return;

    const int stat = button->tag() - kFirstStoneId;
    const int chosen = chosenCounts()[stat];
    // Chosen stones stay in the backpack until the server has agreed, so they are counted against
    // it here: with 3 held and 3 chosen, a fourth tap is refused.
    if (chosen >= heldStones(stat)) return showTip("NotEnoughtStone");
    if (chosen + (*used)[stat] > kMostStonesPerStat) return showTip("tipMaxStone");
    m_stones.push_back(button->tag());
    showChoice();
}

void cIntensify::OnRemoveStone(int slot) {
    // A tap on a slot that holds no stone is ignored.
    if (slot >= std::ssize(m_stones)) return;
    UpdateStonesPanel(slot);
    UpdateStoneNumber();
}

void cIntensify::UpdateStonesPanel(int emptied) {
    // Later stones move up one slot, so the ring never has a gap: taking slot 1 out of A, B, C
    // leaves A, C, with C now in slot 1. GetFreePos and vanishNextStone both count on this.
    m_stones.erase(m_stones.begin() + emptied);
    m_ring.showProps(m_stones);
}

int cIntensify::GetFreePos() const {
    // Stones fill the slots from 0 without gaps, so their number is the next free slot: 3 stones
    // give slot 3. A full ring gives -1.
    return std::ssize(m_stones) < m_ring.size() ? static_cast<int>(m_stones.size()) : -1;
}

void cIntensify::showChoice() {
    m_mainSlot->showCard(m_main);
    // The bag takes no touches while a card is chosen; it takes them again once the card is let go, or no other
    // card could ever be chosen.
    m_bag.root()->setEnabled(!m_main);
    FlickerEffect(m_panel.widget("MainCardPanel"), !m_main);
    // A card whose record does not say which stones it has had is chosen, but the stones stay out of reach.
    const bool offersStones = usedCounts().has_value();
    showLowerPanel(m_stonePanel, offersStones);
    if (!offersStones) {
        m_panel.setText("lbTip", g_Text("IntensifyCardTip"), kHintColor);
        return;
    }
    const bool hasStones = holdsAnyStone();
    m_panel.setText("lbTip", g_Text(hasStones ? "IntensifyStoneTip" : "IntensifyNoStoneTip"),
                    hasStones ? kHintColor : kWarning);
    m_ring.showProps(m_stones);
    UpdateStoneNumber();
}

void cIntensify::UpdateStoneNumber() {
    const auto used = usedCounts();
    const StatValues chosen = chosenCounts();
    for (int stat = 0; stat < kStatCount; ++stat) {
        // The label shows stones used before, then those chosen now: 3 and 2 read "3+2".
        const int had = used ? (*used)[stat] : 0;
        m_stonePanel.setText({"lbNumber%d", stat}, nsCommon::StringFormat("%d+%d", had, chosen[stat]));
        m_stonePanel.setText({"lbStone%d", stat}, g_Text("StoneNumber") + std::to_string(heldStones(stat)));

        // Does not ask whether stones are left to choose: when all held ones are on the ring the
        // button stays live, and the tap gets a tip that explains it.
        const bool usable = used && heldStones(stat) > 0 && had + chosen[stat] < kMostStonesPerStat;
        engine::Widget* button = m_stonePanel.widget({"ivStoneBg%d", stat});
        button->setTouchEnabled(usable);
        button->setColor(usable ? engine::colors::kWhite : kUnusable);
    }
    // Stands in for checkChoice, which this screen does not call: without a stone there is nothing
    // to confirm.
    m_stonePanel.setAvailable("Sure", !m_stones.empty());
}

StatValues cIntensify::chosenCounts() const {
    StatValues counts{};
    // Every id in m_stones comes from a stone button's tag, so the index stays within the stats.
    for (const int stone : m_stones) ++counts[stone - kFirstStoneId];
    return counts;
}

// Empty without a main card or when its record has too few entries, which is different from a card
// that has had no stones: that one gives zeros. The record holds strength, not stones, hence the
// division: were a stone worth 10, a strength of 30 would give 3.
std::optional<StatValues> cIntensify::usedCounts() const {
    const std::vector<int> strengths = m_main ? GetCardStreng(*m_main) : std::vector<int>();
    if (strengths.size() < kStatCount) return {};
    StatValues counts;
    for (int stat = 0; stat < kStatCount; ++stat) counts[stat] = strengths[stat] / kStrengthPerStone;
    return counts;
}

// Strengthening

void cIntensify::DoSure() {
    const StatValues chosen = chosenCounts();
    for (int stat = 0; stat < kStatCount; ++stat) {
        // Asked again against the backpack, whose contents may have changed since the stones were
        // chosen.
        if (chosen[stat] > heldStones(stat)) return showTip("NotEnoughtStone");
    }
    if (auto* dialog = cSureIntensify::create({this, &cIntensify::SureIntensify})) addChild(dialog);
}

void cIntensify::SureIntensify() {
    submit(GetPlayerCmd(eHttpServices::PlayerCard, "StrengtheningPlayerCard")
               ->AddParam(m_main->playerCardId)
               ->AddParam(stoneText(chosenCounts())),
           "StrengtheningPlayerCard", {this, &cIntensify::OnIntensifyRt});
}

void cIntensify::OnIntensifyRt(Json msg) {
    // Taken before m_stones is cleared below. It equals what was sent, since the screen takes no
    // touches while it waits for the reply.
    const StatValues chosen = chosenCounts();
    for (int stat = 0; stat < kStatCount; ++stat) {
        g_GetBackpack()->removeNumById(kFirstStoneId + stat, chosen[stat]);
        m_gains[stat] = chosen[stat] * kStrengthPerStone;
    }
    m_main->LoadData(msg);
    m_stones.clear();
    // Only the numbers are refreshed, not the ring: showProps with no stones would take away the
    // pictures that are about to vanish.
    UpdateStoneNumber();
    // The list only changes when the card can take no more stones; otherwise the grid keeps its
    // place.
    if (!canBeStrengthened(*m_main)) UpdateCardBag();

    setBusy(true);
    m_vanished = 0;
    vanishNextStone();
    schedule({this, &cIntensify::EffectStoneNext}, kSecondsPerStone);
}

bool cIntensify::vanishNextStone() {
    // Ends at the first slot without a picture, or at the end of a full ring. m_vanished moves on
    // with each stone, so each call takes the next slot.
    if (m_vanished == m_ring.size() || !m_ring.picture(m_vanished)->GetImageRenderNode()) return false;
    g_PlayEffectAtRunNode("lianhuaxiaoshi", m_ring.picture(m_vanished++)->renderer());
    return true;
}

void cIntensify::EffectStoneNext() {
    if (vanishNextStone()) return;
    // The timer repeats until it is stopped here. Touches come back, and showChoice then redraws
    // the ring from the now empty m_stones, with the card still chosen so that more stones can be
    // added.
    unschedule({this, &cIntensify::EffectStoneNext});
    setBusy(false);
    g_PlayEffectAtRunNode("lianhuatunshi", m_mainSlot->renderer());
    showChoice();
    showDetails(m_gains);
}
