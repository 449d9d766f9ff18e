#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Affine.h"
#include "engine/render/Damage.h"
#include "engine/render/FrameRecord.h"
#include "engine/render/Quad.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class GlTexture;
class Image;
class Texture;

/// How a quad's premultiplied colour meets what is already drawn.
enum class Blend { Normal, Additive };

/// Collects quads and draws them in order, in one GL call for as long as page, program, blend and clip stay the same.
class Renderer {
public:
    static Renderer& instance();
    static int maxTextureSize();
    static bool supportsEtc1();

    // The current matrix takes the space of the node being drawn to that of the target.

    const Affine& matrix() const { return m_matrix; }
    void pushMatrix() { m_matrices.push_back(m_matrix); }
    void popMatrix();
    void multiplyMatrix(const Affine& transform) { m_matrix = m_matrix * transform; }

    /// Draws in the current space. Without a texture the quads show their colours; without a program, the standard.
    void drawQuads(std::span<const Quad> quads, Texture* texture, ShaderProgram* program = nullptr,
                   Blend blend = Blend::Normal);
    void drawQuad(const Quad& quad, Texture* texture, ShaderProgram* program = nullptr, Blend blend = Blend::Normal) {
        drawQuads({&quad, 1}, texture, program, blend);
    }
    void fillRect(const Rect& rect, const Color4& color);
    /// Hands the collected quads to GL.
    void flush();

    // Clips nest: what is drawn must lie within all of them.

    /// Clips to a rectangle of the current space, however that is scaled or turned, until `popClip`.
    void pushClip(const Rect& rect);
    /// What is drawn between these two calls is not shown, but becomes the shape to clip to until `popClip`.
    /// Its pixels count where their alpha exceeds the threshold.
    void beginMask(float alphaThreshold = 0);
    void endMask();
    void popClip();
    /// One plain scissor in world points. It replaces the previous one, and leaves pushed clips in force.
    void setScissor(const Rect& rect);
    void disableScissor();
    /// The box, in the current space, around the part of the target that the scissors and the frame's box leave
    /// open: a quad that does not meet it shows nothing. Masks are not counted.
    Rect visibleArea() const;
    /// While culling is on, a node leaves out each child whose reach lies outside the visible area, so that a long
    /// list costs what its part in sight costs. Scroll views turn it on for their content. It nests.
    void beginCulling() { ++m_culling; }
    void endCulling() { --m_culling; }
    /// The visible area while culling is on and a target is drawn; none otherwise.
    std::optional<Rect> cullingArea() const;

    // Targets

    /// Starts a frame of the window, cleared to black. With `only`, a box of the window's pixels, nothing is drawn
    /// or cleared beyond it. `framebuffer` may hold a picture of the window's size, drawn as the window is.
    void beginFrame(const std::optional<PixelBox>& only = std::nullopt, unsigned framebuffer = 0);
    /// Starts a frame of the window that is only noted down, piece by piece, for `endSketch` to compare; GL is left
    /// alone. Drawing into textures within it is noted as a change to them.
    void beginSketch();
    /// Ends the sketch, and returns where a frame drawn now would look different from the one drawn after the last
    /// sketch: where pieces appeared, vanished or changed, or show texels that have changed since.
    Damage endSketch();
    /// The pieces of the last sketch.
    size_t sketchedPieces() const { return m_lastRecord.pieceCount(); }
    /// Draws into a texture, one pixel per point, with a fresh matrix and no clips, until `endTarget`.
    void beginTarget(unsigned framebuffer, const Size& size, unsigned texture);
    /// Ends a frame or a texture.
    void endTarget();
    void clear(const Color4& color);
    /// What the current target holds, top row first.
    Image readPixels();
    /// The GL draw calls since the frame began.
    int drawCallCount() const { return m_drawCallCount; }
    /// The quads that those calls drew.
    int quadCount() const { return m_quadCount; }

private:
    struct Clip {
        std::optional<Rect> scissor;
        int maskDepth = 0;
    };
    struct Target {
        unsigned framebuffer = 0;
        Rect viewport;
        Size size;
        std::optional<Rect> scissor;
        size_t firstClip = 0;
        /// A frame of the window, upright, rather than a texture, which is drawn upside down.
        bool window = false;
        /// The texture drawn into.
        unsigned texture = 0;
        /// For a frame drawn in part: the box of pixels it is drawn within.
        std::optional<PixelBox> only;
    };
    /// What GL would hold while a sketch is drawn, so that each piece is noted with what decides its pixels.
    struct SketchState {
        std::optional<PixelBox> scissor;
        uint32_t stencilBits = 0;
        uint32_t maskBit = 0;
    };

    void pushTarget(const Target& target);
    void bindTarget();
    void applyClip();
    Clip currentClip() const;
    void startBatch(const std::shared_ptr<GlTexture>& texture, ShaderProgram* program, Blend blend);
    void drawBatch();
    void noteBatch();
    void noteStep(const PixelBox& reach);
    bool recording() const;
    PixelBox reachOf(const Quad& quad) const;
    /// The pixels of the target that the corners of a placed quad can reach.
    static PixelBox cornersReach(const Quad& quad, const Target& target);
    template <class T>
    void note(const T& value);

    Affine m_matrix;
    std::vector<Affine> m_matrices;
    std::vector<Target> m_targets;
    std::vector<Clip> m_clips;
    float m_projection[16] = {};

    std::vector<Quad> m_batch;
    std::vector<uint16_t> m_indices;
    std::shared_ptr<GlTexture> m_batchTexture;
    Ref<ShaderProgram> m_batchProgram;
    Blend m_batchBlend = Blend::Normal;

    Ref<ShaderProgram> m_maskProgram;
    bool m_drawingMask = false;
    int m_drawCallCount = 0;
    int m_culling = 0;
    int m_quadCount = 0;

    bool m_sketching = false;
    SketchState m_sketchState;
    PixelBox m_surface;
    std::vector<std::byte> m_state;
    FrameRecord m_record;
    FrameRecord m_lastRecord;
};

}  // namespace engine
