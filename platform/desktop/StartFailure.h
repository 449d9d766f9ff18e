#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/render/Image.h"

namespace desktop {

/// Why the game could not start, with what the player can do about it, for someone who started it from a menu and
/// reads no terminal.
class StartFailure : public std::runtime_error {
public:
    StartFailure(const std::string& what, std::string advice);

    const std::string& advice() const { return m_advice; }

private:
    std::string m_advice;
};

/// Whether there is a screen to tell the player on: a display, and a video driver that shows windows.
bool hasDisplay();

/// Shows a box with an OK button and waits until it is closed; false, with the reason, when no box could be shown.
using MessageBox = std::function<bool(const std::string& title, const std::string& text, std::string& error)>;

/// The one way a start that failed is told: on standard error, and in a box wherever a display is there.
/// Gives the exit status of the program.
int tellStartFailure(const StartFailure& failure, std::ostream& errors);

/// The picture that the box of the game's own shows, where the system has none: the words above an OK button. Empty
/// when it cannot be drawn.
engine::Image ownBoxPicture(const std::string& text);

/// Replaces the box, so that a test sees what a player would be shown. An empty one puts back the real one.
void setMessageBox(MessageBox box);

}  // namespace desktop
