/*
 * Reports one failure through desktop::tellStartFailure under several display settings, with a
 * callback in place of the real message box. Per row it checks what reached the box and the
 * terminal stream, and that the status is EXIT_FAILURE even if the box worked.
 */
#include "desktop/StartFailure.h"

#include <gmock/gmock.h>

#include <sstream>

#include "tests/support/ScopedVariable.h"

namespace {

using testing::HasSubstr;
using testing::Not;

struct Case {
    const char* driver;
    const char* display;
    bool boxWorks;
    bool boxShown;
    // Extra text expected on the terminal, or null where the box worked and no such line may
    // appear.
    const char* onTheTerminal;
};

TEST(StartFailure, IsToldInABoxWhereverADisplayIsThereAndOnTheTerminalAlways) {
    const Case cases[] = {
        {nullptr, ":7", true, true, nullptr},
        {"x11", ":7", false, true, "no window could say so: the display refused"},
        {"offscreen", ":7", true, false, "no window could say so: there is no display"},
        {"dummy", ":7", true, false, "no window could say so: there is no display"},
        {nullptr, nullptr, true, false, "no window could say so: there is no display"},
        {nullptr, "", true, false, "no window could say so: there is no display"},
    };
    // Unset for the whole test, so a Wayland session on the machine cannot count as a display.
    const ScopedVariable noWayland("WAYLAND_DISPLAY", nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.driver ? c.driver : "-") + " " + (c.display ? c.display : "-"));
        const ScopedVariable driver("SDL_VIDEODRIVER", c.driver);
        const ScopedVariable display("DISPLAY", c.display);
        std::string shown;
        desktop::setMessageBox([&](const std::string& title, const std::string& text, std::string& error) {
            shown = title + "|" + text;
            // Set even when the box succeeds: the first row proves that the text is ignored unless
            // false is returned.
            error = "the display refused";
            return c.boxWorks;
        });
        std::ostringstream errors;
        const int status =
            desktop::tellStartFailure({"cannot write /d/x", "Velmora cannot save its files in /d"}, errors);
        // The callback refers to locals of this round, so it is taken out before they go.
        desktop::setMessageBox({});

        EXPECT_EQ(status, EXIT_FAILURE);
        EXPECT_EQ(shown, c.boxShown ? "Velmora cannot start|Velmora cannot save its files in /d" : "");
        EXPECT_THAT(errors.str(), HasSubstr("velmora: cannot write /d/x\nVelmora cannot save its files in /d\n"));
        if (c.onTheTerminal) EXPECT_THAT(errors.str(), HasSubstr(c.onTheTerminal));
        if (!c.onTheTerminal) EXPECT_THAT(errors.str(), Not(HasSubstr("no window could say so")));
    }
}

}  // namespace
