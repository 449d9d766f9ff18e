#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"
#include "engine/scene/Director.h"

namespace engine {
class GlWindow;
}

namespace engine {

void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const Color3& color, std::ostream* out);
void PrintTo(const Color4& color, std::ostream* out);

}  // namespace engine

/// Matches a colour whose channels are each within `tolerance` of those expected.
testing::Matcher<engine::Color4> IsColor(const engine::Color4& expected, int tolerance = 2);
testing::Matcher<engine::Point> IsNear(const engine::Point& expected, float tolerance = 0.01f);

/// Runs the engine without a display, in a 640 × 960 window, on empty temporary folders and with an empty scene.
/// A GL error fails the test, and so does anything reported missing that the test has not taken.
class EngineTest : public testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr engine::Color4 kBlack{0, 0, 0, 255};
    static constexpr engine::Color4 kWhite{255, 255, 255, 255};
    static constexpr engine::Color4 kRed{255, 0, 0, 255};
    static constexpr engine::Color4 kGreen{0, 255, 0, 255};
    static constexpr engine::Color4 kBlue{0, 0, 255, 255};

    EngineTest();
    ~EngineTest() override;

    // Files

    /// Removed when the test ends. It holds the two roots.
    const std::filesystem::path& tempFolder() const { return m_tempFolder; }
    std::filesystem::path packagedFolder() const { return m_tempFolder / "package"; }
    std::filesystem::path writableFolder() const { return m_tempFolder / "data"; }
    /// These write below the packaged root, making folders as needed.
    void writeFile(const std::string& name, std::string_view content) const;
    void writeImage(const std::string& name, const engine::Image& image) const;
    void writeImage(const std::string& name, int width, int height, const engine::Color4& color = kWhite) const;
    /// What has been reported missing so far, each as "kind name". Taken, it no longer fails the test.
    std::vector<std::string> takeMissing();

    // Scene and time

    static engine::Scene* scene() { return engine::Director::instance().runningScene(); }
    /// Adds a node to the running scene, and returns it.
    template <class T>
    static T* show(T* node) {
        scene()->addChild(node);
        return node;
    }
    /// The same, with its bottom left corner at a point.
    template <class T>
    static T* show(T* node, const engine::Point& corner) {
        node->setAnchor({0, 0});
        node->setPosition(corner);
        return show(node);
    }
    /// Runs frames without drawing them.
    static void step(int frames = 1);
    static void stepSeconds(float seconds);
    /// Steps until the condition holds; false when it still does not after that much game time.
    [[nodiscard]] static bool stepUntil(const std::function<bool()>& condition, float seconds = 10);

    // Input, in world points. Single events run no frame; gestures run one after each event.

    static void press(const engine::Point& point, int finger = 0);
    static void moveTo(const engine::Point& point, int finger = 0);
    static void release(const engine::Point& point, int finger = 0);
    static void tap(const engine::Point& point);
    /// Taps the middle of where the node is drawn.
    static void tap(const engine::Node* node);
    static void drag(const engine::Point& from, const engine::Point& to, int moves = 10);
    static void type(std::string_view text);
    static void pressBackKey();

    // Pictures

    /// The window on a display of the process's own, with VELMORA_REAL_WINDOW=1; null where tests draw off screen.
    static engine::GlWindow* realWindow();
    /// Draws a frame and reads it back.
    static engine::Image capture();
    /// The colour of the pixel above and to the right of a world point: in a fresh frame, or in a captured one.
    static engine::Color4 pixelAt(const engine::Point& point);
    static engine::Color4 pixelAt(const engine::Image& frame, const engine::Point& point);
    /// Saves a frame as build/<preset>/screens/<label>/<name>.png.
    static void saveScreen(const std::string& name);
    /// For what the host draws over the game.
    static void saveScreen(const std::string& name, const engine::Image& picture);

private:
    std::filesystem::path m_tempFolder;
    std::vector<std::string> m_missing;
};
