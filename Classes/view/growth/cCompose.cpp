/*
 * Runs the fusion screen, where one card is fed to another of its series. Taps in the grid reach
 * DoSelectCard, which fills m_main and then a single entry in m_assists; listCards depends on
 * m_main, so a change of main card lists the grid anew, while a change of assist only redraws the
 * choice. Confirming goes from DoSure through a dialog to SureCompose and the server. OnComposeRt
 * applies the reply and starts a timed chain of effect steps that read m_result, and showResult
 * ends it by opening the details and resuming the choice.
 */
#include "Classes/view/growth/cCompose.h"

#include "Classes/logic/cards/DeploymentLogic.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/model/Amount.h"
#include "Classes/model/GameData.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/growth/GrowthDialogs.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/LabelWidget.h"
#include "engine/widget/ScrollPanel.h"
#include "tavixsupport/ui/action/cLableUpdateAction.h"
#include "tavixsupport/ui/builder/NodeTools.h"

namespace {

constexpr CardSlot::Look kMainCard{
    .position = {180, 240}, .zOrder = 6, .scale = 0.65f, .form = eCardForm::Big, .stars = {80, 1}};
constexpr CardSlot::Look kAssist{.position = {410, 230}, .zOrder = 7, .scale = 0.8f, .stars = {40, 0.8f}};
constexpr engine::Point kMaxLevelCorner{60, 39};
constexpr engine::Color3 kWarning{255, 0, 0};
constexpr engine::Size kEmptyNoteArea{550, 100};
/// The text hangs from the top of its area, one line high.
constexpr engine::Point kEmptyNoteLine{263, 81};

/// How the effect's labels name the stats.
constexpr std::array<const char*, kStatCount> kStatNames{"Hp", "Attack", "Defence", "Wisdom", "Speed"};
constexpr float kCountSeconds = 1;
constexpr float kBlinkSeconds = 0.2f;
constexpr float kResultSeconds = 3;
/// The steps of the lesson that point at cards.
constexpr unsigned kLessonMain = 0;
constexpr unsigned kLessonAssist = 1;

/// Fades a picture in and out, lets `change` happen while it is gone, and brings it back.
engine::actions::Interval blink(const engine::Callback<>& change) {
    using namespace engine::actions;
    // Takes 0.6 seconds in all: `change` runs at 0.4, when the picture has faded out, and the last
    // 0.2 bring it back.
    return sequence({fadeIn(kBlinkSeconds), fadeOut(kBlinkSeconds), call(change), fadeIn(kBlinkSeconds)});
}

/// The note on an empty card bag, on a paper of its own so that its red reads against the bag.
engine::LabelWidget* makeEmptyWarning() {
    auto* label = engine::create<engine::LabelWidget>();
    label->setText(g_Text("composeSelectWarning"));
    label->setFontName(kGameFont);
    label->setFontSize(33);
    label->setColor(kWarning);
    label->setAreaSize(kEmptyNoteArea);
    label->setPosition({320, 100});
    label->setZOrder(100);
    nsGlobalGuiFunc::GGF_SetLabelShadow(label, {2, -2}, 210 / 255.f, 0.5f);
    if (engine::Sprite* paper = engine::Sprite::create(g_GetUIName("ReFining/emptyNote.png"))) {
        paper->setPosition(kEmptyNoteLine);
        // Drawn behind the text because of its order of -1. If the picture cannot be loaded, the
        // note still shows, without its paper.
        label->label().addChild(paper, -1);
    }
    return label;
}

/// Whether `card` can be fed to `main`: a card of its series with no more stars than it has.
bool fitsMain(const stCard& main, const stCard& card) {
    // With a main card of 3 stars, cards of its series with 3 stars or fewer fit and one with 4
    // does not. A card also fits itself, which keeps the main card in its own list and is why
    // aimLesson has to rule it out separately.
    return card.seriesId == main.seriesId && card.star <= main.star;
}

/// The server keeps the hero and every card that a team holds out of a fusion.
bool canBeUsedUp(const stCard& card, const std::vector<int>& inTeams) {
    return !card.isHero && std::ranges::find(inTeams, card.playerCardId) == inTeams.end();
}

void countUp(engine::LabelWidget* label, int gain, const char* prefix) {
    if (label) label->runAction(cLableValueUpdateAction::create(label, 0, gain, prefix, "", kCountSeconds));
}

}  // namespace

engine::Node* CreateCompose() {
    return cCompose::create();
}

// The frame and panel come first, since the slots hang in the panel and the warning in the bag's
// scroll view. Listing the cards comes after both, because DisplayCards and showChoice use the
// warning and the slots. The lesson is last: it can only point at a cell that has been laid out.
bool cCompose::init() {
    if (!setUp("ComposePanel.json")) return false;
    SetTitle(g_Text("compose"));
    m_mainSlot = CardSlot::addTo(m_panel.root(), "CardImg", kMainCard, {this, &cCompose::OnRemoveCard});
    m_assistSlot = CardSlot::addTo(m_panel.root(), "AssistImg", kAssist, {this, &cCompose::OnRemoveAssist});
    m_emptyWarning = makeEmptyWarning();
    m_bag.scrollPanel("ScrollView")->addChild(m_emptyWarning);
    LoadComposeCard();
    if (aimLesson(kLessonMain)) g_ShowGuide(this, guide::kFusion, kLessonMain);
    return m_panel.complete();
}

// The lesson

engine::Rect cCompose::placeOf(const stCard& card) const {
    // The cell's bounds are taken to world space to compare them with the scroll view, then
    // brought back into this layer's space. The cell's centre decides: a cell that is more than
    // half scrolled out counts as out of sight, even if an edge still shows.
    const engine::Widget* cell = m_grid.cell(card.playerCardId);
    const engine::Widget* view = m_bag.widget("ScrollView");
    if (!cell || !view || !cell->isVisible()) return {};
    const engine::Rect onScreen = cell->renderer()->toWorldTransform().apply(cell->bounds());
    if (!view->renderer()->toWorldTransform().apply(view->bounds()).contains(onScreen.center())) return {};
    return toWorldTransform().inverse().apply(onScreen);
}

bool cCompose::aimLesson(unsigned step) const {
    cNewbieGuideLogic& lesson = *cNewbieGuideLogic::getInstance();
    const unsigned stepKey = guide::key(guide::kFusion, step);
    if (!lesson.IsCanShowGuide(guide::kFusion, stepKey)) return false;

    const std::vector<int> inTeams = cNewbieGuideLogic::GetCardsIdInDeployment();
    const auto canFeed = [&](const stCard& main, const stCard& card) {
        return &card != &main && fitsMain(main, card) && canBeUsedUp(card, inTeams);
    };
    const auto& bag = g_GetCardBag()->GetAllCard();
    // Takes the first card in grid order that is in sight. With a main card chosen, the target
    // must itself be food for it; without one, the target needs a partner somewhere in the bag,
    // which need not be in sight yet.
    const auto target = std::ranges::find_if(m_grid.cards(), [&](const auto& card) {
        if (placeOf(*card).size.isEmpty()) return false;
        if (m_main) return canFeed(*m_main, *card);
        return std::ranges::any_of(bag, [&](const auto& other) { return canFeed(*card, *other); });
    });
    if (target == m_grid.cards().end()) return false;
    lesson.UpdateGuideRect(guide::kFusion, stepKey, placeOf(**target));
    return true;
}

// Choosing

CardList cCompose::listCards() const {
    // A copy, so the filtering below leaves the player's bag as it is.
    CardList cards = g_GetCardBag()->GetAllCard();
    std::erase_if(cards, [this](const stCard* card) {
        // Without a main card this offers candidates for one, so a card already at its highest
        // star is left out. With one it offers what can be fed to it, where the card's own highest
        // star does not matter.
        const bool fits = m_main ? fitsMain(*m_main, *card) : card->marked != 1 && card->star < card->maxStar;
        return !fits || g_IsCardInAction(card->playerCardId);
    });
    if (!m_main || !m_sort.isChosen()) dropLoneCards(cards);
    sortForFusion(cards);
    return cards;
}

void cCompose::DisplayCards(const CardList& cards) {
    // The base lists the cards first, because a mark can only be given to a card that is listed.
    cAdvancedLayerCustom::DisplayCards(cards);
    for (const stCard* card : cards) {
        if (card->level == card->maxLevel)
            addMark(*card, "maxlevel", g_GetUIName("ReFining/maxlevel.png"), kMaxLevelCorner, {1, 1});
    }
    // An empty grid already leaves its container 550 wide and as high as the view, taking no touches.
    m_emptyWarning->setVisible(cards.empty());
}

// Needed whenever m_main changes, since the list depends on it. The grid is cleared first because
// cards missing from the new list would otherwise keep their cells, and the choice is shown last
// because its tip depends on how many cards were listed.
void cCompose::LoadComposeCard() {
    HideAllCard();
    DisplayCardsOnSort();
    showChoice();
}

// Redraws slots, price and tip from m_main and m_assists without listing anything, so the grid
// stays as it is when only the assist changes.
void cCompose::showChoice() {
    const stCard* assist = m_assists.empty() ? nullptr : m_assists.front().get();
    UpdateMainCard();
    m_assistSlot->showCard(assist);
    // The place that waits for a card flickers: the main one while there is no main card, this one
    // once there is a main card but no assist, and neither when both are chosen.
    FlickerEffect(m_panel.widget("AssistCardBottom"), m_main && !assist);
    UpdateCardsAble();
    SetMoney(assist ? fusionCost(*assist) : 0);

    // The main card is normally in the list itself, so a list of one means that there is no
    // partner for it.
    if (m_main && m_grid.cards().size() < 2) {
        m_panel.setText("lbTip", g_Text("composeNoCard"), kWarning);
    } else {
        m_panel.setText("lbTip", g_Text(m_main ? "composeSelectAssist" : "composeSelectMain"), kHintColor);
    }
}

void cCompose::UpdateMainCard() {
    m_mainSlot->showCard(m_main);
    FlickerEffect(m_panel.widget("Bottom"), !m_main);
}

// Tapping a chosen card lets it go. Otherwise the tap fills the first empty place, main before
// assist; with both filled, a tap on a third card does nothing.
void cCompose::DoSelectCard(stCard& card) {
    if (&card == m_main) return OnRemoveCard();
    if (isAssist(card)) return OnRemoveAssist();
    if (!m_main) {
        m_main = &card;
        LoadComposeCard();
        if (aimLesson(kLessonAssist)) g_ShowGuide(this, guide::kFusion, kLessonAssist);
    } else if (m_assists.empty()) {
        m_assists.emplace_back(&card);
        showChoice();
        // This step points at no card, so it needs no aimLesson to find a target first.
        g_ShowGuide(this, guide::kFusion, 2);
    }
}

// The assist goes too, since it was chosen to fit this main card. The grid is then listed anew
// with candidates for a main card.
void cCompose::OnRemoveCard() {
    m_main.reset();
    m_assists.clear();
    LoadComposeCard();
}

void cCompose::OnRemoveAssist() {
    m_assists.clear();
    showChoice();
}

// Fusing

void cCompose::DoSure() {
    if (!checkChoice()) return;
    const stCard& assist = *m_assists.front();
    // Nothing is sent yet: the dialog calls SureCompose when the player agrees. It carries an
    // extra note when the assist is at its highest level.
    if (auto* dialog = cSureCompose::create({this, &cCompose::SureCompose})) {
        dialog->SetInfos(g_GetPlayerData()->gold, GetMoney(),
                         assist.level == assist.maxLevel ? g_Text("composeMaxInfo") : "");
        addChild(dialog);
    }
}

void cCompose::SureCompose() {
    // Asked again here, because the dialog stands between DoSure's check and this call, and both
    // cards are dereferenced below. The main card's id goes first, then the assist's.
    if (!m_main) return showTip("composeLackMain");
    if (m_assists.empty()) return showTip("composeLackAssist");
    submit(GetPlayerCmd(eHttpServices::PlayerCard, "fitPlayerCard")
               ->AddParam(m_main->playerCardId)
               ->AddParam(m_assists.front()->playerCardId),
           "fitPlayerCard", {this, &cCompose::OnComposeRt});
}

void cCompose::OnComposeRt(Json msg) {
    m_main->LoadData(msg["card"]);
    // Redrawn now, not only after the effect: its old stars would stand over the gains being counted.
    UpdateMainCard();
    // Its picture, quality and highest level may all have changed.
    m_grid.remove(m_main->playerCardId);
    // Must come before the cards are listed or the choice shown again: listCards reads the bag,
    // where the assist would still be found, and showChoice changes the cost that is taken off
    // here.
    consumeAssists();
    const auto result = FusionResult::read(msg);
    // With too few gains no effect will end the wait, so choosing goes on at once with the card as it now is.
    if (!result) return resumeChoosing();
    // Kept in a member because the effect's later steps and showResult read it after this handler
    // has returned.
    m_result = *result;
    DisplayeEffect();
    m_assistSlot->showCard(nullptr);
}

bool cCompose::makeEffectPanel() {
    if (m_effect.root()) return true;
    // Built in a local and moved to m_effect only when complete, so a root in m_effect means a
    // usable panel. Both pictures are asked for here because the effect later uses them without a
    // check. A partial panel is removed, and the next fusion tries again.
    LayoutBinder effect = loadLowerPanel("ComposeEffect.json");
    effect.image("ivinherit5");
    effect.image("ivinherit10");
    if (!effect.complete()) {
        if (effect.root()) effect.root()->removeFromParent();
        return false;
    }
    m_effect = std::move(effect);
    return true;
}

void cCompose::DisplayeEffect() {
    using namespace engine::actions;
    // Without its panel the effect could never end, so the result goes straight to the card's details.
    if (!makeEffectPanel()) return showResult();
    // Held until switchCardBag, so that the main card cannot be changed while the steps are still
    // to run.
    setBusy(true);
    showLowerPanel(m_effect, true, Aside::Left);

    const StatValues gains = m_result.total();
    const StatValues after{m_main->fullHp, m_main->atk, m_main->def, m_main->mag, m_main->agi};
    for (int stat = 0; stat < kStatCount; ++stat) {
        const std::string name = kStatNames[stat];
        m_effect.setText("lbinherit" + name, "+0");
        m_effect.setText("lbQuality" + name, "+0");
        engine::CharMapWidget* value = m_effect.charMap("la" + name + "Value");
        if (!value) continue;
        // The card already holds its new values, so the gain is taken off to find where the count
        // starts: an attack of 500 after a gain of 40 counts from 460 up to 500.
        int from = after[stat];
        spendAmount(from, gains[stat]);
        value->setText(std::to_string(from));
        value->runAction(
            cLableAtlasUpdateAction::create(value, from, stat == 0 ? m_main->hp : after[stat], kCountSeconds));
    }

    m_effect.setVisible("ivinherit10", false);
    // inherit5 runs inside the blink, while the picture is gone, and inherit10 once it is back.
    m_effect.image("ivinherit5")
        ->runAction(sequence({blink({this, &cCompose::inherit5}), call({this, &cCompose::inherit10})}));
}

void cCompose::inherit5() {
    m_effect.setImage("ivinherit5", g_GetUIName("ReFining/jc2.png"));
    for (int stat = 0; stat < kStatCount; ++stat) {
        const std::string name = kStatNames[stat];
        countUp(m_effect.label("lbinherit" + name), m_result.inherited[stat], "+");
        countUp(m_effect.label("lbQuality" + name), m_result.fromQuality[stat], "");
    }
}

// Decides how the effect ends. Normally the result stays for 3 seconds and the bag returns; with
// isMax set, a second picture blinks first and Changeinherit10 starts that wait instead.
void cCompose::inherit10() {
    if (!m_result.isMax) return scheduleOnce({this, &cCompose::switchCardBag}, kResultSeconds);
    m_effect.setVisible("ivinherit10", true);
    m_effect.image("ivinherit10")->runAction(blink({this, &cCompose::Changeinherit10}));
}

void cCompose::Changeinherit10() {
    m_effect.setImage("ivinherit10", g_GetUIName("ReFining/zdjc2.png"));
    scheduleOnce({this, &cCompose::switchCardBag}, kResultSeconds);
}

// The bag is put back before showResult lists cards in it. The side given must be the one used
// when the panel was shown.
void cCompose::switchCardBag() {
    setBusy(false);
    showLowerPanel(m_effect, false, Aside::Left);
    showResult();
}

void cCompose::showResult() {
    // The effect takes seconds, in which the card may have left the bag or another object may have
    // taken its id; comparing pointers catches both.
    if (!m_main || g_GetCardBag()->GetCardByID(m_main->playerCardId) != m_main.get()) return;
    // Comes before resumeChoosing, which may let go of the main card that the details are about.
    showDetails(m_result.total(), /*everyGain=*/true);
    resumeChoosing();
    SetAllMoney();
}

void cCompose::resumeChoosing() {
    LoadComposeCard();
    // Looked up only after the new listing. A card that went from 3 to 4 stars of 5 stays chosen
    // if it is still listed; one that reached 5 of 5 is let go, which lists candidates for a main
    // card again.
    const bool listed = std::ranges::find(m_grid.cards(), m_main) != m_grid.cards().end();
    const bool canGoOn = m_main->star < m_main->maxStar && listed;
    if (!canGoOn) OnRemoveCard();
}
