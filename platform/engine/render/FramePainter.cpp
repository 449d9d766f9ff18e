/*
 * Repaints only what changed since the last frame. paint runs the content once as a sketch to
 * learn the damage, simplifies that into a few boxes, and then runs the content again for each
 * box, so the content must draw the same thing every time it is called within one paint. A changed
 * window size, a call to forget or a new way of keeping the picture turns the next paint into a
 * whole one. When checking is on, check draws a partly drawn frame again as a whole and compares
 * the pixels.
 */
#include "engine/render/FramePainter.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/View.h"

namespace engine {
namespace {

constexpr char kCheckVariable[] = "VELMORA_CHECK_FRAMES";
constexpr int kBytesPerPixel = 4;

std::vector<unsigned char> pixelsOf(unsigned framebuffer, const PixelBox& window) {
    // Four bytes a pixel, with the bottom row first, as GL returns them.
    std::vector<unsigned char> pixels(static_cast<size_t>(window.area()) * kBytesPerPixel);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, window.width, window.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return pixels;
}

std::string rgba(const unsigned char* pixel) {
    return "rgba(" + std::to_string(pixel[0]) + ", " + std::to_string(pixel[1]) + ", " + std::to_string(pixel[2]) +
           ", " + std::to_string(pixel[3]) + ")";
}

std::string describe(const Damage& damage) {
    std::string boxes;
    for (const PixelBox& box : damage.boxes()) {
        boxes += (boxes.empty() ? "" : ", ") + std::to_string(box.width) + " x " + std::to_string(box.height) +
                 " at (" + std::to_string(box.x) + ", " + std::to_string(box.y) + ")";
    }
    return boxes;
}

}  // namespace

/// A picture of the window's size, with a stencil of its own, that frames can be drawn into.
struct FramePainter::Picture {
    GLuint texture = 0;
    GLuint stencil = 0;
    GLuint framebuffer = 0;
    PixelBox size;

    explicit Picture(const PixelBox& window) : size(window) {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // The null pointer reserves storage without filling it; the first paint into a new picture
        // is a whole one.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, window.width, window.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenRenderbuffers(1, &stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, window.width, window.height);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    ~Picture() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &stencil);
        glDeleteTextures(1, &texture);
    }
    // The GL names have one owner: a copy would delete them a second time.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
};

FramePainter::FramePainter(Keeping keeping, bool check) : m_keeping(keeping), m_checking(check) {}

// Defined here because destroying the unique_ptr needs the complete Picture.
FramePainter::~FramePainter() = default;

void FramePainter::setKeeping(Keeping keeping) {
    // Setting the same keeping again changes nothing, so it can be called before each frame
    // without losing the picture.
    if (std::exchange(m_keeping, keeping) == keeping) return;
    m_window = {};  // the next frame is drawn whole, into a picture of its own if it is to be kept so
    // Deletes GL objects, so the GL context must be current.
    m_kept.reset();
}

bool FramePainter::checkAsked() {
    const char* value = std::getenv(kCheckVariable);
    // Only the exact value "1" turns the check on; an unset variable or "true" does not.
    return value && std::string_view(value) == "1";
}

unsigned FramePainter::framebuffer() const {
    // 0 is the window's own framebuffer. With Keeping::Texture it is also the answer until the
    // next paint has made the picture.
    return m_kept ? m_kept->framebuffer : 0;
}

Damage FramePainter::paint(const std::function<void()>& content) {
    Renderer& renderer = Renderer::instance();
    renderer.beginSketch();
    content();
    Damage damage = renderer.endSketch();

    const Size surface = View::instance().surfaceSize();
    const PixelBox window{0, 0, static_cast<int>(surface.width), static_cast<int>(surface.height)};
    if (window != m_window) {
        m_window = window;
        // The last picture has another size, so no part of it can be reused.
        m_forgotten = true;
        if (m_keeping == Keeping::Texture) m_kept = std::make_unique<Picture>(window);
    }
    // Reads and clears the request in one step, after the size test that may have raised it. A
    // forgotten picture is drawn even when the sketch found no difference.
    const bool forgotten = std::exchange(m_forgotten, false);
    if (!forgotten && damage.empty()) return damage;
    bool whole = forgotten || m_keeping == Keeping::Nothing;
    damage.simplify(kMostBoxes, kPixelsOfAVisit);
    // Measured after simplifying, on the area that would really be drawn. In a 1000 x 600 window,
    // more than 420,000 pixels make the frame whole.
    whole = whole || static_cast<double>(damage.area()) > kWholeShare * static_cast<double>(window.area());
    // One box for the window makes the loop below run once, without a scissor box. An empty window
    // yields no box, so nothing is drawn.
    if (whole) damage = Damage::whole(window);

    for (const PixelBox& box : damage.boxes()) {
        renderer.beginFrame(whole ? std::nullopt : std::optional(box), framebuffer());
        content();
        renderer.endTarget();
    }
    m_paintedWhole = whole;
    if (!whole && m_checking) check(damage, content);
    return damage;
}

/// The whole frame is drawn where the part was, so that both meet the same pixel format and the same blending: the
/// window's buffer and a texture may round differently. If they match, the picture kept is as it was.
void FramePainter::check(const Damage& drawn, const std::function<void()>& content) {
    // Must be read before the whole frame is drawn over the same framebuffer.
    const std::vector<unsigned char> partial = pixelsOf(framebuffer(), m_window);
    Renderer& renderer = Renderer::instance();
    renderer.beginFrame(std::nullopt, framebuffer());
    content();
    renderer.endTarget();
    const std::vector<unsigned char> whole = pixelsOf(framebuffer(), m_window);
    ++m_checked;

    const auto [mine, theirs] = std::mismatch(partial.begin(), partial.end(), whole.begin());
    // Only the first difference is kept, though later frames are still drawn, compared and
    // counted.
    if (mine == partial.end() || !m_mismatch.empty()) return;
    // Integer division turns the byte's index into its pixel's. In a window 100 wide and 50 high,
    // byte 1234 belongs to pixel 308: x is 8, and row 3 from the bottom is y 46 from the top.
    const auto pixel = (mine - partial.begin()) / kBytesPerPixel;
    const auto x = pixel % m_window.width;
    const auto y = m_window.height - 1 - pixel / m_window.width;
    const auto at = [&](const std::vector<unsigned char>& pixels) { return pixels.data() + pixel * kBytesPerPixel; };
    m_mismatch = "the pixel at (" + std::to_string(x) + ", " + std::to_string(y) + ") from the top left is " +
                 rgba(at(partial)) + " drawn in part and " + rgba(at(whole)) + " drawn whole; the part was " +
                 describe(drawn) + " from the bottom left";
}

}  // namespace engine
