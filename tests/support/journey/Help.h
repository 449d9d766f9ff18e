#pragma once

#include "tests/support/journey/Journey.h"

/// Taps a help button, expects the help page to open at a topic, and closes it again.
inline void expectHelpFrom(Journey& journey, const std::string& button) {
    desktop::WebView& web = journey.host().webView();
    journey.tap(button);
    journey.waitFor([&] { return web.isOpen() && web.scrollOffset() > 0; }, "a topic of the help page");
    web.onPress(web.closeButtonPosition());
    web.onDrag(engine::TouchPhase::Ended, web.closeButtonPosition());
    journey.waitFor([&] { return !web.isOpen(); }, "the help page to close");
}
