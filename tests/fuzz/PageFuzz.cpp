// Fuzz target for pages from a server: bytes in, what the player sees of them out.

#include "desktop/host/DesktopHost.h"
#include "engine/io/FileSystem.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/peers/Device.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace test;

/// A JSON string literal of the text, as the web binding's scripts carry one.
std::string literalOf(std::string_view text) {
    std::string literal = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            literal += escape;
        } else {
            literal += c;
        }
    }
    return literal + '"';
}

using FuzzPage = EngineTest;

/// A page, and the sheet "style.css" beside it, where a downloaded page lies. The page's own text is then bound into
/// its element "x", as the game binds its labels after opening.
TEST_F(FuzzPage, Pages) {
    desktop::DesktopHost host{{}};
    desktop::WebView& view = host.webView();
    const std::filesystem::path folder = writableFolder() / "page";
    writeImage("red.png", 8, 8, kRed);
    const std::string red = engine::readFile(packagedFolder() / "red.png").value();
    fuzz("page", [&](std::string_view input) {
        const auto [page, sheet] = twoFiles(input);
        // A page that is refused takes its folder with it, as a download would go.
        DeviceFiles::put(folder / "red.png", red);
        DeviceFiles::put(folder / "index.html", page);
        DeviceFiles::put(folder / "style.css", sheet);
        view.open(folder / "index.html");
        view.paint(0.25f);
        view.runScript("document.getElementById(\"x\").innerHTML=" + literalOf(page));
        view.onWheel(-3);
        view.text();
        view.paint(0.25f);
        view.close();
    });
}

}  // namespace
