#include "engine/render/GlWindow.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/TextureCompression.h"
#include "engine/render/View.h"

namespace engine {
namespace {

/// The windows open now, oldest first. A new one's context shares its textures and programs with theirs, so that
/// what was made under one window still draws in another, and after the one it was made under has closed.
std::vector<GlWindow*>& openWindows() {
    static std::vector<GlWindow*> windows;
    return windows;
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
    if (!options.headless) window->findBoxCopy();
    return window;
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
    if (offered && std::strstr(offered, "GLX_MESA_copy_sub_buffer")) {
        m_copyBoxes = copy;
        m_display = display();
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
}

void GlWindow::present(const Damage& drawn) {
    if (!verify(m_copyBoxes)) return present();
    for (const PixelBox& box : drawn.boxes()) m_copyBoxes(m_display, m_drawable, box.x, box.y, box.width, box.height);
}

void showMessageBox(const std::string& text, const std::string& title) {
    log("%s: %s", title.c_str(), text.c_str());
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) == "offscreen") return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), SDL_GL_GetCurrentWindow());
}

}  // namespace engine
