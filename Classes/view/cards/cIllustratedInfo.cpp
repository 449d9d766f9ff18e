/*
 * Builds a tinted sheet for one kind of card, with its picture, name, quality, stars and skills,
 * and removes itself on the first touch. Everything is read from the kind while init runs; no
 * pointer to it is kept, so the caller's record may change afterwards.
 */
#include "Classes/view/cards/cIllustratedInfo.h"

#include "Classes/model/cards/stCardIllustrated.h"
#include "Classes/util/Paths.h"
#include "Classes/view/cards/CardMarks.h"
#include "Classes/view/cards/cCardSprite.h"
#include "engine/text/Label.h"
#include "tavixsupport/ui/scene/cSceneEx.h"

using engine::HorizontalAlign;
using engine::VerticalAlign;

namespace {

constexpr int kTouchPriority = -128;
constexpr float kFontSize = 40;
constexpr float kFirstSkillY = 300;
constexpr float kSkillPitch = 80;

}  // namespace

bool cIllustratedInfo::init(const stCardIllustrated* kind) {
    if (!kind || !initWithColor({60, 60, 60, 200})) return false;
    setContentSize(cSceneEx::kContentSize);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);

    const engine::Point center = contentSize().center();
    // Without a picture the sheet still opens and shows the rest.
    if (cCardSprite* picture = cCardSprite::Create(kind->icon, eCardForm::Big)) {
        picture->setPosition(center.x, center.y + 100);
        addChild(picture);
    }
    auto* name = engine::Label::create(kind->name, kGameFont, kFontSize, {300, 100}, HorizontalAlign::Center,
                                       VerticalAlign::Center);
    name->setPosition(center.x, 80);
    // The plate is added before the name so that the text is drawn over it.
    g_AddCardMark(*this, g_GetUIName("illustrated/IllustratedName.png"), name->position());
    addChild(name);

    g_AddCardMark(*this, g_GetQualityImage(kind->qualityId), {200, 380});
    g_AddStars(*this, kind->star, kind->maxStar, {250, 350}, 60);
    // Skills run downwards from 300 in steps of 80: three of them sit at 300, 220 and 140.
    float y = kFirstSkillY;
    for (const std::string& skill : kind->skillNames) {
        addSkill(skill, y);
        y -= kSkillPitch;
    }
    return true;
}

void cIllustratedInfo::addSkill(const std::string& name, float y) {
    g_AddCardMark(*this, g_GetUICommonName("fightIIcon.png"), {100, y});
    if (auto* plate = g_AddCardMark(*this, g_GetUIName("illustrated/SkillInfoPanel.png"), {0, y})) {
        plate->setAnchor({0, 0.5f});
    }
    auto* label =
        engine::Label::create(name, kGameFont, kFontSize, {400, 60}, HorizontalAlign::Left, VerticalAlign::Center);
    label->setAnchor({0, 0.5f});
    label->setPosition(150, y);
    addChild(label);
}

bool cIllustratedInfo::onTouchBegan(engine::Touch*) {
    // Nothing of the sheet is used after this, as the removal may free it.
    removeFromParent();
    return true;
}
