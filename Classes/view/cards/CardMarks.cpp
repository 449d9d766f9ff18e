/*
 * Builds the pictures, badges and stars that screens place on cards. The badge helpers all go
 * through `g_AddCardMark`, and positions are relative to the parent. The labels and badges carry
 * names so that a screen can find and change them later.
 */
#include "Classes/view/cards/CardMarks.h"

#include <algorithm>

#include "Classes/util/Paths.h"
#include "Classes/view/cards/cCardSprite.h"
#include "engine/widget/LabelWidget.h"
#include "tavixsupport/ui/layout/UIImageViewEx.h"

namespace {

constexpr int kBestQuality = 5;
/// More than any screen has room for; the count comes from the server.
constexpr int kMostStars = 16;

}  // namespace

// The files count from 0: quality 3 gives "quality2.png". Both 0 and 1 give "quality0.png", and
// anything above 5 gives "quality4.png".
std::string g_GetQualityImage(int qualityId) {
    return g_GetUICommonName("quality" + std::to_string(std::clamp(qualityId, 1, kBestQuality) - 1) + ".png");
}

UIImageViewEx* g_CreateCardImage(uint32_t icon, eCardForm form, eCardBGForm bg) {
    UIImageViewEx* image = UIImageViewEx::create();
    // If there is no sprite, the caller still gets the image widget, without a picture and at its
    // own scale.
    if (cCardSprite* picture = cCardSprite::Create(icon, form, bg)) {
        image->setScale(picture->scale());
        image->ReplaceSprite(picture);
    }
    return image;
}

engine::ImageView* g_AddCardMark(engine::Widget& parent, const std::string& file, engine::Point position,
                                 engine::Point anchor, float scale) {
    auto* mark = engine::create<engine::ImageView>();
    mark->setPicture(file);
    mark->setAnchor(anchor);
    mark->setPosition(position);
    mark->setScale(scale);
    parent.addChild(mark);
    return mark;
}

engine::Sprite* g_AddCardMark(engine::Node& parent, const std::string& file, engine::Point position, float scale) {
    engine::Sprite* mark = engine::Sprite::create(file);
    if (!mark) return nullptr;
    mark->setPosition(position);
    mark->setScale(scale);
    parent.addChild(mark);
    return mark;
}

void g_AddQualityBadge(engine::Widget& card, int qualityId, float top) {
    // The card's origin is its centre, so minus half the width is its left edge.
    g_AddCardMark(card, g_GetQualityImage(qualityId), {-card.size().width / 2, top}, {0, 1}, 0.5f)->setName("Quality");
}

void g_AddLevelBadge(engine::Widget& card, const std::string& text, engine::Point corner) {
    auto* label = engine::create<engine::LabelWidget>();
    label->setName("Level");
    label->setFontName(kPlainFont);
    label->setFontSize(23);
    label->setText(text);
    label->setAnchor({0, 0});
    label->setPosition({0, -2});
    // The name "Level" belongs to the label inside the plate, not to the plate.
    g_AddCardMark(card, g_GetUICommonName("levelbg.png"), corner, {0, 0})->addChild(label);
}

void g_AddStars(engine::Node& parent, int star, int maxStar, engine::Point first, float pitch, float scale) {
    // With `star` 3 and `maxStar` 5, three filled stars come before two empty ones. A `star` above
    // `maxStar` just fills them all, and a `maxStar` of 0 or less adds none.
    for (int i = 0; i < std::min(maxStar, kMostStars); ++i) {
        g_AddCardMark(parent, g_GetUICommonName(i < star ? "star1.png" : "star2.png"),
                      {first.x + pitch * static_cast<float>(i), first.y}, scale);
    }
}
