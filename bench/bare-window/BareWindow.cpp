/// A window opened as the game opens its own, which only clears itself sixty times a second: the floor from which the
/// game's memory is measured. It runs until it is closed or sent SIGTERM.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "engine/render/GlWindow.h"

int main() {
    std::string error;
    // The same title, size and context as the game's window.
    const auto window = engine::GlWindow::open({.title = "Velmora"}, error);
    if (!window) {
        std::cerr << "velmora-bare-window: " << error << '\n';
        return EXIT_FAILURE;
    }

    constexpr auto kFrame = std::chrono::microseconds(1'000'000 / 60);
    for (auto next = std::chrono::steady_clock::now();; next += kFrame) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return EXIT_SUCCESS;  // SDL reports SIGTERM and SIGINT so too
        }
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        window->present();
        std::this_thread::sleep_until(next);
    }
}
