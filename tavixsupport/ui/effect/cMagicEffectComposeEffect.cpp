/*
 * Plays several pictures and frame animations together, each on its own node and timeline, inside
 * one container in the target. Init reads the layers; the first Start creates the nodes, and a
 * looping row returns to Ready after its last layer, so that later starts reset the same nodes and
 * run fresh actions. m_runningLayers links the two halves: ActionInit counts the layers that have
 * something to run, and each layer's end callback counts one down until the element loops or
 * finishes.
 */
#include "tavixsupport/ui/effect/cMagicEffectComposeEffect.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "tavixsupport/ui/action/KxPictureScroll.h"
#include "tavixsupport/ui/effect/EffectPaths.h"
#include "tavixsupport/ui/effect/cMagicEffectArrAni.h"

using namespace engine::actions;
using engine::Node;

namespace {

constexpr float kTimeTolerance = 0.000001f;

bool sameTime(float a, float b) {
    return std::abs(a - b) <= kTimeTolerance;
}

/// Composed descriptions write a time as seconds, a point, and two digits that count frames of 1/25 s.
float toSeconds(float time) {
    // For 1.12 the whole part is 1 and the rest is 12 frames: 1 + 0.12 * 4 = 1.48 seconds.
    const float seconds = std::trunc(time);
    return seconds + (time - seconds) * 4;
}

std::optional<stComposeLayer> readLayer(Json object) {
    const Json anchor = object["Anchor"];
    stComposeLayer layer{object["Image"].text(),
                         {anchor[0].real(), anchor[1].real()},
                         toSeconds(object["BeginTime"].real()),
                         toSeconds(object["EndTime"].real()),
                         ReadTimeline(object["Actions"])};
    // An unusable layer is dropped by itself; the others still play.
    if (layer.image.empty() || !anchor.isArray() || layer.endTime > kMaxEffectSeconds) return std::nullopt;
    // ReadTimeline leaves times as written, and cMagicEffectAction uses them so. In a composed
    // description they are in the frame notation and must be converted along with the layer's own
    // times.
    for (stActionPara& entry : layer.actions) {
        entry.begin = toSeconds(entry.begin);
        entry.end = toSeconds(entry.end);
    }
    return layer;
}

bool scrolls(const stComposeLayer& layer) {
    return std::any_of(layer.actions.begin(), layer.actions.end(),
                       [](const stActionPara& entry) { return entry.type == eActionType::ShiftCenterTo; });
}

bool isInScene(const Node* node) {
    while (node->parent()) node = node->parent();
    return dynamic_cast<const engine::Scene*>(node) != nullptr;
}

// Gives 0 for an empty node, where the division would have no usable result.
float fractionOf(float part, float whole) {
    return whole > 0 ? part / whole : 0;
}

}  // namespace

bool cMagicEffectComposeEffect::PrepareResource(iMagicEffectManager& manager, const std::string& path,
                                                std::vector<std::string>& missing) {
    const auto file = GetActionPath(path);
    if (!file) return false;
    ListIfMissing(file->json, missing);
    // While the description file is absent this loop finds no layers, so the images are listed by
    // a later call, after the file has arrived.
    for (const Json layer : manager.GetJson(file->json)[file->key]) {
        const std::string image = layer["Image"].text();
        if (const auto animation = GetRepeatedAnimation(image))
            cMagicEffectArrAni::PrepareResource(animation->path, missing);
        else if (!image.empty())
            ListIfMissing(GetComposeImage(path, image), missing);
    }
    return true;
}

bool cMagicEffectComposeEffect::LoadLayer() {
    m_layers.clear();
    for (const Json object : description())
        if (auto layer = readLayer(object)) m_layers.push_back(std::move(*layer));
    return !m_layers.empty();
}

bool cMagicEffectComposeEffect::Start() {
    if (!NodeInit()) return false;
    ActionInit();
    return true;
}

bool cMagicEffectComposeEffect::NodeInit() {
    // The container survives from one loop to the next, so its nodes are built once and merely
    // reset afterwards.
    if (!m_container && !createContainer()) return false;
    for (const stComposeLayer& layer : m_layers) resetLayerNode(layer);
    return true;
}

bool cMagicEffectComposeEffect::createContainer() {
    for (stComposeLayer& layer : m_layers) layer.node = CreateComposeNode(layer);
    // Layers without a node go before anything else uses them: the code below, resetLayerNode and
    // CheckNodeAction dereference layer.node unchecked.
    std::erase_if(m_layers, [](const stComposeLayer& layer) { return !layer.node; });
    if (m_layers.empty()) return false;

    m_container = Node::create();
    engine::Size size;
    for (const stComposeLayer& layer : m_layers) {
        m_container->addChild(layer.node);
        // Width and height grow separately: layers of 100x20 and 40x60 give a container of 100x60.
        size.width = std::max(size.width, layer.node->contentSize().width);
        size.height = std::max(size.height, layer.node->contentSize().height);
    }
    m_container->setContentSize(size);
    m_container->setAnchor({0.5, 0.5});
    addToTarget(m_container);
    return true;
}

Node* cMagicEffectComposeEffect::CreateComposeNode(const stComposeLayer& layer) const {
    engine::Sprite* sprite = nullptr;
    if (const auto repeated = GetRepeatedAnimation(layer.image)) {
        if (const engine::Animation* animation = cMagicEffectArrAni::loadAnimation(repeated->path))
            sprite = cMagicEffectArrAni::createSprite(*animation);
    } else if (const std::string file = GetComposeImage(m_row.resourcePath, layer.image); !file.empty()) {
        sprite = engine::Sprite::create(file);
    }
    if (!sprite || !scrolls(layer)) return sprite;

    // The scrolling action brings sprites of its own.
    Node* frame = Node::create();
    frame->setContentSize(sprite->contentSize());
    return frame;
}

// Undoes what the last round left, including the hiding by LayerEndCallBack. The anchor sets the
// pivot without shifting the picture, which stays centred in the container: with a container of
// 200x100, a layer of 100x50 and an anchor of (30, 10), the node gets the anchor (0.3, 0.2) and
// the position (80, 35), so its corner lies at (50, 25).
void cMagicEffectComposeEffect::resetLayerNode(const stComposeLayer& layer) const {
    Node& node = *layer.node;
    node.stopAllActions();
    node.setVisible(true);
    node.setRotation(0);
    node.setScale(1);
    const engine::Size size = node.contentSize();
    node.setAnchor({fractionOf(layer.anchor.x, size.width), fractionOf(layer.anchor.y, size.height)});
    node.setPosition(m_container->contentSize().center() - size.center() + layer.anchor);
    if (auto* colorable = dynamic_cast<engine::Colorable*>(&node)) {
        colorable->setOpacity(255);
        colorable->setColor(engine::colors::kWhite);
    }
}

void cMagicEffectComposeEffect::ActionInit() {
    m_runningLayers = 0;
    for (auto layer = m_layers.rbegin(); layer != m_layers.rend(); ++layer) {
        List changes = startTimeline(*layer);
        List signals = callsOf(*layer);
        if (changes.empty() && signals.empty()) continue;  // a still picture, which has no part in the ending

        // If every layer is a still picture the count stays 0, no end callback comes, and the
        // element lasts until it is removed or its container leaves the scene.
        ++m_runningLayers;
        // Calls share an action with the layer's end, which stops the node's actions: so none is lost to rounding.
        signals.push_back(Delayed(layer->endTime, callWithNode({this, &cMagicEffectComposeEffect::LayerEndCallBack})));
        layer->node->runAction(speed(spawn(std::move(changes)), request().speed));
        layer->node->runAction(speed(spawn(std::move(signals)), request().speed));
    }
}

/// Gives the node the state in which it appears, and returns the actions for what follows.
List cMagicEffectComposeEffect::startTimeline(const stComposeLayer& layer) const {
    List actions;
    for (const stActionPara& entry : layer.actions) {
        if (entry.duration() < 0) continue;
        // A change without duration at the very moment the layer appears is applied to the node at
        // once, so the first frame already shows it. If applyTo declines, the entry becomes an
        // action like the others.
        const bool instant = sameTime(entry.begin, entry.end) && sameTime(entry.begin, layer.beginTime);
        if (instant && entry.applyTo(*layer.node)) continue;

        Interval action = entry.action(*layer.node);
        // Built here because the scrolling needs the layer's image file, which the entry itself
        // does not know.
        if (entry.type == eActionType::ShiftCenterTo) {
            action = KxShiftCenterTo::create(entry.duration(), entry.values(), entry.endCentre,
                                             GetComposeImage(m_row.resourcePath, layer.image));
        }
        if (action) actions.push_back(Delayed(entry.begin, action));
    }

    const Interval animation = GetActionFromName(layer.image);
    // A late layer is hidden until its time. Its begin time and those of its entries all count
    // from the start of the element, so an entry at 3 in a layer that begins at 2 waits 3 seconds,
    // not 5.
    if (!sameTime(layer.beginTime, 0)) {
        layer.node->setVisible(false);
        actions.push_back(sequence({delay(layer.beginTime), show(), animation}));
    } else if (animation) {
        actions.push_back(animation);
    }
    return actions;
}

List cMagicEffectComposeEffect::callsOf(const stComposeLayer& layer) {
    List calls;
    for (const stActionPara& entry : layer.actions) {
        // Calls after the layer's end are dropped, while one that is late by no more than the
        // tolerance is pulled back to the end: with an end at 2, a call at 2.5 is lost, but one a
        // rounding error past 2 fires at 2.
        if (!entry.firesCall() || entry.begin > layer.endTime + kTimeTolerance) continue;
        if (const Interval call = callAction()) calls.push_back(Delayed(std::min(entry.begin, layer.endTime), call));
    }
    return calls;
}

Interval cMagicEffectComposeEffect::GetActionFromName(const std::string& image) {
    const auto repeated = GetRepeatedAnimation(image);
    // The animation can be loaded here, since createContainer has already dropped the layers for
    // which it could not. A plain picture gives null.
    return repeated ? repeat(animate(cMagicEffectArrAni::loadAnimation(repeated->path)), repeated->times) : nullptr;
}

void cMagicEffectComposeEffect::LayerEndCallBack(Node* node) {
    // An element that is already finished must stay so; without this check the last layer of a
    // looping row would set it back to Ready.
    if (GetStatus() == eMagicStatus::Finished) return;
    node->stopAllActions();
    node->setVisible(false);
    if (--m_runningLayers == 0) SetStatus(m_row.loops ? eMagicStatus::Ready : eMagicStatus::Finished);
}

void cMagicEffectComposeEffect::CheckNodeAction() {
    // A clean-up stops the layers also where the target stays in a scene, or is one.
    const auto moves = [](const stComposeLayer& layer) { return layer.node->runningActionCount() > 0; };
    // The count is tested first because still pictures have no actions and would otherwise look
    // like stopped layers.
    const bool stopped = m_runningLayers > 0 && std::none_of(m_layers.begin(), m_layers.end(), moves);
    if (stopped || !isInScene(m_container)) ActionOver();
}

void cMagicEffectComposeEffect::Terminate() {
    if (const auto container = std::exchange(m_container, {})) {
        container->removeAllChildren();
        container->removeFromParent();
    }
    m_layers.clear();
    cMagicEffect::Terminate();
}

bool cMagicEffectComposeEffect::SaveLayer() const {
    // Refuses after Terminate, which clears the layers, so that no empty list is written.
    if (m_layers.empty()) return false;
    JsonDocument layers = JsonDocument::array();
    for (const stComposeLayer& layer : m_layers) {
        JsonDocument object = JsonDocument::object();
        object.set("Image", layer.image).set("BeginTime", layer.beginTime).set("EndTime", layer.endTime);
        object.set("Anchor", JsonDocument::array().append(layer.anchor.x).append(layer.anchor.y));
        object.set("Actions", WriteTimeline(layer.actions));
        layers.append(std::move(object));
    }
    return saveDescription(kEffectFolder + m_row.name + ".json", request().name, std::move(layers));
}
