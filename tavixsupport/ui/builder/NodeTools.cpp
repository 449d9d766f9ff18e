#include "tavixsupport/ui/builder/NodeTools.h"

#include "engine/control/Control.h"
#include "engine/io/FileSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/text/Label.h"
#include "engine/widget/Widget.h"
#include "tavixsupport/ui/builder/Placement.h"

using namespace engine;

namespace {

RenderTexture* pictureOf(Node* node) {
    if (!node) return nullptr;
    const Size size = node->contentSize();
    RenderTexture* picture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!picture) return nullptr;
    picture->begin();
    node->drawWithChildren();
    picture->end();
    return picture;
}

Label* labelOf(const Widget* widget) {
    return widget ? dynamic_cast<Label*>(widget->virtualRenderer()) : nullptr;
}

bool hasPositivePart(Size size) {
    return size.width > 0 || size.height > 0;
}

Size ratio(Size actual, Size reference) {
    return reference.isEmpty() ? Size{} : Size{actual.width / reference.width, actual.height / reference.height};
}

}  // namespace

namespace nsGlobalGuiFunc {

bool GGF_AutoChangeSize(Node* node, Size delta, bool positiveOnly, std::optional<Size> maximum) {
    if (!node) return false;
    if (positiveOnly) delta = {std::max(delta.width, 0.f), std::max(delta.height, 0.f)};
    if (nearlyEqual(delta.width, 0) && nearlyEqual(delta.height, 0)) return true;
    const Size size = node->contentSize();
    node->setContentSize(limitedTo({size.width + delta.width, size.height + delta.height}, maximum));
    return true;
}

bool GGF_AutoChangeSize(Node* node) {
    if (!node || node->childCount() == 0) return false;
    float height = 0;
    for (auto child = node->children().rbegin(); child != node->children().rend(); ++child) {
        (*child)->setPositionY(height);
        height += (*child)->contentSize().height;
    }
    node->setContentSize({node->children().front()->contentSize().width, height});
    return true;
}

bool GGF_SetPositionToCenter(Node* node) {
    return node && GGF_SetNodeToRefNodeCenter(node, node->parent());
}

bool GGF_SetNodeToRefNodeCenter(Node* node, const Node* reference) {
    if (!node || !node->parent() || !reference) return false;
    Point center = reference->contentSize().center();
    if (reference != node->parent()) center = node->parent()->toNodeSpace(reference->toWorldSpace(center));
    anchorAt(*node, kCenter);
    node->setPosition(center);
    return true;
}

bool GGF_SaveNodeToFile(Node* node, const std::string& fileName) {
    RenderTexture* picture = fileName.empty() ? nullptr : pictureOf(node);
    return picture && picture->image().save(FileSystem::instance().writableRoot() + fileName);
}

Sprite* GGF_GetNodeSprite(Node* node) {
    const RenderTexture* picture = pictureOf(node);
    if (!picture) return nullptr;
    const Ref<Sprite> sprite = picture->sprite();
    sprite->removeFromParent();
    return autorelease(sprite);
}

bool GGF_SetLabelShadow(Widget* widget, Size offset, float opacity, float blur, bool) {
    Label* label = labelOf(widget);
    if (label) label->enableShadow(offset, std::clamp(opacity, 0.f, 1.f), blur);
    return label != nullptr;
}

bool GGF_SetLabelShadowDisable(Widget* widget, bool) {
    Label* label = labelOf(widget);
    if (label) label->disableShadow();
    return label != nullptr;
}

bool GGF_SetLabelStroke(Widget* widget, Color3 color, float size, bool) {
    Label* label = labelOf(widget);
    if (label) label->enableStroke(color, size);
    return label != nullptr;
}

bool GGF_SetTouchEnabled(Node* node, bool enabled) {
    if (!node) return false;
    if (auto* layer = dynamic_cast<Layer*>(node)) layer->setTouchEnabled(enabled);
    if (auto* control = dynamic_cast<Control*>(node)) control->setEnabled(enabled);
    for (const Ref<Node>& child : std::vector(node->children())) GGF_SetTouchEnabled(child, enabled);
    return true;
}

}  // namespace nsGlobalGuiFunc

bool g_IsParentRoot(const Node* node, const Node* ancestor) {
    return node && ancestor && node->isDescendantOf(ancestor);
}

bool g_IsVisibleRoot(const Node* node) {
    return node && node->isVisibleInTree();
}

bool g_SetPositionScale(Node* node, Point point, Size scale) {
    if (node && hasPositivePart(scale)) node->setPosition(point.x * scale.width, point.y * scale.height);
    return false;
}

bool g_SetPositionScale(Node* node, Point point, Size actual, Size reference) {
    return g_SetPositionScale(node, point, ratio(actual, reference));
}

bool g_SetSizeScale(Node* node, Size size, Size scale) {
    if (!node || !hasPositivePart(scale)) return false;
    g_GetSizeScale(size, scale);
    node->setContentSize(size);
    return false;
}

bool g_SetSizeScale(Node* node, Size size, Size actual, Size reference) {
    return g_SetSizeScale(node, size, ratio(actual, reference));
}

bool g_GetSizeScale(Size& size, Size scale) {
    if (hasPositivePart(scale)) size = {size.width * scale.width, size.height * scale.height};
    return false;
}

bool g_GetSizeScale(Size& size, Size actual, Size reference) {
    return g_GetSizeScale(size, ratio(actual, reference));
}
