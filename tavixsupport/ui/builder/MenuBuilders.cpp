#include "tavixsupport/ui/builder/MenuBuilders.h"

#include "tavixsupport/ui/builder/Placement.h"
#include "tavixsupport/ui/control/MyMenu.h"

using namespace engine;

namespace nsGlobalGuiFunc {
namespace {

constexpr Color3 kDisabledTitleColor{85, 85, 85};

template <class Item>
Item* placeItem(Menu* menu, Item* item, Point point, int tag) {
    if (item) item->setTag(tag);
    return placeIn(menu, item, point);
}

}  // namespace

Menu* GGF_AddMenu(Node* parent, Point point) {
    return placeIn(parent, MyMenu::create(), point);
}

KxRadioMenu* GGF_AddRadioMenu(Node* parent, Point point, bool swallow, Size itemSize, eRadioMenu placement) {
    return placeIn(parent, KxRadioMenu::create(swallow, itemSize, placement), point);
}

ImageMenuItem* GGF_AddImageButton(Menu* menu, const std::string& normal, const std::string& selected, Point point,
                                  const MenuCallback& callback, int tag) {
    return GGF_AddImageButtonUn(menu, normal, selected, {}, true, point, callback, tag);
}

ImageMenuItem* GGF_AddImageButtonUn(Menu* menu, const std::string& normal, const std::string& selected,
                                    const std::string& disabled, bool enabled, Point point,
                                    const MenuCallback& callback, int tag) {
    ImageMenuItem* item = normal.empty() ? nullptr : ImageMenuItem::create(normal, selected, disabled, callback);
    if (item) item->setEnabled(enabled);
    return placeItem(menu, item, point, tag);
}

SpriteMenuItem* GGF_AddImageSprite(Menu* menu, Point point, const MenuCallback& callback, int tag, Node* normal,
                                   Node* selected) {
    return normal ? placeItem(menu, SpriteMenuItem::create(normal, selected, nullptr, callback), point, tag) : nullptr;
}

LabelMenuItem* GGF_AddLabelButton(Menu* menu, Node* label, const MenuCallback& callback, int tag) {
    if (!menu || !label) return nullptr;
    const Ref<Node> keepAlive = label;
    const Point corner = label->boundingBox().origin;
    label->removeFromParent(false);
    label->setPosition({});
    return placeItem(menu, LabelMenuItem::create(label, callback), corner, tag);
}

MenuItem* GGF_AddNullButton(Menu* menu, const Rect& rect, const MenuCallback& callback, int tag) {
    MenuItem* item = MenuItem::create(callback);
    item->setTag(tag);
    return fitIn(menu, item, rect);
}

MenuItem* GGF_AddEmptyButton(Node* parent, const Rect& rect, const MenuCallback& callback, int tag) {
    return GGF_AddNullButton(GGF_AddMenu(parent, rect.origin), rect, callback, tag);
}

ImageMenuItem* GGF_AddImageLabelButton(Menu* menu, const std::string& text, Point point, const MenuCallback& callback,
                                       int tag, const std::string& normal, const std::string& selected, float fontSize,
                                       Color3 color) {
    return GGF_AddImageLabelButtonUn(menu, text, point, callback, true, tag, normal, selected, {}, fontSize, color);
}

ImageMenuItem* GGF_AddImageLabelButtonUn(Menu* menu, const std::string& text, Point point, const MenuCallback& callback,
                                         bool enabled, int tag, const std::string& normal, const std::string& selected,
                                         const std::string& disabled, float fontSize, Color3 color) {
    ImageMenuItem* item = GGF_AddImageButtonUn(menu, normal, selected, disabled, enabled, point, callback, tag);
    if (!item) return nullptr;
    const Rect whole{{}, item->contentSize()};
    GGF_AddLabel(item, text, fontSize, enabled ? color : kDisabledTitleColor, whole, kGameFont)->setTag(kTitleTag);
    return item;
}

ImageMenuItem* GGF_AddMenuImageLableButton(Menu* menu, const std::string& title, const std::string& normal,
                                           const std::string& selected, Point point, Size size, float fontSize,
                                           const std::string& font) {
    ImageMenuItem* item = GGF_AddImageButton(menu, normal, selected, point, {});
    if (item) GGF_AddLabel(item, title, fontSize, colors::kWhite, Rect{{}, size}, font)->setTag(kTitleTag);
    return item;
}

KxMenuItemSpriteLabel* GGF_AddMenuImageLableButtonByList(Menu* menu, const std::string& title,
                                                         const std::vector<std::string>& files,
                                                         const std::vector<Color3>& colors, float fontSize, Point point,
                                                         Size size, const std::string& font) {
    constexpr size_t kStateCount = 3;
    if (files.size() < kStateCount || colors.size() < kStateCount || files[0].empty()) return nullptr;
    Node* label = isBitmapFont(font) ? static_cast<Node*>(GGF_AddLabelBMFont(nullptr, title, colors[0], {}, font))
                                     : GGF_AddLabel(nullptr, title, fontSize, colors[0], Rect{{}, size}, font);
    KxMenuItemSpriteLabel* item = KxMenuItemSpriteLabel::create(label, files[0], files[1], files[2]);
    if (!item) return nullptr;
    label->setTag(kTitleTag);
    item->SetColLabel(colors[0], colors[1], colors[2]);
    return placeIn(menu, item, point);
}

}  // namespace nsGlobalGuiFunc
