/*
 * Runs one started/stopped state for the network-wait overlay. Start joins the running scene and
 * queues a delayed action that reveals the backdrop and plays the spinner on it; Stop undoes both.
 * ParentNodeCheck repeats the joining after a scene change, and the shared instance is held in a
 * reference that outlives scenes.
 */
#include "Classes/view/common/cLoadingLayer.h"

#include "Classes/util/Effects.h"
#include "Classes/util/Nodes.h"
#include "engine/action/Actions.h"
#include "engine/core/Immortal.h"
#include "engine/scene/ColorLayer.h"
#include "tavixsupport/ui/effect/iMagicEffectManager.h"

using namespace engine::actions;

namespace {

constexpr int kTouchPriority = -129;
constexpr float kSpinnerDelay = 1;
constexpr int kShowingTag = 1;

engine::Ref<cLoadingLayer>& sharedOverlay() {
    return engine::renewable<engine::Ref<cLoadingLayer>>();
}

}  // namespace

bool cLoadingLayer::init(float closeTime) {
    m_closeTime = closeTime;
    setAnchor({0, 0});
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    m_backdrop = engine::ColorLayer::create({0, 0, 0, 0});
    m_backdrop->setVisible(false);
    addChild(m_backdrop);
    return true;
}

void cLoadingLayer::Start() {
    // A repeated Start neither joins again nor restarts the delay. Calls are not counted, so one
    // Stop ends several Starts.
    if (std::exchange(m_started, true)) return;
    joinRunningScene();
    awaitShowing();
}

void cLoadingLayer::Stop() {
    if (!std::exchange(m_started, false)) return;
    removeSpinner();
    removeFromParent();
    // Drops a spinner still waiting for its delay and a pending close, so neither acts on a later
    // Start.
    stopAllActions();
    m_backdrop->setVisible(false);
}

void cLoadingLayer::ParentNodeCheck() {
    if (!m_started || !joinRunningScene()) return;
    // A replaced scene's clean-up stopped the wait for the spinner, which must still come.
    if (!m_backdrop->isVisible() && !actionByTag(kShowingTag)) awaitShowing();
    playSpinner();
}

void cLoadingLayer::awaitShowing() {
    runAction(sequence({delay(kSpinnerDelay), call({this, &cLoadingLayer::showSpinner})}))->setTag(kShowingTag);
}

void cLoadingLayer::setPosition(const engine::Point& position) {
    Layer::setPosition(position);
    // The opposite offset keeps the backdrop in place: with the layer at (10, 20) it sits at (-10,
    // -20), which adds up to the parent's origin.
    m_backdrop->setPosition(-position);
}

bool cLoadingLayer::joinRunningScene() {
    // A scene that is covered by another keeps its children, but they take no touches.
    if (isRunning()) return false;
    setPosition(0, 0);
    return g_AddToRunningScene(this, kZOrder);
}

void cLoadingLayer::showSpinner() {
    if (!m_started) return;
    // The close time counts from here, so a value of 5 closes about 6 seconds after Start.
    if (m_closeTime > 0) runAction(sequence({delay(m_closeTime), call({this, &cLoadingLayer::CloseWindow})}));
    m_backdrop->setVisible(true);
    playSpinner();
}

void cLoadingLayer::playSpinner() {
    removeSpinner();
    m_spinner = g_PlayEffectAtRunNode("netloadingnew", m_backdrop);
}

void cLoadingLayer::removeSpinner() {
    if (m_spinner) GetMagicEffectManager()->RemoveMagic(std::exchange(m_spinner, 0));
}

cLoadingLayer* g_GetLoadingNode() {
    if (!sharedOverlay()) sharedOverlay() = cLoadingLayer::create(0);
    return sharedOverlay();
}

void g_DeleteLoadingNode() {
    // The local reference keeps the overlay alive while Stop takes it off its parent.
    if (const auto overlay = std::move(sharedOverlay())) overlay->Stop();
}
