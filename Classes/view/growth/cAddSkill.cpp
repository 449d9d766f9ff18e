/*
 * Runs the screen where an assist gives its first skill to the hero. Tapping a card sets the
 * assist and tapping a slot button sets m_slot; both end in showChoice(), which redraws the screen
 * from the hero, the assist and the slot. Confirming passes from DoSure() through the dialog to
 * SureStudy(), which asks the server. The hero's skills and the bag change in StudySkillRt(), once
 * the server has agreed.
 */
#include "Classes/view/growth/cAddSkill.h"

#include <algorithm>

#include "Classes/logic/cards/DeploymentLogic.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Texts.h"
#include "Classes/view/cards/GoldAmount.h"
#include "Classes/view/cards/cCardSprite.h"
#include "Classes/view/growth/GrowthDialogs.h"

namespace {

constexpr CardSlot::Look kHero{.position = {110, 222}, .zOrder = 2, .stars = {40, 0.8f}};
constexpr CardSlot::Look kAssist{.position = {290, 270}, .zOrder = 10, .scale = 0.7f, .stars = {40, 1}};

/// The names of the labels on a skill's plate.
struct PlateLabels {
    const char* name;
    const char* level;
};
constexpr PlateLabels kUpperPlate{"lbName", "lbLevel"};
constexpr PlateLabels kLowerPlate{"lbSkillName", "lbSkillLevel"};

/// Hides the plate for no skill.
void showSkill(const LayoutBinder& plate, const PlateLabels& labels, const stCardSkill* skill) {
    // The plate may be missing from the layout, so its root is tested before use.
    if (plate.root()) plate.root()->setVisible(skill != nullptr);
    if (!skill) return;
    plate.setText(labels.name, skill->name);
    plate.setText(labels.level, g_Text("SkillLevel") + nsCommon::StringFormat("%d/%d", skill->level, skill->maxLevel));
}

bool isInBag(const stCard* card) {
    // Looks the card up by its id, since a card that is still held here may have left the bag.
    // Null counts as not in the bag.
    return card && g_GetCardBag()->GetCardByID(card->playerCardId);
}

}  // namespace

engine::Node* CreateAddSkill() {
    return cAddSkill::create();
}

bool cAddSkill::init() {
    // Comes first, because it loads the bag and the panel that the lines below use.
    if (!setUp("AddSkillPanel.json")) return false;
    SetTitle(g_Text("AddSkill"));
    m_bag.setVisible("txbtSort", false);
    m_main = g_GetHeroCard();
    if (m_main && m_panel.has("CardImg"))
        m_panel.addCentered("CardImg", cCardSprite::Create(m_main->icon, eCardForm::Card));
    CardSlot::addTo(m_panel.root(), "MainImg", kHero)->showCard(m_main);
    m_assistSlot = CardSlot::addTo(m_panel.root(), "AssistImg", kAssist, {this, &cAddSkill::OnRemoveCard});
    // UpdateNewSkill() moves this plate over the chosen slot, so its own place is kept for the way
    // back.
    if (const engine::Widget* plate = m_panel.widget("NewSkillPanel")) m_newSkillHome = plate->position();

    m_skillsPanel = loadLowerPanel("SkillsPanel.json");
    m_skillsPanel.onTap("tbSure", this, &cAddSkill::Sure);
    for (int slot = 0; slot < kMostHeroSkills; ++slot) {
        m_skillsPanel.onTap({"tbReplace%d", slot}, this, &cAddSkill::AddOrReplaceSkill, slot);
        // Looked up just so that complete() below notices a missing plate; UpdateNewSkill() later
        // reads the position of one without a test.
        m_panel.widget({"SkillInfoPanel%d", slot});
    }
    if (!m_panel.complete() || !m_skillsPanel.complete()) return false;

    DisplayCardsOnSort();
    showChoice();
    g_Listen(NotificationId::CurrencyChanged, {this, &cAddSkill::showGold});
    // The menu turns such a hero away before it creates this screen. Here the tip is shown and the
    // screen still opens.
    if (g_GetHeroLevel() < kLessonLevel) showTip("messagebox_AddSkill_MaxLevel");
    g_ShowGuide(this, guide::kLearnSkill);
    return true;
}

// Choosing

CardList cAddSkill::listCards() const {
    CardList cards = g_GetCardBag()->GetAllCard();
    // The lesson uses the assist up, so a card in action is not offered.
    std::erase_if(cards, [](const stCard* card) { return !canTeach(*card) || g_IsCardInAction(card->playerCardId); });
    return cards;
}

void cAddSkill::DoSelectCard(stCard& card) {
    // Without a hero there is no one to teach, so the choice is refused here with the tip the confirm would give.
    if (!m_main) return showTip("messagebox_AddSkill_NeedMainCard");
    // There is one teacher at a time, so a second card takes the place of the first.
    m_assists = {&card};
    showChoice();
}

void cAddSkill::OnRemoveCard() {
    m_assists.clear();
    m_slot.reset();
    showChoice();
}

void cAddSkill::AddOrReplaceSkill(engine::Widget* slotButton) {
    // Having a skill here means that there is an assist, and DoSelectCard() accepts none without a
    // hero, so m_main can be used below.
    const auto skill = newSkill();
    if (!skill) return;
    // The button's tag is its slot number. A second tap on the chosen slot takes the choice back.
    if (m_slot == slotButton->tag()) {
        m_slot.reset();
    } else if (std::ranges::count(m_main->skills, skill->name, &stCardSkill::name) > 0) {
        showTip("tipAddSkillRepeat");
    } else {
        m_slot = slotButton->tag();
    }
    showChoice();
}

void cAddSkill::showChoice() {
    const bool hasAssist = !m_assists.empty();
    m_assistSlot->showCard(hasAssist ? m_assists.front().get() : nullptr);
    // A cost of 0 also disables the bag's confirm button, through SetMoney().
    SetMoney(hasAssist ? kLessonCost : 0);
    FlushAddSkillPanel();
    UpdateNewSkill();
    showLowerPanel(m_skillsPanel, hasAssist);
    // Drawn for an assist only, since it reads the hero's skills without testing for a hero.
    if (hasAssist) ShowSkillsPanel();
}

// The plate of the chosen slot is hidden, because UpdateNewSkill() lays the new skill's plate in
// its place.
void cAddSkill::FlushAddSkillPanel() {
    for (int slot = 0; slot < kMostHeroSkills; ++slot)
        showSkill(m_panel.in({"SkillInfoPanel%d", slot}), kUpperPlate, slot == m_slot ? nullptr : heroSkill(slot));
}

void cAddSkill::UpdateNewSkill() {
    const auto skill = newSkill();
    const LayoutBinder plate = m_panel.in("NewSkillPanel");
    showSkill(plate, kUpperPlate, skill ? &*skill : nullptr);
    plate.root()->setPosition(m_slot ? m_panel.widget({"SkillInfoPanel%d", *m_slot})->position() : m_newSkillHome);
}

void cAddSkill::ShowSkillsPanel() {
    const auto skill = newSkill();
    const int known = static_cast<int>(m_main->skills.size());
    for (int slot = 0; slot < kMostHeroSkills; ++slot) {
        const bool chosen = slot == m_slot;
        // The chosen slot previews the new skill, while the others show what the hero has, or
        // nothing when free.
        showSkill(m_skillsPanel.in({"SkillPanel%d", slot}), kLowerPlate, chosen && skill ? &*skill : heroSkill(slot));

        const WidgetName button("tbReplace%d", slot);
        m_skillsPanel.setText(button, g_Text(chosen         ? "AddSkillBtncancel"
                                             : slot < known ? "ReplaceSkillBtn"
                                                            : "AddSkillBtn"));
        // A skill is given up only when no slot is free.
        m_skillsPanel.setAvailable(button, m_slot ? chosen : known >= kMostHeroSkills || slot == known);
    }
    m_skillsPanel.setAvailable("tbSure", m_slot.has_value());

    showGold();
    g_ShowGoldAmount(m_skillsPanel, "laAsCost", "costtenthousand", GetMoney());
}

void cAddSkill::showGold() {
    g_ShowGoldAmount(m_skillsPanel, "laAllMoney", "allmoneytenthousand", g_GoldInHand());
}

bool cAddSkill::canTakeSkill(std::optional<int> slot) const {
    // The slot may equal the number of skills, which is the first free one: with two skills, slots
    // 0, 1 and 2 pass as long as they are below the maximum.
    return slot && *slot < kMostHeroSkills && *slot <= std::ssize(m_main->skills) && newSkill();
}

const stCardSkill* cAddSkill::heroSkill(int slot) const {
    // The result points into the hero's own list, so do not keep it once the skills are reloaded.
    return m_main && slot < std::ssize(m_main->skills) ? &m_main->skills[slot] : nullptr;
}

std::optional<stCardSkill> cAddSkill::newSkill() const {
    if (m_assists.empty() || m_assists.front()->skills.empty()) return {};
    // A copy, so that setting the level back to 1 leaves the assist's card as it is.
    stCardSkill skill = m_assists.front()->skills.front();
    skill.level = 1;
    return skill;
}

// Learning

void cAddSkill::DoSure() {
    const stCard* assist = m_assists.empty() ? nullptr : m_assists.front().get();
    // The first thing lacking decides the tip. The order matters: canTakeSkill() reads the hero's
    // skills, so the hero must have been checked before it.
    const char* lacking = !assist                                ? "AssistCardSelectTip"
                          : g_GetPlayerData()->gold < GetMoney() ? "NotEnoughMoneyTip"
                          : !isInBag(assist)                     ? "AssistCardSelectTip"
                          : !isInBag(m_main)                     ? "messagebox_AddSkill_NeedMainCard"
                          : !canTakeSkill(m_slot)                ? "tipAddSkill"
                                                                 : nullptr;
    if (lacking) return showTip(lacking);
    const auto skill = newSkill();
    if (auto* dialog = cSureStudySkill::create({this, &cAddSkill::SureStudy})) {
        // The checks above have shown that m_slot is set. A free slot gives null here and an empty
        // name in the dialog.
        const stCardSkill* replaced = heroSkill(*m_slot);
        dialog->SetInfo(m_assists.front()->icon, replaced ? replaced->name : "", skill->name, GetMoney(),
                        g_GetPlayerData()->gold);
        addChild(dialog);
    }
}

void cAddSkill::SureStudy() {
    // Checked again because the bag may have changed while the dialog was open.
    if (m_assists.empty() || !isInBag(m_assists.front()) || !isInBag(m_main) || !canTakeSkill(m_slot)) return;
    // For a free slot there is no skill to replace, and the command carries 0 instead of an id.
    const stCardSkill* replaced = heroSkill(*m_slot);
    submit(GetPlayerCmd(eHttpServices::PlayerCard, "AddKillForPlayerCard")
               ->AddParam(m_main->playerCardId)
               ->AddParam(m_assists.front()->playerCardId)
               ->AddParam(replaced ? replaced->playerCardSkillId : 0)
               ->AddParam(0),
           "AddKillForPlayerCard", {this, &cAddSkill::StudySkillRt});
}

void cAddSkill::StudySkillRt(Json msg) {
    m_main->LoadSkillData(msg["skill"]);
    // Must run before OnRemoveCard(), which clears the assists and sets the cost back to 0; the
    // card would then stay in the bag and no gold would be spent.
    consumeAssists();
    DisplayCardsOnSort();
    OnRemoveCard();
}
