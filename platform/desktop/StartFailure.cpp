#include "desktop/StartFailure.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string_view>

#include "engine/text/FontFinder.h"

namespace desktop {

namespace {

constexpr char kTitle[] = "Velmora cannot start";

/// The box of our own, for a display whose server has none of the bitmap fonts that the system's box asks for.
class OwnBox {
public:
    static constexpr int kWidth = 520;
    static constexpr int kMargin = 24;
    static constexpr int kFontSize = 17;
    static constexpr SDL_Rect button(int height) { return {kWidth - kMargin - 96, height - kMargin - 40, 96, 40}; }

    bool show(const std::string& title, const std::string& text, std::string& error) {
        const auto file = engine::findFont("");
        if (!file) return fail("no font to write with", error);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(SDL_GetError(), error);
        m_videoStarted = true;
        if (!TTF_WasInit() && TTF_Init() != 0) return fail(TTF_GetError(), error);
        m_font.reset(TTF_OpenFontIndex(file->path.c_str(), kFontSize, file->index));
        if (!m_font) return fail(TTF_GetError(), error);

        const Surface words(TTF_RenderUTF8_Blended_Wrapped(m_font.get(), text.c_str(), kInk, kWidth - 2 * kMargin));
        const Surface ok(TTF_RenderUTF8_Blended(m_font.get(), "OK", kInk));
        if (!words || !ok) return fail(TTF_GetError(), error);
        const int height = words->h + 3 * kMargin + 40;
        m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, height,
                                        SDL_WINDOW_SHOWN));
        if (!m_window) return fail(SDL_GetError(), error);
        m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_SOFTWARE));
        if (!m_renderer) return fail(SDL_GetError(), error);
        const Texture wordsPicture(SDL_CreateTextureFromSurface(m_renderer.get(), words.get()));
        const Texture okPicture(SDL_CreateTextureFromSurface(m_renderer.get(), ok.get()));
        if (!wordsPicture || !okPicture) return fail(SDL_GetError(), error);

        const SDL_Rect okBox = button(height);
        for (bool open = true; open;) {
            draw(wordsPicture.get(), {kMargin, kMargin, words->w, words->h}, okPicture.get(), okBox, ok->w, ok->h);
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, 200) == 0) continue;
            open = !closes(event, okBox);
        }
        return true;
    }

    ~OwnBox() {
        m_renderer.reset();
        m_window.reset();
        m_font.reset();
        if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

private:
    static constexpr SDL_Color kInk{30, 30, 30, 255};

    template <typename T, void (*Free)(T*)>
    struct Deleter {
        void operator()(T* thing) const { Free(thing); }
    };
    using Surface = std::unique_ptr<SDL_Surface, Deleter<SDL_Surface, SDL_FreeSurface>>;
    using Texture = std::unique_ptr<SDL_Texture, Deleter<SDL_Texture, SDL_DestroyTexture>>;

    static bool fail(const char* why, std::string& error) {
        error = why;
        return false;
    }

    static bool closes(const SDL_Event& event, const SDL_Rect& okBox) {
        if (event.type == SDL_QUIT) return true;
        if (event.type == SDL_WINDOWEVENT) return event.window.event == SDL_WINDOWEVENT_CLOSE;
        if (event.type == SDL_KEYDOWN) {
            const SDL_Keycode key = event.key.keysym.sym;
            return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
        }
        if (event.type != SDL_MOUSEBUTTONUP) return false;
        const SDL_Point at{event.button.x, event.button.y};
        return SDL_PointInRect(&at, &okBox) == SDL_TRUE;
    }

    void draw(SDL_Texture* words, const SDL_Rect& wordsBox, SDL_Texture* ok, const SDL_Rect& okBox, int okWidth,
              int okHeight) {
        SDL_Renderer* renderer = m_renderer.get();
        SDL_SetRenderDrawColor(renderer, 244, 240, 230, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, words, nullptr, &wordsBox);
        SDL_SetRenderDrawColor(renderer, 214, 204, 180, 255);
        SDL_RenderFillRect(renderer, &okBox);
        SDL_SetRenderDrawColor(renderer, 120, 100, 60, 255);
        SDL_RenderDrawRect(renderer, &okBox);
        const SDL_Rect label{okBox.x + (okBox.w - okWidth) / 2, okBox.y + (okBox.h - okHeight) / 2, okWidth, okHeight};
        SDL_RenderCopy(renderer, ok, nullptr, &label);
        SDL_RenderPresent(renderer);
    }

    std::unique_ptr<TTF_Font, Deleter<TTF_Font, TTF_CloseFont>> m_font;
    std::unique_ptr<SDL_Window, Deleter<SDL_Window, SDL_DestroyWindow>> m_window;
    std::unique_ptr<SDL_Renderer, Deleter<SDL_Renderer, SDL_DestroyRenderer>> m_renderer;
    bool m_videoStarted = false;
};

/// The system's box first. Its X11 form needs bitmap fonts of the display's server, which many servers lack, and says
/// nothing of it: the box of our own is drawn with the fonts that the game uses.
bool showBox(const std::string& title, const std::string& text, std::string& error) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0) return true;
    const std::string systemError = SDL_GetError();
    if (OwnBox().show(title, text, error)) return true;
    error = systemError + "; " + error;
    return false;
}

MessageBox& box() {
    static MessageBox instance = showBox;
    return instance;
}

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

StartFailure::StartFailure(const std::string& what, std::string advice)
    : std::runtime_error(what), m_advice(std::move(advice)) {}

bool hasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const std::string_view name = driver ? driver : "";
    if (name == "offscreen" || name == "dummy") return false;
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

int tellStartFailure(const StartFailure& failure, std::ostream& errors) {
    errors << "velmora: " << failure.what() << '\n' << failure.advice() << '\n';
    std::string why = "there is no display";
    if (!hasDisplay() || !box()(kTitle, failure.advice(), why))
        errors << "velmora: no window could say so: " << why << '\n';
    return EXIT_FAILURE;
}

void setMessageBox(MessageBox replacement) {
    box() = replacement ? std::move(replacement) : MessageBox(showBox);
}

}  // namespace desktop
