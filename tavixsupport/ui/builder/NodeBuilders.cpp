#include "tavixsupport/ui/builder/NodeBuilders.h"

#include "engine/action/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/TextureCache.h"
#include "tavixsupport/ui/builder/Placement.h"
#include "tavixsupport/ui/control/KxLabelTTFEx.h"
#include "tavixsupport/ui/text/KxMultiLineSuperEditbox.h"

using namespace engine;

namespace nsGlobalGuiFunc {
namespace {

template <class T>
T* tinted(T* node, Color3 color) {
    if (node) node->setColor(color);
    return node;
}

}  // namespace

Node* GGF_AddNode(Node* parent, const Rect& rect) {
    return fitIn(parent, Node::create(), rect);
}

Layer* GGF_AddLayer(Node* parent, const Rect& rect) {
    return fitIn(parent, Layer::create(), rect);
}

ColorLayer* GGF_AddColorLayer(Node* parent, const Rect& rect, Color4 color) {
    return fitIn(parent, ColorLayer::create(color), rect);
}

// Labels

Label* GGF_AddLabel(Node* parent, const std::string& text, float fontSize, Color3 color, Point point,
                    const std::string& font) {
    return placeIn(parent, tinted(Label::create(text, font, fontSize), color), point);
}

Label* GGF_AddLabel(Node* parent, const std::string& text, float fontSize, Color3 color, const Rect& rect,
                    const std::string& font) {
    return GGF_AddLabel(parent, text, fontSize, color, rect.origin, rect.size, false, font);
}

Label* GGF_AddLabel(Node* parent, const std::string& text, float fontSize, Color3 color, Point point, Size dimensions,
                    bool centered, const std::string& font) {
    Label* label = Label::create(text, font, fontSize, dimensions, HorizontalAlign::Center, VerticalAlign::Center);
    return placeIn(parent, tinted(label, color), point, centered ? kCenter : kBottomLeft);
}

KxLabelTTFEx* GGF_AddLabelEx(Node* parent, const std::string& text, float fontSize, Color3 color, Point point,
                             const std::string& font) {
    return placeIn(parent, tinted(KxLabelTTFEx::create(text, font, fontSize), color), point);
}

BitmapLabel* GGF_AddLabelBMFont(Node* parent, const std::string& text, Color3 color, Point point,
                                const std::string& fontFile, float scale, Point anchor) {
    if (fontFile.empty() || scale <= kEpsilon) return nullptr;
    BitmapLabel* label = tinted(BitmapLabel::create(text, fontFile), color);
    if (label) label->setScale(scale);
    return placeIn(parent, label, point, anchor);
}

CharMapLabel* GGF_AddLabelAtlas(Node* parent, const std::string& text, Point point, const std::string& charMapFile,
                                int itemWidth, int itemHeight, char32_t firstCharacter, Point anchor) {
    if (charMapFile.empty()) return nullptr;
    return placeIn(parent, CharMapLabel::create(text, charMapFile, itemWidth, itemHeight, firstCharacter), point,
                   anchor);
}

Label* GGF_AddLabelWithBG(Node* parent, const std::string& text, float fontSize, const Rect& rect,
                          const std::string& backgroundFile, bool inset, Color3 color, const std::string& font) {
    constexpr float kSideInset = 5;
    if (!parent) return nullptr;
    GGF_Add9Image(parent, backgroundFile, rect);
    Rect textRect = rect;
    if (inset && rect.size.width > 2 * kSideInset) {
        textRect.origin.x += kSideInset;
        textRect.size.width -= 2 * kSideInset;
    }
    return GGF_AddLabel(parent, text, fontSize, color, textRect, font);
}

KxMultiLineSuperEditbox* GGF_AddMultiLineSuperEditbox(Node* parent, Point point, Size size, const std::string& text) {
    constexpr float kFontSize = 24;
    auto* box = KxMultiLineSuperEditbox::create(size, kDefaultFont, kFontSize, false);
    if (box && !text.empty()) box->setText(text);
    return placeIn(parent, box, point);
}

// Pictures

Sprite* GGF_AddImage(Node* parent, const std::string& file, Point point) {
    Sprite* sprite = file.empty() ? nullptr : Sprite::create(file);
    return placeIn(parent, sprite ? sprite : Sprite::create(), point);
}

Sprite* GGF_AddImage(Node* parent, const std::string& file, const Rect& rect,
                     const std::optional<TextureParameters>& parameters) {
    Sprite* sprite = file.empty() ? nullptr : Sprite::create(file, rect);
    if (sprite && parameters) sprite->texture()->setParameters(*parameters);
    return placeIn(parent, sprite, rect.origin);
}

NineSlice* GGF_Add9Image(Node* parent, const std::string& file, const Rect& rect) {
    NineSlice* image = file.empty() ? nullptr : NineSlice::create(file);
    return image ? fitIn(parent, image, rect) : placeIn(parent, NineSlice::create(), rect.origin);
}

Sprite* GGF_AddActionSprite(Node* parent, Point point, bool repeat, const std::vector<std::string>& files,
                            float frameDelay) {
    if (frameDelay <= kEpsilon) return nullptr;
    Animation* animation = Animation::create({}, frameDelay);
    for (const std::string& file : files) {
        if (file.empty()) break;
        if (Texture* texture = TextureCache::instance().load(file)) animation->addFrame(SpriteFrame::create(texture));
    }
    if (animation->frames().empty()) return nullptr;

    Sprite* sprite = Sprite::createWithFrame(animation->frames().front());
    const actions::Interval play = actions::animate(animation);
    sprite->runAction(repeat ? actions::repeatForever(play) : Ref<Action>(play));
    return placeIn(parent, sprite, point);
}

bool GGF_ChangeImage(Sprite* sprite, const std::string& file) {
    Texture* texture = sprite && !file.empty() ? TextureCache::instance().load(file) : nullptr;
    if (!texture) return false;
    sprite->setTexture(texture);
    sprite->setTextureRect({{}, texture->size()});
    return true;
}

bool GGF_Change9Image(NineSlice* image, const std::string& file) {
    if (!image || file.empty()) return false;
    const Point anchor = image->anchor();
    const Size size = image->contentSize();
    const Size preferredSize = image->preferredSize();
    if (!image->initWithFile(file)) return false;

    image->setAnchor(anchor);
    image->setPreferredSize(preferredSize);
    image->setContentSize(size);
    image->setOpacity(255);
    image->setColor(colors::kWhite);
    return true;
}

}  // namespace nsGlobalGuiFunc
