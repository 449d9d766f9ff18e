// Three full-screen layers under 300 sprites, drawn by the engine and by two yardsticks.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "bench/Stage.h"
#include "engine/scene/Sprite.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kLayerCount = 3;
constexpr int kSpriteCount = 300;
constexpr int kSpriteSide = 64;
constexpr int kMixedPictureCount = 16;

/// What every contestant draws.
struct Workload {
    // One rectangle to draw: an index into `pictures` and its place, measured from the lower left
    // corner of the window.
    struct Item {
        size_t picture;
        Rect place;
    };

    /// The sprites take turns among that many pictures.
    explicit Workload(int spritePictures) {
        for (size_t i = 0; i < kLayerCount; ++i) {
            pictures.push_back(pattern(Stage::kWidth, Stage::kHeight));
            items.push_back({i, {0, 0, Stage::kWidth, Stage::kHeight}});
        }
        for (int i = 0; i < spritePictures; ++i) pictures.push_back(pattern(kSpriteSide, kSpriteSide));
        // The default seed gives each contestant the same places. A corner lies at most 575 across
        // and 895 up, so a sprite of 64 stays wholly inside the window.
        std::minstd_rand random;
        for (size_t i = 0; i < kSpriteCount; ++i) {
            const Point corner{random() % (Stage::kWidth - kSpriteSide), random() % (Stage::kHeight - kSpriteSide)};
            // `spritePictures` is a divisor here and must be at least 1. With 16 of them, sprite
            // 17 shows picture 3 + 17 % 16 = 4.
            items.push_back({kLayerCount + i % spritePictures, {corner, {kSpriteSide, kSpriteSide}}});
        }
    }

    // The shade comes from the number of pictures so far, so each must be appended before the next
    // is made. The last of 19 gets 18 * 13 = 234, which still fits a byte, so no two share a
    // shade. With an alpha of 200, what lies beneath shows through and has to be drawn too.
    Image pattern(int width, int height) const {
        Image image(width, height);
        const auto shade = static_cast<uint8_t>(pictures.size() * 13);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                image.setPixel(x, y, premultiplied({static_cast<uint8_t>(x), static_cast<uint8_t>(y), shade, 200}));
            }
        }
        return image;
    }

    std::vector<Image> pictures;
    std::vector<Item> items;
};

// Sprites are created by file name, so the pictures are all written to the stage's folder before
// the first sprite asks for one. Children are added in item order, layers first. None of this
// setup is timed.
void drawWithEngine(benchmark::State& state, int spritePictures) {
    const Stage stage;
    const Workload work(spritePictures);
    const auto fileOf = [](size_t picture) { return std::to_string(picture) + ".png"; };
    for (size_t i = 0; i < work.pictures.size(); ++i) stage.writeImage(fileOf(i), work.pictures[i]);
    for (const Workload::Item& item : work.items) {
        Sprite* sprite = Sprite::create(fileOf(item.picture));
        sprite->setPosition(item.place.center());
        stage.scene()->addChild(sprite);
    }
    Stage::measureFrames(state);
}

// OpenGL ES 2 samples a texture whose sides are not powers of two, such as a 640 × 960 layer, only
// with clamped edges and a filter without mipmaps. The default minifying filter wants mipmaps, so
// these settings cannot be left out.
GLuint uploadTexture(const Image& image) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    return name;
}

/// Plain GL with ready-made vertices and one draw per texture. Only the shader is the engine's.
void drawByHand(benchmark::State& state, int spritePictures) {
    const Stage stage;
    const Workload work(spritePictures);
    std::vector<GLuint> textures;
    for (const Image& picture : work.pictures) textures.push_back(uploadTexture(picture));
    // One list per texture, drawn in index order with the layers first: 4 draws a frame with one
    // sprite picture, 19 with 16. Where sprites of different pictures overlap, the higher index
    // ends on top, whatever the item order.
    std::vector<std::vector<Vertex>> triangles(textures.size());
    for (const Workload::Item& item : work.items) {
        Quad q;
        q.setRect(item.place);
        q.setTextureRect({0, 0, 1, 1}, {1, 1});
        auto& list = triangles[item.picture];
        list.insert(list.end(), {q.bottomLeft, q.bottomRight, q.topLeft, q.topLeft, q.bottomRight, q.topRight});
    }

    // Written column by column. It maps 0 to 640 across and 0 to 960 up onto -1 to 1, so x = 320
    // gives 320 * 2 / 640 - 1 = 0.
    constexpr float kProjection[] = {
        2.0f / Stage::kWidth, 0, 0, 0, 0, 2.0f / Stage::kHeight, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    ShaderProgram::standard()->use(kProjection);
    glViewport(0, 0, Stage::kWidth, Stage::kHeight);
    glClearColor(0, 0, 0, 1);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const GLuint attribute : {ShaderProgram::kPosition, ShaderProgram::kColor, ShaderProgram::kTexCoord}) {
        glEnableVertexAttribArray(attribute);
    }
    measureWarm(state, [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        for (size_t i = 0; i < textures.size(); ++i) {
            // `front` needs a filled list, and 300 sprites reach each of at most 16 pictures. The
            // pointers lead into main memory, which works only while no buffer is bound to
            // `GL_ARRAY_BUFFER`.
            const Vertex& first = triangles[i].front();
            glBindTexture(GL_TEXTURE_2D, textures[i]);
            glVertexAttribPointer(ShaderProgram::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.x);
            glVertexAttribPointer(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
            glVertexAttribPointer(ShaderProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.u);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles[i].size()));
        }
        // Without this wait the loop would time little more than the issuing of commands.
        glFinish();
    });
    glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
}

/// Where a picture lies for SDL: the layers have textures of their own, the sprites share one packed texture.
struct SdlPicture {
    SDL_Texture* texture = nullptr;
    SDL_Rect from;
};

SDL_Texture* createSdlTexture(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    // The pictures are premultiplied, as the engine's are.
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // With SDL's usual blending the colours would be multiplied by alpha a second time, so a
    // refused mode counts as no texture.
    if (!texture || SDL_SetTextureBlendMode(texture, premultiplied) != 0) return nullptr;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// Packs the sprite pictures into a nearly square grid: 16 of them take 4 columns and 4 rows, 256 ×
// 256 in all. Picture 8 is sprite 5, which lands in column 1 and row 1, at 64, 64. A texture that
// could not be made stays null for `measureSdl` to find.
std::vector<SdlPicture> uploadForSdl(SDL_Renderer* renderer, const Workload& work) {
    const int spritePictures = static_cast<int>(work.pictures.size()) - kLayerCount;
    const int columns = static_cast<int>(std::ceil(std::sqrt(spritePictures)));
    const int rows = (spritePictures + columns - 1) / columns;
    SDL_Texture* packed = createSdlTexture(renderer, columns * kSpriteSide, rows * kSpriteSide);
    std::vector<SdlPicture> pictures;  // the textures are freed with the renderer
    for (size_t i = 0; i < work.pictures.size(); ++i) {
        const Image& picture = work.pictures[i];
        const int sprite = static_cast<int>(i) - kLayerCount;
        const SdlPicture place = sprite < 0 ? SdlPicture{createSdlTexture(renderer, picture.width(), picture.height()),
                                                         {0, 0, picture.width(), picture.height()}}
                                            : SdlPicture{packed,
                                                         {sprite % columns * kSpriteSide,
                                                          sprite / columns * kSpriteSide, kSpriteSide, kSpriteSide}};
        SDL_UpdateTexture(place.texture, &place.from, picture.data(), picture.width() * Image::kBytesPerPixel);
        pictures.push_back(place);
    }
    return pictures;
}

void measureSdl(benchmark::State& state, SDL_Renderer* renderer, const Workload& work) {
    const std::vector<SdlPicture> pictures = uploadForSdl(renderer, work);
    if (std::ranges::any_of(pictures, [](const SdlPicture& picture) { return !picture.texture; }))
        return state.SkipWithError(SDL_GetError());
    measureWarm(state, [&] {
        SDL_RenderClear(renderer);
        for (const auto& [picture, place] : work.items) {
            // SDL counts y down from the top, so a place whose upper edge is at 164 starts at 960
            // - 164 = 796.
            const SDL_FRect to{place.minX(), Stage::kHeight - place.maxY(), place.size.width, place.size.height};
            SDL_RenderCopyF(renderer, pictures[picture].texture, &pictures[picture].from, &to);
        }
        // Batched copies wait in SDL's queue until a flush, so `glFinish` alone could miss part of
        // the frame.
        SDL_RenderFlush(renderer);
        glFinish();
    });
}

/// SDL's own batching renderer, on the same driver, in a window of its own.
void drawWithSdl(benchmark::State& state, int spritePictures) {
    const Stage stage;
    // Creating the renderer makes another context current. The engine's is put back at the end,
    // before `stage` is destroyed and before later benchmarks draw in the window they share.
    SDL_Window* const engineWindow = SDL_GL_GetCurrentWindow();
    const SDL_GLContext engineContext = SDL_GL_GetCurrentContext();

    // SDL reads these hints when it creates the renderer, so they have to be set first.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Window* window = SDL_CreateWindow("", 0, 0, Stage::kWidth, Stage::kHeight, SDL_WINDOW_OPENGL);
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
        measureSdl(state, renderer, Workload(spritePictures));
        SDL_DestroyRenderer(renderer);
    } else {
        state.SkipWithError(SDL_GetError());
    }
    SDL_DestroyWindow(window);
    SDL_GL_MakeCurrent(engineWindow, engineContext);
}

BENCHMARK_CAPTURE(drawWithEngine, , 1)->Name("Sprites/Engine")->Apply(byWallClock);
BENCHMARK_CAPTURE(drawByHand, , 1)->Name("Sprites/HandBatched")->Apply(byWallClock);
BENCHMARK_CAPTURE(drawWithEngine, , kMixedPictureCount)->Name("MixedSprites/Engine")->Apply(byWallClock);
BENCHMARK_CAPTURE(drawByHand, , kMixedPictureCount)->Name("MixedSprites/HandBatched")->Apply(byWallClock);
BENCHMARK_CAPTURE(drawWithSdl, , kMixedPictureCount)->Name("MixedSprites/SdlRenderer")->Apply(byWallClock);

}  // namespace
}  // namespace bench
