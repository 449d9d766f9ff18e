/*
 * Tells the player why a start failed, first on the error stream and then in a box if there is a
 * display. showBox tries SDL's message box and falls back to OwnBox, which shows a picture from
 * paintBox and waits until it is closed. ownBoxPicture gives out that same picture as an image.
 * Errors travel upwards as a false or null result with the reason in `error`, and tellStartFailure
 * prints what is left of them.
 */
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

// Names the freeing function in the type, so a handle needs no deleter passed in. unique_ptr does
// not call it for null.
template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* thing) const { Free(thing); }
};
using Surface = std::unique_ptr<SDL_Surface, Deleter<SDL_Surface, SDL_FreeSurface>>;
using Font = std::unique_ptr<TTF_Font, Deleter<TTF_Font, TTF_CloseFont>>;

constexpr int kBoxWidth = 520;
constexpr int kMargin = 24;
constexpr int kFontSize = 17;
constexpr SDL_Color kInk{30, 30, 30, 255};

// Both the painting and the click test take the button's place from here, so they cannot drift
// apart. It lies in the lower right corner: in a box 200 high it starts at x 400, y 136.
SDL_Rect okButton(int height) {
    return {kBoxWidth - kMargin - 96, height - kMargin - 40, 96, 40};
}

bool fail(const char* why, std::string& error) {
    error = why;
    return false;
}

Surface failed(const char* why, std::string& error) {
    error = why;
    return nullptr;
}

/// The words above an OK button, drawn with the fonts that the game uses; null, with the reason, when they cannot be.
Surface paintBox(const std::string& text, std::string& error) {
    const auto file = engine::findFont("");
    if (!file) return failed("no font to write with", error);
    if (!TTF_WasInit() && TTF_Init() != 0) return failed(TTF_GetError(), error);
    const Font font(TTF_OpenFontIndex(file->path.c_str(), kFontSize, file->index));
    if (!font) return failed(TTF_GetError(), error);
    // Wraps at 520 - 2 * 24 = 472 pixels, which keeps a margin free on both sides.
    const Surface words(TTF_RenderUTF8_Blended_Wrapped(font.get(), text.c_str(), kInk, kBoxWidth - 2 * kMargin));
    const Surface ok(TTF_RenderUTF8_Blended(font.get(), "OK", kInk));
    if (!words || !ok) return failed(TTF_GetError(), error);

    // The three margins lie above the words, between them and the button, and below the button,
    // which is 40 high. Words 100 high make a box of 212.
    const int height = words->h + 3 * kMargin + 40;
    Surface box(SDL_CreateRGBSurfaceWithFormat(0, kBoxWidth, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!box) return failed(SDL_GetError(), error);
    const auto colour = [&](Uint8 r, Uint8 g, Uint8 b) { return SDL_MapRGB(box->format, r, g, b); };
    SDL_FillRect(box.get(), nullptr, colour(244, 240, 230));
    SDL_Rect wordsBox{kMargin, kMargin, words->w, words->h};
    SDL_BlitSurface(words.get(), nullptr, box.get(), &wordsBox);
    const SDL_Rect button = okButton(height);
    // The darker rectangle stays visible as a border one pixel wide around the lighter one that is
    // filled in next.
    SDL_FillRect(box.get(), &button, colour(120, 100, 60));
    const SDL_Rect inside{button.x + 1, button.y + 1, button.w - 2, button.h - 2};
    SDL_FillRect(box.get(), &inside, colour(214, 204, 180));
    SDL_Rect label{button.x + (button.w - ok->w) / 2, button.y + (button.h - ok->h) / 2, ok->w, ok->h};
    SDL_BlitSurface(ok.get(), nullptr, box.get(), &label);
    SDL_SetSurfaceBlendMode(box.get(), SDL_BLENDMODE_NONE);  // it is shown as it is, blending with nothing
    return box;
}

/// The box of our own, for a display whose server has none of the bitmap fonts that the system's box asks for.
class OwnBox {
public:
    bool show(const std::string& title, const std::string& text, std::string& error) {
        // Drawn by the processor, and shown as it is: SDL would otherwise try the display's GL first, which may be
        // what the start failed for.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(SDL_GetError(), error);
        // Set only once the start has succeeded, so that the destructor gives back exactly what
        // was taken. SDL counts the starts of a subsystem, so video that was already running stays
        // up.
        m_videoStarted = true;
        const Surface picture = paintBox(text, error);
        if (!picture) return false;
        m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, picture->w,
                                        picture->h, SDL_WINDOW_SHOWN));
        if (!m_window) return fail(SDL_GetError(), error);

        const SDL_Rect okBox = okButton(picture->h);
        for (bool open = true; open;) {
            // Asked for on each round, because SDL invalidates a window's surface when the window
            // changes size. The wait below ends after 200 ms at the latest, so the box is painted
            // again even when no event comes.
            SDL_Surface* shown = SDL_GetWindowSurface(m_window.get());
            if (!shown || SDL_BlitSurface(picture.get(), nullptr, shown, nullptr) != 0 ||
                SDL_UpdateWindowSurface(m_window.get()) != 0)
                return fail(SDL_GetError(), error);
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, 200) == 0) continue;
            open = !closes(event, okBox);
        }
        return true;
    }

    ~OwnBox() {
        // The window has to go before the video subsystem it belongs to; left to the member's own
        // destructor, it would go after.
        m_window.reset();
        if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

private:
    static bool closes(const SDL_Event& event, const SDL_Rect& okBox) {
        if (event.type == SDL_QUIT) return true;
        if (event.type == SDL_WINDOWEVENT) return event.window.event == SDL_WINDOWEVENT_CLOSE;
        if (event.type == SDL_KEYDOWN) {
            const SDL_Keycode key = event.key.keysym.sym;
            return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
        }
        if (event.type != SDL_MOUSEBUTTONUP) return false;
        // The picture is copied to the window's top left corner without scaling, so a click's
        // position can be compared with the button's place directly.
        const SDL_Point at{event.button.x, event.button.y};
        return SDL_PointInRect(&at, &okBox) == SDL_TRUE;
    }

    std::unique_ptr<SDL_Window, Deleter<SDL_Window, SDL_DestroyWindow>> m_window;
    bool m_videoStarted = false;
};

/// The system's box first. Its X11 form needs bitmap fonts of the display's server, which many servers lack, and says
/// nothing of it: the box of our own is drawn with the fonts that the game uses.
bool showBox(const std::string& title, const std::string& text, std::string& error) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0) return true;
    // Copied right away, since the second attempt calls SDL again and may overwrite the text.
    const std::string systemError = SDL_GetError();
    if (OwnBox().show(title, text, error)) return true;
    error = systemError + "; " + error;
    return false;
}

// Built on first use with the real box, and handed out by reference so that setMessageBox can
// replace what tellStartFailure calls.
MessageBox& box() {
    static MessageBox instance = showBox;
    return instance;
}

// A variable that is set but empty counts as not set.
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
    // These drivers show nothing on a screen, so choosing one settles the answer even where
    // DISPLAY is set.
    if (name == "offscreen" || name == "dummy") return false;
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

int tellStartFailure(const StartFailure& failure, std::ostream& errors) {
    errors << "velmora: " << failure.what() << '\n' << failure.advice() << '\n';
    // This reason stands when the box is not even tried, as the condition stops at a missing
    // display. A box that fails puts its own reason in its place.
    std::string why = "there is no display";
    if (!hasDisplay() || !box()(kTitle, failure.advice(), why))
        errors << "velmora: no window could say so: " << why << '\n';
    return EXIT_FAILURE;
}

engine::Image ownBoxPicture(const std::string& text) {
    std::string error;
    const Surface box = paintBox(text, error);
    if (!box) return {};
    engine::Image picture(box->w, box->h);
    for (int y = 0; y < box->h; ++y) {
        // Rows are `pitch` bytes apart, which can be more than the width times four, so the row is
        // found by bytes. Within it a pixel is one Uint32, because paintBox makes a 32-bit
        // surface.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(box->pixels) + y * box->pitch);
        for (int x = 0; x < box->w; ++x) {
            Uint8 r = 0, g = 0, b = 0;
            SDL_GetRGB(row[x], box->format, &r, &g, &b);
            picture.setPixel(x, y, {r, g, b, 255});
        }
    }
    return picture;
}

void setMessageBox(MessageBox replacement) {
    box() = replacement ? std::move(replacement) : MessageBox(showBox);
}

}  // namespace desktop
