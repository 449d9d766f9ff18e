/*
 * Builds a widget around one large card picture, either for a card the player owns or for a card
 * that a contract offers. Both init overloads go through addPicture, which sizes the widget, adds
 * the picture and puts the quality mark on it. They hang the footer on the picture it returns, so
 * a null card or a missing picture fails the init before any footer is made.
 */
#include "Classes/view/cards/CardPanel.h"

#include "Classes/logic/cards/DeploymentLogic.h"
#include "Classes/model/Contract.h"
#include "Classes/model/stCard.h"
#include "Classes/util/Paths.h"
#include "Classes/view/cards/CardMarks.h"
#include "Classes/view/cards/cCardSprite.h"
#include "common/text/StringFormat.h"
#include "engine/text/Label.h"

namespace {

constexpr engine::Point kFooterStart{100, 30};
constexpr float kStarPitch = 40;

}  // namespace

bool CardPanel::init(const stCard* card, Mode mode) {
    engine::Node* picture = card ? addPicture(card->icon, card->qualityId) : nullptr;
    if (!picture) return false;

    if (mode == Mode::Stars) {
        g_AddStars(*picture, card->star, card->maxStar, kFooterStart, kStarPitch);
    } else if (mode == Mode::Level) {
        auto* level = engine::Label::create(nsCommon::StringFormat("LV %d", card->level), kPlainFont, 45);
        level->setAnchor({0, 0.5f});
        level->setPosition(kFooterStart);
        picture->addChild(level);
    }
    // Checked in every mode, so a Plain card, which gets no footer, can still carry this mark.
    if (g_IsCardInAction(card->playerCardId))
        g_AddCardMark(*picture, g_GetUICommonName("chuzhanzhong.png"), {200, 200});
    return true;
}

bool CardPanel::init(const ContractCard* card) {
    engine::Node* picture = card ? addPicture(card->icon, card->qualityId) : nullptr;
    if (!picture) return false;
    g_AddStars(*picture, card->star, card->maxStar, kFooterStart, kStarPitch);
    return true;
}

engine::Node* CardPanel::addPicture(int icon, int qualityId) {
    setSize(kSize);
    engine::Node* picture = cCardSprite::Create(icon, eCardForm::Big);
    if (!picture) return nullptr;
    addNode(picture, -1);
    g_AddCardMark(*picture, g_GetQualityImage(qualityId), {40, 40});
    return picture;
}
