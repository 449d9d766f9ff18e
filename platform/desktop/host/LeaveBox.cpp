/*
 * Paints a question with two buttons over a dimmed game and turns a press and release into an
 * answer. Painting and hit testing both build a fresh Layout from the current design size, so they
 * agree on where the buttons are. Layout has y growing downwards while touch points have it
 * growing upwards, so each crossing between them flips y. A press only remembers its button; the
 * release decides.
 */
#include "desktop/host/LeaveBox.h"

#include "desktop/host/Canvas.h"
#include "desktop/host/PageFont.h"
#include "engine/render/View.h"

namespace desktop {
namespace {

using namespace hostColors;

constexpr char kQuestion[] = "Leave Velmora?";
constexpr char kLeave[] = "Leave";
constexpr char kStay[] = "Stay";

constexpr double kWidest = 520;
constexpr double kMargin = 36;
constexpr double kHeight = 300;
constexpr double kRim = 6;
constexpr double kRadius = 22;
constexpr double kQuestionHeight = 150;
constexpr double kButtonWidth = 190;
constexpr double kButtonHeight = 76;
constexpr double kButtonGap = 36;
constexpr double kButtonRim = 3;

constexpr engine::Color4 kLightBlue{92, 146, 232, 255};
constexpr engine::Color4 kDarkBlue{30, 70, 162, 255};
constexpr engine::Color4 kWhite{255, 255, 255, 255};

engine::Size windowSize() {
    return engine::View::instance().designSize();
}

/// Where the box and its buttons lie, in cairo's terms.
struct Layout {
    Box panel;
    Box question;
    Box leave;
    Box stay;

    // In a window of 640 by 960, the panel is 520 wide at (60, 330) and its inside starts at (66,
    // 336). The buttons then start at x 112 and 338, with their top at 511.
    Layout() {
        const engine::Size window = windowSize();
        const double width = std::min<double>(window.width - 2 * kMargin, kWidest);
        panel = {std::round((window.width - width) / 2), std::round((window.height - kHeight) / 2), width, kHeight};
        const Box inside = panel.inset(kRim);
        question = {inside.x, inside.y, inside.width, kQuestionHeight};
        // Centres the buttons in the space below the question, then lifts them by one rim.
        const double top = inside.y + kQuestionHeight + (inside.height - kQuestionHeight - kButtonHeight) / 2 - kRim;
        const double left = inside.x + (inside.width - 2 * kButtonWidth - kButtonGap) / 2;
        leave = {left, top, kButtonWidth, kButtonHeight};
        stay = {left + kButtonWidth + kButtonGap, top, kButtonWidth, kButtonHeight};
    }

    const Box& of(LeaveBox::Button button) const { return button == LeaveBox::Button::Leave ? leave : stay; }
};

void paintCentred(cairo_t* cairo, const PageFont& font, const std::string& text, const Box& box) {
    // Text wider than the box starts at its left edge instead of sticking out on both sides.
    font.paint(cairo, text, box.x + std::max(0.0, (box.width - font.widthOf(text)) / 2),
               box.y + (box.height - font.height()) / 2);
}

void paintButton(cairo_t* cairo, const Box& box, const std::string& label, engine::Color4 top, engine::Color4 bottom) {
    fillShaded(cairo, box, box.height / 2, kLightGold, kDarkGold);
    // Taking the rim off the radius too keeps the two outlines parallel: 38 outside, 35 inside,
    // each half its box's height.
    fillShaded(cairo, box.inset(kButtonRim), box.height / 2 - kButtonRim, top, bottom);
    const PageFont font({.families = "Liberation Sans,sans-serif", .size = 34, .weight = PANGO_WEIGHT_BOLD});
    setColor(cairo, kWhite);
    paintCentred(cairo, font, label, box);
}

}  // namespace

LeaveBox::LeaveBox(std::function<void()> onLeave) : m_onLeave(std::move(onLeave)) {}

void LeaveBox::open() {
    m_open = true;
    // A press begun before the question was opened again must not answer it.
    m_pressed.reset();
    repaint();
}

void LeaveBox::close() {
    m_open = false;
    m_pressed.reset();
}

engine::Point LeaveBox::buttonPosition(Button button) const {
    const Layout layout;
    const Box& box = layout.of(button);
    // For a button whose middle is 549 from the top of a window 960 high, this gives 411 from the
    // bottom.
    return {float(box.x + box.width / 2), windowSize().height - float(box.y + box.height / 2)};
}

std::optional<LeaveBox::Button> LeaveBox::buttonAt(engine::Point point) const {
    const Layout layout;
    const double y = windowSize().height - point.y;
    for (const Button button : {Button::Leave, Button::Stay}) {
        // The whole rectangle counts, including the corners that the rounded shape leaves
        // unpainted.
        if (layout.of(button).contains(point.x, y)) return button;
    }
    return std::nullopt;
}

engine::Image LeaveBox::paint(float scale) const {
    const Painting painting(windowSize(), scale);
    // While closed, the picture has its full size but is wholly transparent.
    if (!m_open) return painting.image();
    cairo_t* cairo = painting.cairo.get();

    const Layout layout;
    setColor(cairo, kDimming);
    cairo_paint(cairo);
    fillShaded(cairo, layout.panel, kRadius, kLightGold, kDarkGold);
    fillShaded(cairo, layout.panel.inset(kRim), kRadius - kRim, kLightPanel, kDarkPanel);
    const PageFont font({.families = "Liberation Serif,serif", .size = 44, .weight = PANGO_WEIGHT_BOLD});
    setColor(cairo, kLightGold);
    paintCentred(cairo, font, kQuestion, layout.question);
    paintButton(cairo, layout.leave, kLeave, kLightRed, kDarkRed);
    paintButton(cairo, layout.stay, kStay, kLightBlue, kDarkBlue);
    return painting.image();
}

bool LeaveBox::onPress(engine::Point point) {
    if (!m_open) return false;
    // Empty when the press misses both buttons; the press is still taken, so it does not reach the
    // game.
    m_pressed = buttonAt(point);
    return true;
}

void LeaveBox::onDrag(engine::TouchPhase phase, engine::Point point) {
    // Only a release over the button that was pressed counts, so sliding off it cancels the choice
    // and leaves the question open.
    if (phase != engine::TouchPhase::Ended || !m_pressed || buttonAt(point) != m_pressed) return;
    // Copied first, because close() clears m_pressed. The box is already closed when the handler
    // runs.
    const Button chosen = *m_pressed;
    close();
    if (chosen == Button::Leave && m_onLeave) m_onLeave();
}

bool LeaveBox::onBackKey() {
    if (!m_open) return false;
    close();
    return true;
}

}  // namespace desktop
