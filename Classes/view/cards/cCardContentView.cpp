/*
 * Draws a card's face at the size of a given form. InitCard fixes the widget's size and place
 * first, then adds the picture, and hangs every mark on that picture rather than on the widget.
 * Mark sizes come from markScale, the ratio of the form's height to the large card's.
 * AutoAddEliteIcon is a free function, so it also works on a picture that was made elsewhere.
 */
#include "Classes/view/cards/cCardContentView.h"

#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/model/stCard.h"
#include "Classes/util/Paths.h"
#include "Classes/view/cards/CardMarks.h"
#include "Classes/view/cards/cCardSprite.h"
#include "common/text/StringFormat.h"
#include "engine/text/Label.h"

namespace {

/// Marks are drawn for the large card, and shrink with the form.
float markScale(eCardForm form) {
    // A form half as tall as the large card gives 0.5, and the large card itself gives 1.
    return cCardSprite::GetCardTextureRect(form).size.height /
           cCardSprite::GetCardTextureRect(eCardForm::Big).size.height;
}

/// Hangs a mark from the picture's top edge, by its left (0) or right (1) corner.
void hangFromTop(engine::Node& picture, const std::string& file, float x, float anchorX, float scale) {
    if (auto* mark = g_AddCardMark(picture, file, {x, picture.contentSize().height}, scale)) {
        mark->setAnchor({anchorX, 1});
    }
}

}  // namespace

cCardContentView* cCardContentView::create(const stCard* card, eCardForm form, bool showStars) {
    return engine::create<cCardContentView, &cCardContentView::InitCard>(card, form, showStars);
}

bool cCardContentView::InitCard(const stCard* card, eCardForm form, bool showStars) {
    const engine::Size face = cCardSprite::GetCardTextureRect(form).size;
    setAnchor({0, 0});
    setSize(face);
    setPosition({0, face.height * 2 / 3});
    // A null card is a success: size and position are already set, so the widget still holds its
    // place.
    if (!card) return true;

    cCardSprite* picture = cCardSprite::Create(card->icon, form);
    if (!picture) return false;
    picture->setAnchor({0, 0});
    addNode(picture, -1);
    AutoAddEliteIcon(card, picture, form);

    const float scale = markScale(form);
    g_AddCardMark(*picture, g_GetQualityImage(card->qualityId), {55, 50}, scale);
    if (showStars) {
        // These offsets are measured on the large card, so each is multiplied by the scale to keep
        // its place on a smaller form.
        g_AddStars(*picture, card->star, card->maxStar, {105 * scale, 30 * scale}, 40 * scale, scale);
    } else {
        auto* level = engine::Label::create(nsCommon::StringFormat("LV%d", card->level), kPlainFont, 50);
        level->setScale(scale);
        level->setAnchor({0.5f, 0});
        level->setPosition(face.width / 2, 0);
        picture->addChild(level);
    }
    if (form == eCardForm::Big && card->IsPerfect())
        hangFromTop(*picture, g_GetUICommonName("perfect.png"), 10, 0, scale);
    return true;
}

void AutoAddEliteIcon(const stCard* card, cCardSprite* picture, eCardForm form) {
    if (!card || !picture || form > eCardForm::Boss) return;
    if (!cActivityLogic::getInstance()->IsCurrentActivityEliteCard(card->cardId)) return;
    // With x at the full width and a horizontal anchor of 1, the icon's right edge meets the
    // picture's right edge.
    hangFromTop(*picture, "content/ui/CardDetailed/eliteicon.png", picture->contentSize().width, 1, markScale(form));
}
