/*
 * Builds the small pieces that the social pages share: framed pictures, the layer of a list cell,
 * and the reading of typed numbers. Every picture comes from `framedPicture()`, and the public
 * functions differ only in the card form that they pass.
 */
#include "Classes/view/social/SocialViews.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "Classes/model/social/strGiftData.h"
#include "Classes/view/cards/cCardSprite.h"
#include "tavixsupport/ui/builder/Placement.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"
#include "tavixsupport/ui/layout/UILayerEx.h"

namespace social {
namespace {

engine::Node* framedPicture(int icon, eCardForm form) {
    // The id is unsigned, so a negative icon has to be caught before the cast, which would turn -1
    // into a huge id.
    const uint32_t id = icon < 0 ? kNoCardPicture : static_cast<uint32_t>(icon);
    return placeIn(nullptr, cCardSprite::Create(id, form, eCardBGForm::Normal), {});
}

}  // namespace

engine::Node* headPicture(int icon) {
    return framedPicture(icon, eCardForm::Head);
}

engine::Node* propPicture(int icon) {
    return framedPicture(icon, eCardForm::HalfTreasure);
}

engine::Node* giftPicture(eGiftType type, int icon) {
    // Gold has no form of its own and is drawn like a prop.
    return type == eGiftType::Card ? headPicture(icon) : propPicture(icon);
}

void addHead(const LayoutBinder& layout, const std::string& panel, int icon) {
    if (engine::Widget* place = layout.widget(panel)) placeIn(place->renderer(), headPicture(icon), {});
}

LayoutBinder loadCell(engine::Node& cell, engine::Size size, const std::string& path, engine::Node* list) {
    // The layer shares its touches, so that a drag that starts on a button still scrolls the list.
    UILayerEx* layer = UILayerEx::create(/*swallow=*/false);
    layer->SetClipNode(list);
    cell.setContentSize(size);
    cell.addChild(layer);
    return LayoutBinder(*layer, path, {.keepParsed = true});
}

int typedNumber(const std::string& text) {
    using Limits = std::numeric_limits<int>;
    // The clamp comes before the narrowing, which would otherwise wrap: 4294967301 would become 5.
    // "12ab" gives 12, and "-5" stays negative, so callers check the sign themselves.
    return static_cast<int>(
        std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), Limits::min(), Limits::max()));
}

}  // namespace social
