/*
 * Gives the goods screens shared looks for lists, prop pictures, rows and tabs. The helpers keep
 * no state of their own: they work on the layout or list passed in, and showPicture finds its
 * earlier picture by tag.
 */
#include "Classes/view/goods/GoodsLook.h"

#include "Classes/model/Treasure.h"
#include "Classes/util/Paths.h"
#include "Classes/view/cards/cCardSprite.h"
#include "Classes/view/goods/ItemLayer.h"

namespace goodsLook {
namespace {

constexpr int kPictureTag = 1;
constexpr engine::Color3 kChosenTab{255, 255, 255};
constexpr engine::Color3 kOtherTab{236, 201, 38};

}  // namespace

void fitList(engine::Widget& list, int mode) {
    if (mode != ItemLayer::kFromMap) return;
    // Moving down and growing by the same 104 keeps the top edge of a bottom-anchored list in
    // place. Each call shifts the list again, so call it once per list.
    list.setPosition(list.position() - engine::Point{0, kHubBarHeight});
    list.setSize({list.size().width, list.size().height + kHubBarHeight});
}

engine::Node* smallPicture(int icon) {
    return cCardSprite::Create(icon, eCardForm::SmallTreasure, eCardBGForm::None);
}

void showPicture(const LayoutBinder& layout, const WidgetName& placeholder, int icon, float scale) {
    engine::Widget* place = layout.setVisible(placeholder, false);
    engine::Node* picture = cCardSprite::Create(icon, eCardForm::Treasure, eCardBGForm::Normal);
    // Returning before the removal below leaves an earlier picture in place when a new one cannot
    // be made.
    if (!place || !picture) return;
    picture->setPosition(place->position());
    picture->setScale(scale);
    // The tag is looked up in the placeholder's parent, so each parent holds one such picture at a
    // time.
    place->parent()->renderer()->removeChildByTag(kPictureTag);
    place->parent()->addNode(picture, place->zOrder(), kPictureTag);
}

TemplateList::Row addPropRow(TemplateList& list, const Treasure& prop, int count) {
    const TemplateList::Row row = list.addRow(prop.treasureId);
    row.image("iconBg_%d", g_GetUICommonName("iconBg128.png"));
    row.picture("icon_%d", smallPicture(prop.icon), "iconBg_0");
    row.label("label_%d_1", prop.name, kNameSize, kName);
    row.image("imgNum_%d", g_GetUICommonName("goodsNumicon.png"));
    row.label("label_%d_2", "X", kTimesSize, kDetail);
    row.digits("labelAtlas_%d", std::to_string(count));
    return row;
}

void markTab(const LayoutBinder& layout, const char* button, bool chosen) {
    layout.setAvailable(button, !chosen);
    layout.setColor(button, chosen ? kChosenTab : kOtherTab);
}

}  // namespace goodsLook
