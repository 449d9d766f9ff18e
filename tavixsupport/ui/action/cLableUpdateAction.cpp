#include "tavixsupport/ui/action/cLableUpdateAction.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/widget/CharMapWidget.h"
#include "engine/widget/LabelWidget.h"

namespace {

constexpr int kStepsPerSecond = 50;

}  // namespace

void cLableUpdateAction::initCount(float duration, int from, int to) {
    setDuration(duration);
    m_current = from;
    m_goal = to;
    if (duration <= 0) return;
    const double perSecond = std::abs(static_cast<float>(std::int64_t{to} - from) / duration);
    m_step = static_cast<int>(std::clamp<double>(perSecond / kStepsPerSecond, 1, std::numeric_limits<int>::max()));
}

void cLableUpdateAction::update(float) {
    if (isDone()) return;
    // The last step stops on the target, as a count that went past it would show a sum that is not there.
    m_current += static_cast<int>(std::clamp<std::int64_t>(std::int64_t{m_goal} - m_current, -m_step, m_step));
    show(m_current);
}

cLableValueUpdateAction* cLableValueUpdateAction::create(engine::LabelWidget* label, int from, int to,
                                                         const char* prefix, const char* suffix, float duration) {
    return engine::create<cLableValueUpdateAction, &cLableValueUpdateAction::initWithDuration>(duration, label, from,
                                                                                               to, prefix, suffix);
}

bool cLableValueUpdateAction::initWithDuration(float duration, engine::LabelWidget* label, int from, int to,
                                               const char* prefix, const char* suffix) {
    if (!label) return false;
    m_label = label;
    m_prefix = prefix ? prefix : "";
    m_suffix = suffix ? suffix : "";
    initCount(duration, from, to);
    return true;
}

void cLableValueUpdateAction::show(int value) {
    if (m_label) m_label->setText(m_prefix + std::to_string(value) + m_suffix);
}

cLableAtlasUpdateAction* cLableAtlasUpdateAction::create(engine::CharMapWidget* label, int from, int to,
                                                         float duration) {
    return engine::create<cLableAtlasUpdateAction, &cLableAtlasUpdateAction::initWithDuration>(duration, label, from,
                                                                                               to);
}

bool cLableAtlasUpdateAction::initWithDuration(float duration, engine::CharMapWidget* label, int from, int to) {
    if (!label) return false;
    m_label = label;
    initCount(duration, from, to);
    return true;
}

void cLableAtlasUpdateAction::show(int value) {
    if (m_label) m_label->setText(std::to_string(value));
}
