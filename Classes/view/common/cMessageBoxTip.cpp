#include "Classes/view/common/cMessageBoxTip.h"

#include "Classes/util/Nodes.h"
#include "Classes/util/Paths.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/FadeTransition.h"

namespace {

/// Carries a box from a scene that has gone to the one that runs on the next frame.
class cTransitonMsgBoxLogic : public engine::Object {
public:
    explicit cTransitonMsgBoxLogic(engine::Node* box) : m_box(box) {}

    void start() {
        engine::Scheduler::instance().scheduleOnce(
            engine::TimerCallback(this, &cTransitonMsgBoxLogic::attach).retaining());
    }

private:
    void attach() {
        // A letterboxed scene shifts what is added to it, and the last one has done so already.
        m_box->setPosition(0, 0);
        g_AddToRunningScene(m_box);
    }

    engine::Ref<engine::Node> m_box;
};

}  // namespace

cMessageBoxTip* cMessageBoxTip::show(const std::string& text, const Answer& onOk) {
    cMessageBoxTip* box = create();
    if (box) box->SetInfo(text, onOk);
    g_AddToRunningScene(box);
    return box;
}

void cMessageBoxTip::showOn(engine::Node& page, const std::string& text, const Answer& onOk) {
    cMessageBoxTip* box = create();
    if (!box) return;
    box->SetInfo(text, onOk);
    page.addChild(box);
}

cMessageBoxTip* cMessageBoxTip::showAs(std::string_view kind, const std::string& text, const Answer& onOk) {
    if (cMessageBoxTip* box = standing(kind)) {
        box->SetInfo(text, onOk);
        return box;
    }
    cMessageBoxTip* box = show(text, onOk);
    if (box) box->setKind(kind);
    return box;
}

cMessageBoxTip* cMessageBoxTip::standing(std::string_view kind, const engine::Node* parent) {
    if (!parent) parent = engine::Director::instance().runningScene();
    if (!parent || kind.empty()) return nullptr;
    for (const engine::Ref<engine::Node>& child : parent->children()) {
        auto* box = dynamic_cast<cMessageBoxTip*>(child.get());
        if (box && !box->m_answered && box->m_kind == kind) return box;
    }
    return nullptr;
}

bool cMessageBoxTip::init() {
    setZOrder(kZOrder);
    m_layout = LayoutBinder(*this, g_GetUIName(getJosnName()), {.touchPriority = kTouchPriority});
    m_layout.onTap("tbSure", this, [this] { answer(m_onOk); });
    return true;
}

void cMessageBoxTip::SetInfo(const std::string& text, const Answer& onOk) {
    m_layout.setText("taMessageInfo", text);
    m_onOk = onOk;
}

bool cMessageBoxTip::onTouchBegan(engine::Touch* touch) {
    WidgetLayer::onTouchBegan(touch);
    return true;
}

void cMessageBoxTip::answer(const Answer& callback) {
    m_answered = true;
    callback(this);
    removeFromParent();
}

void cMessageBoxTip::onExit() {
    const auto* scene = dynamic_cast<engine::Scene*>(parent());
    WidgetLayer::onExit();

    const engine::Scene* running = engine::Director::instance().runningScene();
    // A box raised in the middle of a fade is on the transition, which is still the running scene as it exits.
    const bool isLeftByFade = scene != running || dynamic_cast<const engine::FadeTransition*>(scene);
    if (m_answered || !scene || !running || !isLeftByFade) return;
    engine::make<cTransitonMsgBoxLogic>(this)->start();
    removeFromParent(/*cleanUp=*/false);
}
