#include "engine/render/GlWindow.h"

#include <SDL.h>
#include <dlfcn.h>

#include <bit>
#include <cstring>
#include <map>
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
    decltype(&glXQueryDrawable) queryDrawable = nullptr;
    decltype(&eglGetError) eglError = nullptr;

    static const XLibrary& get() {
        static const XLibrary library = find();
        return library;
    }
    bool usable() const { return setErrorHandler && errorText && sync && attributes && image; }

private:
    static XLibrary find() {
        XLibrary found;
        if (void* x = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD)) {
            found.setErrorHandler = reinterpret_cast<decltype(found.setErrorHandler)>(dlsym(x, "XSetErrorHandler"));
            found.errorText = reinterpret_cast<decltype(found.errorText)>(dlsym(x, "XGetErrorText"));
            found.sync = reinterpret_cast<decltype(found.sync)>(dlsym(x, "XSync"));
            found.attributes = reinterpret_cast<decltype(found.attributes)>(dlsym(x, "XGetWindowAttributes"));
            found.image = reinterpret_cast<decltype(found.image)>(dlsym(x, "XGetImage"));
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

/// The first request that each display of a window refused, as logged.
std::map<const Display*, std::string>& refusals() {
    static std::map<const Display*, std::string> displays;
    return displays;
}

XErrorHandler& displacedHandler() {
    static XErrorHandler handler = nullptr;
    return handler;
}

/// The X library's own handler ends the process on any error. The display of a window may refuse what presenting
/// asks, a box that it takes to be out of bounds for one: that is logged once, and the window shows whole frames.
int onDisplayError(Display* display, XErrorEvent* error) {
    const auto known = refusals().find(display);
    if (known == refusals().end()) return displacedHandler() ? displacedHandler()(display, error) : 0;
    if (!known->second.empty()) return 0;
    char text[160] = "";
    XLibrary::get().errorText(display, error->error_code, text, sizeof text);
    known->second = std::string(text) + " (request " + std::to_string(error->request_code) + "." +
                    std::to_string(error->minor_code) + ", value " + std::to_string(error->resourceid) + ")";
    log("The display refused a request of the window: %s. Frames are shown whole from now on.", known->second.c_str());
    return 0;
}

/// The shift of the lowest bit of an 8-bit channel in a pixel.
int shiftOf(unsigned long mask) {
    return mask ? std::countr_zero(mask) : 0;
}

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
    window->m_window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->m_window) return fail("cannot open an OpenGL ES 2 window");
    window->m_context = SDL_GL_CreateContext(window->m_window);
    if (!window->m_context) return fail("cannot start OpenGL ES 2");
    openWindows().push_back(window.get());

    View::instance().setFrameSize(window->drawableSize());
    if (!options.headless) {
        window->watchDisplay();
        window->findBoxCopy();
    }
    return window;
}

/// Takes the errors of the window's X display, if it is on one.
void GlWindow::watchDisplay() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(m_window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    const XLibrary& x = XLibrary::get();
    if (!x.usable()) return;
    m_display = info.info.x11.display;
    m_xWindow = info.info.x11.window;
    if (refusals().empty()) {
        const XErrorHandler displaced = x.setErrorHandler(onDisplayError);
        if (displaced != onDisplayError) displacedHandler() = displaced;
    }
    refusals().try_emplace(static_cast<Display*>(m_display));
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
    SDL_GL_SwapWindow(m_window);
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
    const XLibrary& x = XLibrary::get();
    if (!x.queryDrawable || !refusal().empty()) return;
    unsigned width = 0;
    unsigned height = 0;
    const auto display = static_cast<Display*>(m_display);
    x.queryDrawable(display, m_drawable, GLX_WIDTH, &width);
    x.queryDrawable(display, m_drawable, GLX_HEIGHT, &height);
    if (PixelBox{0, 0, static_cast<int>(width), static_cast<int>(height)} == window) m_confirmed = window;
}

bool GlWindow::prepareFrame() {
    const Size size = drawableSize();
    const PixelBox window{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)};
    m_copying = false;
    // The back buffer keeps its old size until a swap, and a frame drawn into it would show out of place: after a
    // change of size it is swapped before the frame is drawn, which shows the last picture once more.
    if (m_display && std::exchange(m_swappedFor, window) != window) {
        SDL_GL_SwapWindow(m_window);
        return false;
    }
    m_copying = m_copyBoxes && refusal().empty() && m_confirmed == window;
    return m_copying;
}

void GlWindow::present(const Damage& drawn) {
    if (!verify(std::exchange(m_copying, false))) return present();
    // Copied boxes are turned into the drawable's rows by its own height, which is the one confirmed.
    const Damage onTheDrawable = drawn.within(*m_confirmed);
    for (const PixelBox& box : onTheDrawable.boxes()) {
        m_copyBoxes(m_display, m_drawable, box.x, box.y, box.width, box.height);
    }
}

const std::string& GlWindow::refusal() const {
    static const std::string none;
    const auto found = refusals().find(static_cast<const Display*>(m_display));
    return found == refusals().end() ? none : found->second;
}

Image GlWindow::shown() const {
    const XLibrary& x = XLibrary::get();
    if (!m_display || !x.usable()) return {};
    const auto display = static_cast<Display*>(m_display);
    x.sync(display, False);
    XWindowAttributes attributes;
    if (!x.attributes(display, m_xWindow, &attributes) || attributes.map_state != IsViewable) return {};
    XImage* picture = x.image(display, m_xWindow, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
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
