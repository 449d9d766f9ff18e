/*
 * Fills the card detail layout for whichever page hosts it. `g_LoadCardDetails` comes first and
 * returns the binder that `g_ShowCardDetails` later needs, which lets a page wait for its data in
 * between. The skill and fate rows are built from the top of the scroll view downwards, and
 * dragging that view tells the page through a callback to hide its buttons.
 */
#include "Classes/view/cards/CardDetails.h"

#include "Classes/model/stCard.h"
#include "Classes/util/Effects.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Percent.h"
#include "Classes/view/cards/CardMarks.h"
#include "Classes/view/cards/CardPanel.h"
#include "common/text/StringFormat.h"

using nsCommon::StringFormat;

namespace {

// The first skill and the first fate each carry a heading above their row.
constexpr float kHeadingHeight = 40;
// This and `kFateHeight` set both the room reserved for a row and the step to the next one, so the
// content height and the row positions change together.
constexpr float kSkillHeight = 160;
constexpr float kFateHeight = 70;

// The values `stCardFate::status` is cast to. A status outside these three is neither recoloured
// nor given a hint.
enum class FateStatus { OutOfReach = -1, Waiting = 0, Active = 1 };
constexpr engine::Color3 kWaitingFateColor{205, 205, 205};
constexpr engine::Color3 kOutOfReachFateColor{3, 30, 44};

/// By a skill's `baseProp`, from 1.
constexpr const char* kStatIcons[] = {"Hp.png", "Strengh.png", "Defense.png", "Wisdom.png", "speed.png"};

// The number includes the fate bonus: a stat of 100 with a bonus of 20 reads 120, in green digits.
// Without a bonus the layout's own digits stay.
void showStat(const LayoutBinder& info, const char* name, int64_t stat, int fateBonus) {
    info.setNumber(name, stat + fateBonus);
    engine::CharMapWidget* digits = fateBonus != 0 ? info.charMap(name) : nullptr;
    if (digits) digits->setCharMap("content/ui/common/labelatlasGreen2.png", 18, 20, '.');
}

// Places the row at `y`, which the caller has already lowered by the row's height.
LayoutBinder addRow(engine::Widget& list, const char* file, float y) {
    LayoutBinder row(list, g_GetUIName(file), {.keepParsed = true});
    if (row.root()) row.root()->setPosition({0, y});
    return row;
}

void showSkill(const LayoutBinder& row, const stCardSkill& skill, bool first) {
    row.setVisible("skillBg", first);
    row.setText("skillName", skill.name);
    row.setText("skillLevelValue", StringFormat("%d/%d", skill.level, skill.maxLevel));
    row.setPercent("LoadingBar_skill", g_PercentOf(skill.exp, skill.maxExp));
    // Experience still missing to the maximum: 120 of 500 shows 380. Widening `maxExp` first makes
    // the subtraction 64 bits wide, so it cannot overflow an int.
    row.setNumber("expLabelAtlas", int64_t{skill.maxExp} - skill.exp);
    row.setVisible("img2", skill.baseProp != 0);
    // `baseProp` counts from 1, so 3 picks index 2, "Defense.png". With 0 the icon is hidden; a
    // value beyond the table leaves the layout's picture in place.
    if (skill.baseProp > 0 && skill.baseProp <= std::ssize(kStatIcons)) {
        row.setImage("img2", g_GetUICommonName(kStatIcons[skill.baseProp - 1]));
    }
    row.setNumber("lAtlas_skillPercent", skill.rate);
    row.setText("skillIntroduce", skill.description);
}

void showFate(const LayoutBinder& row, const stCardFate& fate, bool first, bool last) {
    const auto status = static_cast<FateStatus>(fate.status);
    row.setVisible("fateBg", first);
    row.setVisible("line", last);
    row.setText("fateName", fate.name);
    row.setText("fateIntroduce", fate.description);
    for (const char* text : {"fateName", "fateIntroduce"}) {
        if (status == FateStatus::Waiting) row.setColor(text, kWaitingFateColor);
        if (status == FateStatus::OutOfReach) row.setColor(text, kOutOfReachFateColor);
    }

    // Only a waiting fate goes past the check below. The effect runs on a node of its own at the
    // hint's position, under the same parent.
    engine::Widget* hint = row.setVisible("wenziBg", status == FateStatus::Waiting);
    if (!hint || !hint->isVisible()) return;
    engine::Node* spot = engine::Node::create();
    spot->setPosition(hint->position());
    hint->parent()->addNode(spot, 2);
    g_PlayEffectAtRunNode("wenzitishi", spot);
}

void showInfo(const LayoutBinder& info, const stCard& card) {
    info.setText("label_name", card.cardName);
    info.setText("lAtlas_level", StringFormat("%d/%d", card.level, card.maxLevel));
    info.setPercent("loadingBar_1", g_PercentOf(card.exp, card.maxExp));
    showStat(info, "lAtlas_hp", card.fullHp, card.fateHp);
    showStat(info, "lAtlas_strengh", card.atk, card.fateAtk);
    showStat(info, "lAtlas_defense", card.def, card.fateDef);
    showStat(info, "lAtlas_wisdom", card.mag, card.fateMag);
    showStat(info, "lAtlas_speed", card.agi, card.fateAgi);
    info.setText("label_growthValue", card.typeName);
    info.setNumber("lAtlas_value", card.repair);
}

void showSkillsAndFates(engine::ScrollPanel& list, const stCard& card) {
    const std::vector<stCardSkill>& skills = card.skills;
    const std::vector<stCardFate>& fates = card.fates;
    // Room for both headings and all rows: 3 skills and 4 fates need 80 + 480 + 280 = 840. The
    // headings are counted even when a list is empty.
    const engine::Size content{list.size().width, 2 * kHeadingHeight +
                                                      kSkillHeight * static_cast<float>(skills.size()) +
                                                      kFateHeight * static_cast<float>(fates.size())};
    // Rows of an earlier call go first, so filling the list again does not stack them.
    list.removeAllChildren();
    list.setInnerSize(content);

    // Read back from the view rather than taken from `content`, because the container may be
    // taller than asked for. Starting at its real top keeps the rows there.
    float y = list.innerSize().height;
    // Added before the rows so that it lies behind them. Its top left anchor makes it hang down
    // from `y`.
    engine::ImageView* paper = g_AddCardMark(list, "content/ui/cardDetailPage/cellBg.png", {0, y}, {0, 1});
    paper->setNineSlice(true);
    paper->setSize(content);

    y -= kHeadingHeight;
    for (const stCardSkill& skill : skills) {
        y -= kSkillHeight;
        // First and last are told by address, which works because the loop variable is a
        // reference; a copy would never match.
        showSkill(addRow(list, "skillPanelPage.json", y).in("skillPanel"), skill, &skill == &skills.front());
    }
    y -= kHeadingHeight;
    for (const stCardFate& fate : fates) {
        y -= kFateHeight;
        showFate(addRow(list, "fatePanelPage.json", y).in("fatePanel"), fate, &fate == &fates.front(),
                 &fate == &fates.back());
    }
}

}  // namespace

LayoutBinder g_LoadCardDetails(engine::WidgetLayer& page, int layoutTag) {
    const LayoutBinder layout =
        LayoutBinder(page, g_GetUIName("cardDetailPage.json"), {.tag = layoutTag}).in("cardDetailPagePanel");
    layout.onTap("closeBtn", &page, [&page] { page.removeFromParent(); });

    // The tip shows only while the help button is held. Release and cancel share this listener, so
    // a finger that slides off does not leave the tip open.
    const engine::Widget::Listener hideTip{&page, [layout] { layout.setVisible("tipImg", false); }};
    if (engine::Widget* help = layout.onTap("helpBtn", hideTip)) {
        help->onPush({&page, [layout] { layout.setVisible("tipImg", true); }});
        help->onCancel(hideTip);
    }
    return layout;
}

void g_ShowCardDetails(const LayoutBinder& layout, const stCard& card, const engine::Callback<bool>& showButtons) {
    if (engine::Widget* place = layout.widget("cardPanel")) {
        place->addChild(CardPanel::create(&card, CardPanel::Mode::Stars));
    }
    showInfo(layout.in("infPanel"), card);

    engine::ScrollPanel* list = layout.scrollPanel("skillScrollView");
    if (!list) return;
    showSkillsAndFates(*list, card);
    // Each listener keeps its own copy of the callback. Cancel has to bring the buttons back just
    // as release does, or an interrupted drag would leave them hidden.
    list->onMove([showButtons] { showButtons(false); });
    list->onRelease([showButtons] { showButtons(true); });
    list->onCancel([showButtons] { showButtons(true); });
}
