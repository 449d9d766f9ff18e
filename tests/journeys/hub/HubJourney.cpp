#include "tests/support/journey/Journey.h"
TEST_F(Journey, OpensTheHub) {
    logIn();
    wait(1);
    saveScreen("hub");
    tap("moreBtn");
    saveScreen("more");
    tap("setBtn");
    saveScreen("settings");
}
