/*
 * Queues the lines of a dialogue, puts its layer on a parent and watches for the end. PlayTalk
 * fills the queue and schedules DealTalkEndCallBack; the layer takes lines from the front, and
 * once the end is seen, the schedule, the layer and the callback are cleared in that order. The
 * layer is held weakly, so its removal from the scene also ends the dialogue.
 */
#include "Classes/logic/talk/cTalkLogic.h"

#include <algorithm>
#include <array>

#include "Classes/view/talk/cTalkLayer.h"
#include "engine/core/Immortal.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kLayerZOrder = 2;
/// In the order of the heads' pictures.
constexpr std::array<std::string_view, 11> kEmotions{"",          "angry", "sad", "laugh", "lour",  "suprise",
                                                     "cattiness", "hurt",  "shy", "cry",   "appall"};

}  // namespace

strTalkInfo::strTalkInfo(Json line) {
    line.read("id", id);
    line.read("type", type);
    line.read("name", name);
    line.read("msg", msg);
    // The position in the table is the face: "laugh" gives 3, and an unlisted word leaves the face
    // as it was.
    const auto emotion = std::find(kEmotions.begin(), kEmotions.end(), line["expr"].text());
    if (emotion != kEmotions.end()) face = static_cast<int>(emotion - kEmotions.begin());
}

cTalkLogic* cTalkLogic::GetInstance() {
    return &engine::renewable<cTalkLogic>();
}

bool cTalkLogic::PlayTalk(Json script, const engine::Callback<>& onEnd, engine::Node* parent) {
    // Cleared before any early return, so an earlier dialogue's callback cannot run for this call.
    m_onEnd = {};
    m_lines.clear();
    m_lineTaken = false;
    if (!parent) parent = engine::Director::instance().runningScene();
    if (!parent) return false;

    for (const Json line : script) m_lines.emplace_back(line);
    if (m_lines.empty()) return false;
    // A strong reference, as the layer has no parent between its removal and addChild, and the
    // member alone would not keep it alive.
    engine::Ref<cTalkLayer> layer = m_layer.lock();
    // A running dialogue's boxes stay, still rising, and the new first line comes with the next tap.
    if (layer) layer->removeFromParent(false);
    if (!layer) layer = cTalkLayer::Create();
    if (!layer) return false;
    m_layer = layer;
    m_onEnd = onEnd;
    parent->addChild(layer, kLayerZOrder);
    engine::Scheduler::instance().schedule({this, &cTalkLogic::DealTalkEndCallBack});
    return true;
}

bool cTalkLogic::IsTalkEnd() const {
    // An empty queue alone is not the end, since the last line may have been taken and still be on
    // show.
    return (m_lines.empty() && !m_lineTaken) || !m_layer || !m_layer->parent();
}

const strTalkInfo* cTalkLogic::GetTalkByIndex(int index) const {
    return index >= 0 && index < std::ssize(m_lines) ? &m_lines[index] : nullptr;
}

bool cTalkLogic::IsWaitTouchDeal(engine::Node* node) const {
    // The dialogue's layer takes every touch: the hero must not walk on under it meanwhile.
    return !IsTalkEnd() && node && m_layer->isDescendantOf(node);
}

bool cTalkLogic::GetTalkBeginAndErease(strTalkInfo& line) {
    if (m_lines.empty()) return false;
    line = std::move(m_lines.front());
    m_lines.pop_front();
    m_lineTaken = true;
    return true;
}

void cTalkLogic::DealTalkEndCallBack() {
    if (!IsTalkEnd()) return;
    dropLayer();
    // The callback is moved out and run last, so it can itself start a new dialogue without that
    // one's layer or callback being cleared.
    std::exchange(m_onEnd, {})();
}

void cTalkLogic::dropLayer() {
    engine::Scheduler::instance().unscheduleAll(this);
    if (const engine::Ref<cTalkLayer> layer = std::exchange(m_layer, nullptr).lock()) layer->removeFromParent();
}
