/*
 * Gives engine tests a window, a clean engine and simulated input, and turns GL errors and
 * unexpected missing files into failures. The window is opened on first use and shared by the
 * whole process, while the folders, the scene and the list of missing names belong to one test.
 * The constructor points the engine's singletons at these, and the destructor takes them back in
 * an order that lets trouble during teardown still count. Input helpers pass events to the
 * dispatchers and let frames run through step(), and the picture helpers build on capture().
 */
#include "tests/support/EngineTest.h"

#include <GLES2/gl2.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <stdexcept>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/input/BackKey.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/FileSystem.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Quad.h"
#include "engine/render/View.h"

namespace fs = std::filesystem;

namespace engine {

// GoogleTest finds these printers through the namespace of the argument, so they have to stay in
// the namespace of the types they print.
void PrintTo(const Point& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << testing::PrintToString(rect.size) << " at " << testing::PrintToString(rect.origin);
}

// The plus promotes a channel to int, as a byte would be printed as a character.
void PrintTo(const Color3& color, std::ostream* out) {
    *out << "rgb(" << +color.r << ", " << +color.g << ", " << +color.b << ")";
}

void PrintTo(const Color4& color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

}  // namespace engine

using namespace engine;

namespace {

/// Workers may report missing files too.
std::mutex missingMutex;

// Judges by the channel that is furthest off. With a tolerance of 2, a channel of 253 passes for
// 255 and one of 252 does not.
MATCHER_P2(ColorWithin, expected, tolerance, "is about " + testing::PrintToString(expected)) {
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= tolerance;
}

// Measures the straight distance and not each axis: an error of 0.01 in both x and y is about
// 0.014 and fails a tolerance of 0.01.
MATCHER_P2(PointWithin, expected, tolerance, "is about " + testing::PrintToString(expected)) {
    return arg.distanceTo(expected) <= tolerance;
}

/// VELMORA_TEST_SIZE=480x800 plays the journeys in a window of that size. Other tests expect the usual one.
constexpr char kSizeVariable[] = "VELMORA_TEST_SIZE";

/// VELMORA_REAL_WINDOW=1 plays in a real window, on an X display of the process's own, shown as the game shows it.
constexpr char kRealWindowVariable[] = "VELMORA_REAL_WINDOW";
/// Tall enough for the window grown to 800 x 1000 below where it opens: what lies off the screen cannot be read.
constexpr char kDisplaySize[] = "1400x1400x24";

bool inRealWindow() {
    const char* value = std::getenv(kRealWindowVariable);
    return value && std::string_view(value) == "1";
}

/// Each process has a display to itself, as windows that overlap would show each other's pixels. It ends with the
/// process.
void startOwnDisplay() {
    // Xvfb picks a free display number itself and writes it with a newline to this pipe once it
    // takes connections, so reading the line also waits until the display is ready.
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("cannot make a pipe for the display");
    const pid_t server = fork();
    if (server == 0) {
        // The setting survives the exec. Linux sends the signal when the thread that forked ends,
        // so the display should be started from one that lasts as long as the process.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(ready[0]);
        const std::string fd = std::to_string(ready[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", kDisplaySize, "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // Reached when Xvfb cannot be run. Leaving by _exit skips the exit handlers and output
        // buffers copied from the parent.
        _exit(127);
    }
    // The parent must give up its own writing end, or the read below would wait forever if the
    // child ended without a word.
    close(ready[1]);
    std::string number;
    char c = 0;
    while (server > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    // Covers a failed fork, a program that cannot be run and a server that quits early, as each
    // leaves the number empty.
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    // Both variables must be set before the window opens. The second keeps SDL from choosing
    // another video driver than the one for this display.
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

// Without the size variable the usual width and height stay as they are. "480x800" yields two
// numbers, while "480" yields one and throws instead of playing in a half-set size.
GlWindow::Options windowOptions() {
    GlWindow::Options options{.headless = !inRealWindow()};
    const char* size = std::getenv(kSizeVariable);
    if (size && std::sscanf(size, "%dx%d", &options.width, &options.height) != 2) {
        throw std::runtime_error(std::string(kSizeVariable) + " must look like 480x800");
    }
    return options;
}

/// One window serves the whole process, as shader programs and texture pages outlive a test.
GlWindow& sharedWindow() {
    auto& window = immortal<std::unique_ptr<GlWindow>>();
    std::string error;
    // The display has to exist before the window is opened on it. If opening fails, the pointer
    // stays null and the reason is thrown, so the next test tries again.
    if (!window && inRealWindow()) startOwnDisplay();
    if (!window) window = GlWindow::open(windowOptions(), error);
    if (!window) throw std::runtime_error(error);
    return *window;
}

fs::path makeTempFolder() {
    std::string pattern = fs::temp_directory_path() / "velmora-test-XXXXXX";
    // mkdtemp creates the folder and writes its real name over the X's in place, so the pattern is
    // the path to return.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

fs::path withFolders(const fs::path& file) {
    fs::create_directories(file.parent_path());
    return file;
}

}  // namespace

// The matchers made by the macros are local to this file, so these functions hand them out under a
// type the header can name.
testing::Matcher<Color4> IsColor(const Color4& expected, int tolerance) {
    return ColorWithin(expected, tolerance);
}

testing::Matcher<Point> IsNear(const Point& expected, float tolerance) {
    return PointWithin(expected, tolerance);
}

EngineTest::EngineTest() {
    // Comes first because it opens the window, and with it the GL context, when no test has done
    // so yet. The size is set for each test, as View is shared between them.
    View::instance().setFrameSize(sharedWindow().drawableSize());
    m_tempFolder = makeTempFolder();
    fs::create_directories(packagedFolder());
    FileSystem::instance().setPackagedRoot(packagedFolder());
    FileSystem::instance().setWritableRoot(writableFolder());
    // The listener holds a pointer to this test, so the destructor has to remove it before the
    // list goes away.
    setMissingListener([this](std::string_view kind, std::string_view name) {
        const std::lock_guard lock(missingMutex);
        m_missing.push_back(std::string(kind) + " " + std::string(name));
    });
    Director::instance().runScene(Scene::create());
    step();
}

// The scene is purged while the listener is still set, so what teardown asks for in vain counts
// too. The list is read without the lock after the listener is gone, and the GL check comes late
// enough to see errors from the purge.
EngineTest::~EngineTest() {
    if (!Director::instance().hasEnded()) Director::instance().purge();
    Director::instance().setPurgeHook({});
    TouchDispatcher::instance().cancelAll();
    setMissingListener({});
    EXPECT_THAT(m_missing, testing::IsEmpty()) << "These were asked for and not found.";
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    std::error_code ignored;
    // The form with an error code does not throw, which in a destructor would end the process.
    fs::remove_all(m_tempFolder, ignored);
}

void EngineTest::writeFile(const std::string& name, std::string_view content) const {
    EXPECT_TRUE(std::ofstream(withFolders(packagedFolder() / name), std::ios::binary) << content) << name;
}

void EngineTest::writeImage(const std::string& name, const Image& image) const {
    EXPECT_TRUE(image.save(withFolders(packagedFolder() / name))) << name;
}

void EngineTest::writeImage(const std::string& name, int width, int height, const Color4& color) const {
    Image image(width, height);
    // Pixels are stored with their colour multiplied by alpha, so white at alpha 128 is stored as
    // about 128 in each channel.
    const Color4 stored = premultiplied(color);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.setPixel(x, y, stored);
    }
    writeImage(name, image);
}

std::vector<std::string> EngineTest::takeMissing() {
    const std::lock_guard lock(missingMutex);
    // Leaves an empty list behind, so a second call returns just what was reported in between.
    return std::exchange(m_missing, {});
}

void EngineTest::step(int frames) {
    for (int i = 0; i < frames; ++i) Director::instance().step(kFrame);
}

void EngineTest::stepSeconds(float seconds) {
    // Rounds to the nearest frame: half a second is 30 frames, and 0.005 seconds is none. Cutting
    // off instead could lose a frame to float error.
    step(static_cast<int>(std::lround(seconds / kFrame)));
}

// The condition is tested before each frame and once more after the last. Ten seconds allow 600
// frames and 601 tests, and zero seconds test it once without a step.
bool EngineTest::stepUntil(const std::function<bool()>& condition, float seconds) {
    for (long frames = std::lround(seconds / kFrame); !condition(); --frames) {
        if (frames <= 0) return false;
        step();
    }
    return true;
}

void EngineTest::press(const Point& point, int finger) {
    TouchDispatcher::instance().press(finger, point);
}

void EngineTest::moveTo(const Point& point, int finger) {
    TouchDispatcher::instance().move(finger, point);
}

void EngineTest::release(const Point& point, int finger) {
    TouchDispatcher::instance().release(finger, point);
}

void EngineTest::tap(const Point& point) {
    drag(point, point, 0);
}

void EngineTest::tap(const Node* node) {
    // Ends this function alone: the test is marked as failed but goes on after the call.
    ASSERT_NE(node, nullptr);
    tap(node->worldBoundingBox().center());
}

// Runs moves + 2 frames. Ten moves from (0, 0) to (100, 0) touch 10, 20 and so on up to 100, so
// the finger is already at the end when it is released. With no moves it is a tap, and the
// division is not reached.
void EngineTest::drag(const Point& from, const Point& to, int moves) {
    // Copies, as the points may belong to a node that the touch moves or destroys.
    const Point start = from;
    const Point end = to;
    press(start);
    step();
    for (int i = 1; i <= moves; ++i) {
        moveTo(start + (end - start) * (static_cast<float>(i) / static_cast<float>(moves)));
        step();
    }
    release(end);
    step();
}

void EngineTest::type(std::string_view text) {
    TextInput::instance().insertText(text);
    step();
}

void EngineTest::pressBackKey() {
    BackKey::instance().press();
    step();
}

GlWindow* EngineTest::realWindow() {
    return inRealWindow() ? &sharedWindow() : nullptr;
}

Image EngineTest::capture() {
    Image frame = Director::instance().capture();
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    return frame;
}

// Draws a new frame on each call. To compare several pixels of one moment, capture once and use
// the other form.
Color4 EngineTest::pixelAt(const Point& point) {
    return pixelAt(capture(), point);
}

// Scales design points to pixels and turns y over, as points count upwards and image rows
// downwards. In a 1280 x 1920 frame of a 640 x 960 design, (10, 10) is column 20 and row 1919 - 20
// = 1899. A point on the top edge, y = 960, gives row -1 and throws.
Color4 EngineTest::pixelAt(const Image& frame, const Point& point) {
    const Size window = View::instance().designSize();
    const int x = static_cast<int>(std::floor(point.x * frame.width() / window.width));
    const int y = frame.height() - 1 - static_cast<int>(std::floor(point.y * frame.height() / window.height));
    if (x < 0 || y < 0 || x >= frame.width() || y >= frame.height())
        throw std::out_of_range("pixel outside the window");
    return frame.pixel(x, y);
}

void EngineTest::saveScreen(const std::string& name) {
    // A journey with damaged replies still draws, but must not replace the pictures of the sound one.
    if (std::getenv("VELMORA_DAMAGE")) return Director::instance().draw();
    saveScreen(name, capture());
}

void EngineTest::saveScreen(const std::string& name, const engine::Image& picture) {
    const char* label = std::getenv("VELMORA_TEST_LABEL");
    // Test programs lie in build/<preset>/bin.
    fs::path screens = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "screens";
    // Runs with another size or in a real window get folders of their own, such as
    // screens/480x800/window, and do not overwrite the usual pictures.
    if (const char* size = std::getenv(kSizeVariable)) screens /= size;
    if (inRealWindow()) screens /= "window";
    EXPECT_TRUE(picture.save(withFolders(screens / (label ? label : "unlabelled") / (name + ".png"))));
}
