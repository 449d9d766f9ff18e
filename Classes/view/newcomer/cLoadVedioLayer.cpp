#include "Classes/view/newcomer/cLoadVedioLayer.h"

#include "Classes/util/Effects.h"
#include "Classes/util/Paths.h"
#include "engine/scene/Sprite.h"
#include "tavixsupport/bridge/UMAnalytics.h"
#include "tavixsupport/ui/builder/ControlBuilders.h"
#include "tavixsupport/ui/builder/Placement.h"
#include "tavixsupport/ui/scene/cSceneEx.h"

using namespace nsGlobalGuiFunc;

namespace {

constexpr engine::Size kButtonSize{297, 119};
constexpr float kButtonBelowCenter = 100;
constexpr int kButtonTouchPriority = -1;

}  // namespace

bool cLoadVedioLayer::init(const std::string& effect, const OnEnd& onEnd) {
    if (effect.empty()) return false;
    GetUMAnalytics()->RecordEvent("StartVedio");
    // The content's size: the scene moves its children onto the content, where a window-sized video sits off centre.
    setContentSize(cSceneEx::kContentSize);
    setTouchEnabled(true);
    m_onEnd = onEnd;

    const engine::Rect whole{{}, contentSize()};
    GGF_AddColorLayer(this, whole, {0, 0, 0, 255});
    // Under the stage, so that the first shot, fading in, never shows it through.
    m_waiting = placeIn(this, engine::Sprite::create(g_GetUIName("loadvedio/waiting.png")), whole.center(), kCenter);
    m_stage = GGF_AddNode(this, whole);

    const engine::Point corner = whole.center() - kButtonSize.center() - engine::Point{0, kButtonBelowCenter};
    KxControlButtonEx* button = GGF_AddControlButtonEx(
        this, g_GetUIName("loadvedio/deal_normal.png"), g_GetUIName("loadvedio/deal_select.png"), {corner, kButtonSize},
        {this, &cLoadVedioLayer::onDeal}, engine::ControlEvent::TouchUpInside);
    if (!button) return false;
    button->setTouchPriority(kButtonTouchPriority);
    m_continueButton = button;

    // An effect that does not start never ends either, and must not leave the player before a black screen.
    const bool plays = g_PlayEffectWithActionAtRunNode(effect, m_stage, {this, &cLoadVedioLayer::onVedioCall}, {},
                                                       nullptr, false) != 0;
    button->setVisible(!plays);
    schedule({this, &cLoadVedioLayer::dropWaitingOnceShown});
    return true;
}

void cLoadVedioLayer::dropWaitingOnceShown() {
    // The effect puts its shots on the stage in the frame that has loaded them; one that cannot play shows the button.
    if (!showsShots() && !m_continueButton->isVisible()) return;
    unschedule({this, &cLoadVedioLayer::dropWaitingOnceShown});
    if (m_waiting) std::exchange(m_waiting, nullptr)->removeFromParent();
}

void cLoadVedioLayer::onVedioCall() {
    m_continueButton->setVisible(true);
}

void cLoadVedioLayer::onDeal() {
    m_onEnd(nullptr, nullptr);
    GetUMAnalytics()->RecordEvent("StartVedioFinish");
    removeFromParent();
}
