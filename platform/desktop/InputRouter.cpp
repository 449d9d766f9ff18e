/*
 * Brings mouse and finger events onto the same path of press, move and release, and sends keys to
 * the text being edited or to the back key. m_presses remembers who took each press, so its moves
 * and its end reach the same overlay, or the game's TouchDispatcher. A move is only noted when it
 * arrives; flushMoves delivers it, so it has to be called after each batch of events.
 */
#include "desktop/InputRouter.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/input/BackKey.h"
#include "engine/input/TextInput.h"
#include "engine/render/View.h"

using engine::Point;
using engine::TextInput;
using engine::TouchDispatcher;
using engine::TouchPhase;

namespace desktop {
namespace {

/// The mouse's touch id; fingers count from 0.
constexpr int kMouse = -1;

/// From a place given as shares of the window, from its top left.
Point toPoints(float x, float y) {
    const engine::View& view = engine::View::instance();
    return view.toPoints({x * view.surfaceSize().width, y * view.surfaceSize().height});
}

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

void paste() {
    // SDL hands out a copy of the clipboard's text that the caller has to release with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text) TextInput::instance().insertText(text.get());
}

}  // namespace

void InputRouter::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return handleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return handleFinger(event.tfinger);
        case SDL_MOUSEWHEEL:
            for (Overlay* overlay : m_overlays) overlay->onWheel(event.wheel.preciseY);
            return;
        case SDL_KEYDOWN: return handleKey(event.key);
        case SDL_TEXTEDITING:
            // Empty editing text means that the composition was dropped, so handleKey may act on
            // keys again.
            m_composing = event.edit.text[0] != '\0';
            return TextInput::instance().setComposition(event.edit.text);
        case SDL_TEXTINPUT: m_composing = false; return TextInput::instance().insertText(event.text.text);
        default: return;
    }
}

void InputRouter::handleMouse(const SDL_Event& event) {
    // Dividing by the window's size gives the same kind of share that SDL reports for a finger. At
    // x 320 in a window 640 wide the share is 0.5, which is pixel 640 on a surface 1280 wide.
    const auto at = [this](float x, float y) { return toPoints(x / m_windowSize.width, y / m_windowSize.height); };

    // SDL also reports a finger as a mouse, which would touch twice.
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which != SDL_TOUCH_MOUSEID) move(kMouse, at(event.motion.x, event.motion.y));
        return;
    }
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
    const Point location = at(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        press(kMouse, location);
    } else {
        release(kMouse, location);
    }
}

void InputRouter::handleFinger(const SDL_TouchFingerEvent& event) {
    // A finger on a touchpad is not on the screen: it moves the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

    // The mask leaves a number from 0 up that fits an int, so a finger can never be mistaken for
    // kMouse.
    const int id = static_cast<int>(event.fingerId & SDL_MAX_SINT32);
    const Point location = toPoints(event.x, event.y);
    switch (event.type) {
        case SDL_FINGERDOWN: return press(id, location);
        case SDL_FINGERMOTION: return move(id, location);
        default: return release(id, location);
    }
}

void InputRouter::handleKey(const SDL_KeyboardEvent& event) {
    TextInput& text = TextInput::instance();
    const SDL_Keycode key = event.keysym.sym;
    // A held key sends repeated key-down events. Only the first counts, so holding Escape does not
    // go back through one screen after another.
    const bool back = (key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.repeat;
    if (!text.receiver()) {
        // Without a receiver no composition can go on. A flag left set would swallow the first
        // keys of the next text field.
        m_composing = false;
        if (back) pressBackKey();
        return;
    }
    if (m_composing) return;  // the keys are the input method's

    if (back || key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        text.finish();
    } else if (key == SDLK_BACKSPACE) {
        text.deleteBackward();
    } else if (isPaste(event.keysym)) {
        paste();
    }
}

void InputRouter::pressBackKey() {
    const auto takesIt = [](Overlay* overlay) { return overlay->onBackKey(); };
    // Asks from the topmost overlay down and stops at the first that takes the key, so those
    // beneath it are not asked.
    if (std::none_of(m_overlays.rbegin(), m_overlays.rend(), takesIt)) engine::BackKey::instance().press();
}

void InputRouter::press(int id, Point location) {
    const auto taker = std::find_if(m_overlays.rbegin(), m_overlays.rend(),
                                    [location](Overlay* overlay) { return overlay->onPress(location); });
    Overlay* overlay = taker == m_overlays.rend() ? nullptr : *taker;
    // Noted even when the game has the press, because move and release ignore an id that has no
    // entry here.
    m_presses[id] = {overlay, location};
    if (!overlay) TouchDispatcher::instance().press(id, location);
}

void InputRouter::move(int id, Point location) {
    const auto found = m_presses.find(id);
    // The mouse also reports motion while no button is down, and such a move belongs to no press.
    if (found == m_presses.end()) return;
    found->second.location = location;
    found->second.moved = true;
}

void InputRouter::release(int id, Point location) {
    // The last noted move goes out before the end, while the entry still exists; otherwise the
    // final stretch of a drag would be lost.
    flushMoves();
    const auto press = m_presses.extract(id);
    if (!press) return;
    if (Overlay* overlay = press.mapped().overlay) {
        overlay->onDrag(TouchPhase::Ended, location);
    } else {
        TouchDispatcher::instance().release(id, location);
    }
}

void InputRouter::flushMoves() {
    for (auto& [id, press] : m_presses) {
        // Clears the mark while reading it, so a press that has stayed still since the last call
        // sends nothing.
        if (!std::exchange(press.moved, false)) continue;
        if (press.overlay) {
            press.overlay->onDrag(TouchPhase::Moved, press.location);
        } else {
            TouchDispatcher::instance().move(id, press.location);
        }
    }
}

void InputRouter::cancelPresses() {
    // The map is emptied before an overlay hears of it, so a release that comes later for one of
    // these ids finds no entry and is ignored.
    for (const auto& [id, press] : std::exchange(m_presses, {})) {
        if (press.overlay) press.overlay->onDrag(TouchPhase::Cancelled, press.location);
    }
    TouchDispatcher::instance().cancelAll();
}

}  // namespace desktop
