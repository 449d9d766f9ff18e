/*
 * Shows a value by cropping the progress picture to a share of the background's width. Changes to
 * the value and to either limit all pass through `setValue`, which clamps, redraws and sends the
 * event. The limits are kept at least 1 apart, so the share can be computed without a division by
 * zero.
 */
#include "tavixsupport/ui/control/KxControlProgressBar.h"

#include <climits>

#include "tavixsupport/ui/builder/Placement.h"

using engine::Size;
using engine::Sprite;

namespace {

constexpr uint8_t kDisabledOpacity = 128;

}  // namespace

KxControlProgressBar* KxControlProgressBar::create(const std::string& backgroundFile, const std::string& progressFile,
                                                   Size size) {
    return create(Sprite::create(backgroundFile), Sprite::create(progressFile), size);
}

KxControlProgressBar* KxControlProgressBar::create(Sprite* background, Sprite* progress, Size size) {
    return engine::create<KxControlProgressBar, &KxControlProgressBar::initWithSprites>(background, progress, size);
}

bool KxControlProgressBar::initWithSprites(Sprite* background, Sprite* progress, Size size) {
    if (!background || !progress || !Control::init()) return false;
    m_background = background;
    m_progress = progress;

    // An empty background picture is left unscaled, since its size is the divisor here. A picture
    // of 200 by 20 asked to fill 300 by 30 gets a scale of 1.5 both ways, and the progress picture
    // shares it.
    if (const Size natural = background->contentSize(); size != Size{} && !natural.isEmpty()) {
        background->setScale(size.width / natural.width, size.height / natural.height);
        progress->setScale(background->scaleX(), background->scaleY());
    }
    setContentSize(background->boundingBox().size);
    centerIn(*background, {{}, contentSize()});
    addChild(background);
    // Anchored at the left edge, so that a narrower crop pulls in the right end only.
    anchorAt(*progress, {0, 0.5f});
    progress->setPosition(0, contentSize().height / 2);
    addChild(progress);

    setValue(m_minimum);
    return true;
}

void KxControlProgressBar::setValue(int value) {
    m_value = std::clamp(value, m_minimum, m_maximum);
    needsLayout();
    sendEvent(engine::ControlEvent::ValueChanged);
}

void KxControlProgressBar::setMinimumValue(int minimum) {
    // Stopping one short of `INT_MAX` keeps `m_minimum + 1` from overflowing. With limits 0 and
    // 100, a new minimum of 150 moves the maximum to 151, and the value is then clamped to 150.
    m_minimum = std::min(minimum, INT_MAX - 1);
    m_maximum = std::max(m_maximum, m_minimum + 1);
    setValue(m_value);
}

void KxControlProgressBar::setMaximumValue(int maximum) {
    m_maximum = std::max(maximum, INT_MIN + 1);
    m_minimum = std::min(m_minimum, m_maximum - 1);
    setValue(m_value);
}

void KxControlProgressBar::needsLayout() {
    if (!m_progress || !m_background) return;
    // Worked out in double because the distance between two far limits can exceed an int.
    const double share = (static_cast<double>(m_value) - m_minimum) / (static_cast<double>(m_maximum) - m_minimum);
    engine::Rect shown = m_progress->textureRect();
    // Measured in the background's unscaled width, as the sprite's scale is applied on top: 25 of
    // 0 to 100 on a width of 200 shows 50.
    shown.size.width = static_cast<float>(share) * m_background->contentSize().width;
    m_progress->setTextureRect(shown);
    m_progress->setOpacity(isEnabled() ? 255 : kDisabledOpacity);
}
