/*
 * Fills in a rival's portrait, name and level, and lays the rival's cards out in one centred row.
 */
#include "Classes/view/pvp/RivalWidgets.h"

#include "Classes/model/battle/PvPlayer.h"
#include "Classes/util/Texts.h"
#include "Classes/view/cards/cCardSprite.h"
#include "tavixsupport/ui/builder/Placement.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

#include <algorithm>

namespace {

constexpr int kAvatarTag = 1;
constexpr size_t kMostCards = 5;
constexpr engine::Point kMiddleCard{220, 100};
/// The least distance between the middles of two cards; larger cards stand side by side.
constexpr float kCardPitch = 88;

}  // namespace

void g_ShowRival(const LayoutBinder& layout, const PvPlayer& rival) {
    // A page that turns from rival to rival calls this each time, so the earlier portrait has to
    // go before the next one is added.
    if (engine::Widget* avatar = layout.widget("playerAvatar")) avatar->renderer()->removeChildByTag(kAvatarTag);
    layout.addCentered("playerAvatar", cCardSprite::Create(rival.playerIcon, eCardForm::Head, eCardBGForm::Normal), 0,
                       kAvatarTag);
    layout.setText("playerName", rival.playerName);
    layout.setText("playerLevel", nsCommon::StringFormat("%s: %i", g_Text("level"), rival.level));
}

void g_AddRivalCards(engine::Widget& panel, const PvPlayer& rival, float scale) {
    const size_t count = std::min(rival.cards.size(), kMostCards);
    for (size_t i = 0; i < count; ++i) {
        // Steps from the middle of the row: five cards give -2 to 2, four give -1.5 to 1.5, which
        // at a pitch of 88 puts them at x 88, 176, 264 and 352. With no cards the loop never runs,
        // so count - 1 cannot wrap round.
        const float fromMiddle = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
        cCardSprite* card = cCardSprite::Create(rival.cards[i]->icon, eCardForm::Card);
        if (!card) continue;
        // The content size leaves out the scale, hence the product: a card 160 wide takes 96 at a
        // scale of 0.6 and sets the pitch itself, but takes 80 at 0.5, where 88 holds.
        const float pitch = std::max(kCardPitch, card->contentSize().width * scale);
        placeIn(panel.renderer(), card, kMiddleCard + engine::Point{pitch * fromMiddle, 0}, kCenter);
        card->setScale(scale);
    }
}
