#include "engine/render/GlWindow.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <deque>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/TextureCompression.h"
#include "engine/render/View.h"

// Last, for the macros that they define.
#include <EGL/egl.h>
#include <GL/glx.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace engine {
namespace {

/// The windows open now, oldest first. A new one's context shares its textures and programs with theirs, so that
/// what was made under one window still draws in another, and after the one it was made under has closed.
std::vector<GlWindow*>& openWindows() {
    static std::vector<GlWindow*> windows;
    return windows;
}

/// What the windows use of the X library, which SDL loads for a window on an X display; the game does not link it.
struct XLibrary {
    decltype(&XSetErrorHandler) setErrorHandler = nullptr;
    decltype(&XGetErrorText) errorText = nullptr;
    decltype(&XSync) sync = nullptr;
    decltype(&XGetWindowAttributes) attributes = nullptr;
    decltype(&XGetImage) image = nullptr;
    decltype(&XNextRequest) nextRequest = nullptr;
    decltype(&glXQueryDrawable) queryDrawable = nullptr;
    decltype(&eglGetError) eglError = nullptr;

    static const XLibrary& get() {
        static const XLibrary library = find();
        return library;
    }
    bool usable() const { return setErrorHandler && errorText && sync && attributes && image && nextRequest; }

private:
    static XLibrary find() {
        XLibrary found;
        if (void* x = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD)) {
            found.setErrorHandler = reinterpret_cast<decltype(found.setErrorHandler)>(dlsym(x, "XSetErrorHandler"));
            found.errorText = reinterpret_cast<decltype(found.errorText)>(dlsym(x, "XGetErrorText"));
            found.sync = reinterpret_cast<decltype(found.sync)>(dlsym(x, "XSync"));
            found.attributes = reinterpret_cast<decltype(found.attributes)>(dlsym(x, "XGetWindowAttributes"));
            found.image = reinterpret_cast<decltype(found.image)>(dlsym(x, "XGetImage"));
            found.nextRequest = reinterpret_cast<decltype(found.nextRequest)>(dlsym(x, "XNextRequest"));
        }  // left open: SDL holds it for as long as the process runs
        if (void* gl = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD)) {
            found.queryDrawable = reinterpret_cast<decltype(found.queryDrawable)>(dlsym(gl, "glXQueryDrawable"));
        }
        if (void* egl = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD)) {
            found.eglError = reinterpret_cast<decltype(found.eglError)>(dlsym(egl, "eglGetError"));
        }
        return found;
    }
};

/// The windows on an X display, each with its recent requests.
std::vector<DisplayWatch*>& watches() {
    static std::vector<DisplayWatch*> watching;
    return watching;
}

/// The handler that the windows displaced, put back once none watches its display.
struct Displaced {
    XErrorHandler handler = nullptr;
    bool installed = false;
};

Displaced& displaced() {
    static Displaced handler;
    return handler;
}

int onDisplayError(Display* display, XErrorEvent* error);

}  // namespace

/// What a window asks of its X display, by the serials of its requests, so that the errors of its own requests are
/// told from those of others.
struct DisplayWatch {
    /// As many runs of requests as frames may pass before their errors arrive: each frame waits on the display.
    static constexpr size_t kRunsKept = 16;

    Display* display = nullptr;
    std::deque<std::pair<unsigned long, unsigned long>> runs;  // first and last serial of each
    std::string refusal;

    /// Does what `requests` asks of the display as the window's own. Their errors may come while they are made, when
    /// they wait on the display, so the run is open until they end.
    template <typename Requests>
    auto ask(Requests&& requests) {
        const XLibrary& x = XLibrary::get();
        runs.emplace_back(x.nextRequest(display), ULONG_MAX);
        if (runs.size() > kRunsKept) runs.pop_front();
        const auto endRun = [&] {
            runs.back().second = x.nextRequest(display) - 1;
            if (runs.back().second < runs.back().first) runs.pop_back();
        };
        if constexpr (std::is_void_v<decltype(requests())>) {
            requests();
            endRun();
        } else {
            auto result = requests();
            endRun();
            return result;
        }
    }
    bool made(const Display* of, unsigned long serial) const {
        if (of != display) return false;
        return std::ranges::any_of(runs,
                                   [serial](const auto& run) { return serial >= run.first && serial <= run.second; });
    }
};

namespace {

/// The X library's own handler ends the process on any error. The display of a window may refuse what presenting
/// asks, a box that it takes to be out of bounds for one: that is logged once, and the window shows whole frames.
/// The errors of other requests on the display are left to the handler that was there before.
int onDisplayError(Display* display, XErrorEvent* error) {
    const auto watch =
        std::ranges::find_if(watches(), [&](const DisplayWatch* each) { return each->made(display, error->serial); });
    if (watch == watches().end()) return displaced().handler ? displaced().handler(display, error) : 0;
    std::string& refusal = (*watch)->refusal;
    if (!refusal.empty()) return 0;
    char text[160] = "";
    XLibrary::get().errorText(display, error->error_code, text, sizeof text);
    refusal = std::string(text) + " (request " + std::to_string(error->request_code) + "." +
              std::to_string(error->minor_code) + ", value " + std::to_string(error->resourceid) + ")";
    log("The display refused a request of the window: %s. Frames are shown whole from now on.", refusal.c_str());
    return 0;
}

/// The shift of the lowest bit of an 8-bit channel in a pixel.
int shiftOf(unsigned long mask) {
    return mask ? std::countr_zero(mask) : 0;
}

/// While a window opens on an X display, SDL asks it for GL that it may not have, as where the drivers are missing; the
/// X library's own handler would end the process without a word. An error then is taken as the window's failing to
/// open, which the game can tell.
class OpeningWatch {
public:
    OpeningWatch() {
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!driver || std::string_view(driver) != "x11") return;
        // Not through XLibrary, which looks for GL's functions once, and GL is loaded only as the window opens.
        void* x = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        if (!x) return;
        m_setHandler = reinterpret_cast<decltype(m_setHandler)>(dlsym(x, "XSetErrorHandler"));
        m_sync = reinterpret_cast<decltype(m_sync)>(dlsym(x, "XSync"));
        if (!m_setHandler || !m_sync) return;
        error() = 0;
        m_before = m_setHandler(onError);
        m_watching = true;
    }
    ~OpeningWatch() {
        if (m_watching) m_setHandler(m_before);
    }
    OpeningWatch(const OpeningWatch&) = delete;
    OpeningWatch& operator=(const OpeningWatch&) = delete;

    /// Waits for the display to answer what the window asked, and gives its first refusal, if any.
    std::string refusal(SDL_Window* window) const {
        if (!m_watching) return {};
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
            m_sync(info.info.x11.display, False);
        }
        if (error() == 0) return {};
        return "the display refused a request for GL (error " + std::to_string(error()) + ")";
    }

private:
    static int& error() {
        static int first = 0;
        return first;
    }
    static int onError(Display*, XErrorEvent* event) {
        if (error() == 0) error() = event->error_code;
        return 0;
    }

    decltype(&XSetErrorHandler) m_setHandler = nullptr;
    decltype(&XSync) m_sync = nullptr;
    XErrorHandler m_before = nullptr;
    bool m_watching = false;
};

}  // namespace

std::unique_ptr<GlWindow> GlWindow::open(const Options& options, std::string& error) {
    setReportsTextureCompression(false);
    if (options.headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const auto fail = [&error](const char* what) {
        error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start video");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // SDL shares with the current context only.
    const GlWindow* oldest = openWindows().empty() ? nullptr : openWindows().front();
    if (oldest) SDL_GL_MakeCurrent(oldest->m_window, oldest->m_context);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, oldest ? 1 : 0);

    auto window = std::make_unique<GlWindow>();
    const OpeningWatch opening;
    window->m_window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->m_window) return fail("cannot open an OpenGL ES 2 window");
    window->m_context = SDL_GL_CreateContext(window->m_window);
    if (!window->m_context) return fail("cannot start OpenGL ES 2");
    if (const std::string refused = opening.refusal(window->m_window); !refused.empty()) {
        error = "cannot start OpenGL ES 2: " + refused;
        return nullptr;
    }
    openWindows().push_back(window.get());

    View::instance().setFrameSize(window->drawableSize());
    if (!options.headless) {
        window->watchDisplay();
        window->findBoxCopy();
    }
    return window;
}

/// Takes the errors of the window's own requests to its X display, if it is on one.
void GlWindow::watchDisplay() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(m_window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    const XLibrary& x = XLibrary::get();
    if (!x.usable()) return;
    m_display = info.info.x11.display;
    m_xWindow = info.info.x11.window;
    m_watch = std::make_unique<DisplayWatch>();
    m_watch->display = static_cast<Display*>(m_display);
    watches().push_back(m_watch.get());
    if (!std::exchange(displaced().installed, true)) {
        const XErrorHandler before = x.setErrorHandler(onDisplayError);
        displaced().handler = before == onDisplayError ? nullptr : before;
    }
}

/// Once no window watches its display, the handler displaced is put back, unless another has since replaced ours.
void GlWindow::unwatchDisplay() {
    if (!m_watch) return;
    std::erase(watches(), m_watch.get());
    m_watch.reset();
    if (!watches().empty() || !std::exchange(displaced().installed, false)) return;
    const XLibrary& x = XLibrary::get();
    const XErrorHandler current = x.setErrorHandler(displaced().handler);
    if (current != onDisplayError) x.setErrorHandler(current);
    displaced().handler = nullptr;
}

/// An X server's GL can copy a box of the back buffer to the window, which leaves the back buffer as it was. A swap
/// leaves it undefined, and Mesa's software renderer says so: the age of a swapped buffer reads as unknown. SDL may
/// have made the context through EGL instead, in which case the X server's GL was never loaded.
void GlWindow::findBoxCopy() {
    void* library = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return;
    const auto find = [library](const char* name) { return dlsym(library, name); };
    using Current = void* (*)();
    using CurrentDrawable = unsigned long (*)();
    using Extensions = const char* (*)(void* display, int screen);
    const auto current = reinterpret_cast<Current>(find("glXGetCurrentContext"));
    const auto display = reinterpret_cast<Current>(find("glXGetCurrentDisplay"));
    const auto drawable = reinterpret_cast<CurrentDrawable>(find("glXGetCurrentDrawable"));
    const auto extensions = reinterpret_cast<Extensions>(find("glXQueryExtensionsString"));
    const auto copy = reinterpret_cast<CopyBoxes>(find("glXCopySubBufferMESA"));
    const bool ours = current && display && drawable && extensions && copy && current() == m_context && display();
    const char* offered = ours ? extensions(display(), 0) : nullptr;
    if (offered && std::strstr(offered, "GLX_MESA_copy_sub_buffer") && display() == m_display) {
        m_copyBoxes = copy;
        m_drawable = drawable();
    }
    dlclose(library);
}

GlWindow::~GlWindow() {
    unwatchDisplay();
    auto& windows = openWindows();
    std::erase(windows, this);
    if (m_context) SDL_GL_DeleteContext(m_context);
    // Drawing goes on in a window still open, whose context may have been another's until now.
    if (m_context && !windows.empty()) SDL_GL_MakeCurrent(windows.back()->m_window, windows.back()->m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size GlWindow::drawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return {width, height};
}

void GlWindow::present() {
    swap();
    // Under EGL a swap that fails says so only there. The next frame is drawn whole and swapped all the same.
    const auto eglError = XLibrary::get().eglError;
    if (const int error = eglError ? eglError() : EGL_SUCCESS; error != EGL_SUCCESS && !m_swapFailed) {
        m_swapFailed = true;
        log("A frame could not be shown: EGL error 0x%x", static_cast<unsigned>(error));
    }
    if (m_copyBoxes) askSize();
}

/// After a swap, the back buffer takes the size that the drawable has: if that is the window's, boxes can be copied.
void GlWindow::askSize() {
    const Size size = drawableSize();
    const PixelBox window{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)};
    if (m_confirmed == window) return;
    m_confirmed.reset();
    if (!refusal().empty()) return;
    if (drawableIs(window)) m_confirmed = window;
}

/// Asks the display the size of the drawable now, which waits on it.
bool GlWindow::drawableIs(const PixelBox& size) const {
    const XLibrary& x = XLibrary::get();
    if (!x.queryDrawable || !m_watch) return false;
    unsigned width = 0;
    unsigned height = 0;
    const auto display = static_cast<Display*>(m_display);
    m_watch->ask([&] {
        x.queryDrawable(display, m_drawable, GLX_WIDTH, &width);
        x.queryDrawable(display, m_drawable, GLX_HEIGHT, &height);
    });
    return PixelBox{0, 0, static_cast<int>(width), static_cast<int>(height)} == size;
}

void GlWindow::swap() {
    if (!m_watch) return SDL_GL_SwapWindow(m_window);
    m_watch->ask([this] { SDL_GL_SwapWindow(m_window); });
}

bool GlWindow::prepareFrame() {
    const Size size = drawableSize();
    const PixelBox window{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)};
    m_copying = false;
    // The back buffer keeps its old size until a swap, and a frame drawn into it would show out of place: after a
    // change of size it is swapped before the frame is drawn, which shows the last picture once more.
    if (m_display && std::exchange(m_swappedFor, window) != window) {
        swap();
        return false;
    }
    m_copying = m_copyBoxes && refusal().empty() && m_confirmed == window;
    return m_copying;
}

bool GlWindow::present(const Damage& drawn) {
    if (!verify(std::exchange(m_copying, false))) {
        present();
        return true;
    }
    // Copied boxes are turned into the drawable's rows by the height that it took when the frame began to be drawn,
    // which is the one confirmed only while the window keeps its size. One resized since, before the window heard of
    // it, would take boxes past its edge, and the display refuses those: then the frame is drawn again and swapped.
    if (!drawableIs(*m_confirmed)) {
        m_confirmed.reset();
        return false;
    }
    const Damage onTheDrawable = drawn.within(*m_confirmed);
    m_watch->ask([&] {
        for (const PixelBox& box : onTheDrawable.boxes()) {
            m_copyBoxes(m_display, m_drawable, box.x, box.y, box.width, box.height);
        }
    });
    return true;
}

const std::string& GlWindow::refusal() const {
    static const std::string none;
    return m_watch ? m_watch->refusal : none;
}

Image GlWindow::shown() const {
    const XLibrary& x = XLibrary::get();
    if (!m_watch) return {};
    const auto display = static_cast<Display*>(m_display);
    x.sync(display, False);
    XWindowAttributes attributes;
    if (!m_watch->ask([&] { return x.attributes(display, m_xWindow, &attributes); }) ||
        attributes.map_state != IsViewable)
        return {};
    XImage* picture = m_watch->ask(
        [&] { return x.image(display, m_xWindow, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap); });
    if (!picture) return {};
    Image image(attributes.width, attributes.height);
    const int red = shiftOf(picture->red_mask);
    const int green = shiftOf(picture->green_mask);
    const int blue = shiftOf(picture->blue_mask);
    for (int y = 0; y < image.height(); ++y) {
        for (int x0 = 0; x0 < image.width(); ++x0) {
            const unsigned long pixel = XGetPixel(picture, x0, y);
            image.setPixel(x0, y,
                           {static_cast<uint8_t>(pixel >> red), static_cast<uint8_t>(pixel >> green),
                            static_cast<uint8_t>(pixel >> blue), 255});
        }
    }
    XDestroyImage(picture);
    return image;
}

void showMessageBox(const std::string& text, const std::string& title) {
    log("%s: %s", title.c_str(), text.c_str());
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) == "offscreen") return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), SDL_GL_GetCurrentWindow());
}

}  // namespace engine
