/*
 * Joins a widget tree to the scene: the root widget's renderer becomes a child node of the layer
 * and is drawn with it, while the layer's touch callbacks pass their locations to an input object
 * that works on the same root.
 */
#include "engine/widget/WidgetLayer.h"

namespace engine {

WidgetLayer::WidgetLayer() : WidgetLayer(std::make_unique<WidgetInput>()) {}

WidgetLayer::WidgetLayer(std::unique_ptr<WidgetInput> input) : m_root(make<Widget>()), m_input(std::move(input)) {
    m_input->setRoot(m_root);
    Node::addChild(m_root->renderer());
}

WidgetLayer::~WidgetLayer() = default;

void WidgetLayer::onEnter() {
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    Layer::onEnter();
}

void WidgetLayer::onExit() {
    // The end of a touch never reaches a layer that has left the scene.
    m_input->dropTouch();
    Layer::onExit();
}

bool WidgetLayer::onTouchBegan(Touch* touch) {
    // The visibility test comes first, so a layer hidden in the tree claims no touch and its input
    // never hears of one.
    return isVisibleInTree() && m_input->touchBegan(touch->location());
}

void WidgetLayer::onTouchMoved(Touch* touch) {
    m_input->touchMoved(touch->location());
}

void WidgetLayer::onTouchEnded(Touch* touch) {
    m_input->touchEnded(touch->location());
}

void WidgetLayer::onTouchCancelled(Touch* touch) {
    m_input->touchCancelled(touch->location());
}

}  // namespace engine
