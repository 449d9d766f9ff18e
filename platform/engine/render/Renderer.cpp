/*
 * Gathers quads, already transformed to the target's points, into a batch, and hands the batch to
 * GL or to a record when something that it depends on changes. The same drawing code can run
 * twice: between `beginSketch` and `endSketch` the pieces are only noted and compared with the
 * last sketch, which yields the damage, and after `beginFrame` they are drawn, if wished only
 * within one box. Targets, clips and matrices are stacks, and each target starts with an identity
 * matrix and none of the outer clips. Whatever changes the clip, the mask or the target has to
 * flush first, since a waiting batch is drawn in the state that holds at the flush.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <type_traits>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/render/GlTexture.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"

namespace engine {
namespace {

// With four corners to a quad, the highest index of a full batch is 4 * 4095 + 3 = 16383, which
// fits the 16-bit indices.
constexpr size_t kQuadsPerBatch = 4096;
constexpr int kIndicesPerQuad = 6;
/// Each nested mask takes one bit of the stencil.
constexpr int kStencilBits = 8;
/// Depth never hides anything: the range only has to hold whatever a tile layer asks for.
constexpr float kDepthRange = 1e6f;

/// What a sketch notes first in the state of each piece.
enum class Step : uint8_t { Draw, Mask, Clear };
/// A piece may touch this many pixels beyond the box of its corners, as pixels are whole.
constexpr int kReachSlack = 1;

/// What untextured quads are drawn with. It lies on a shared page, so that they do not break a batch.
struct WhiteTexture : Texture {
    WhiteTexture() : Texture(whitePixel()) {}

    static Image whitePixel() {
        Image image(1, 1);
        image.setPixel(0, 0, {255, 255, 255, 255});
        return image;
    }
};

/// Whether a quad samples beyond its picture, where a shared page holds other pictures.
bool overreaches(const Quad& quad) {
    constexpr float kSlack = 1e-4f;
    const auto outside = [](const Vertex& v) {
        return std::min(v.u, v.v) < -kSlack || std::max(v.u, v.v) > 1 + kSlack;
    };
    // Two opposite corners are enough for texture corners set by `Quad::setTextureRect`: they hold
    // both extremes of `u` and `v`, flipped or not. The slack forgives rounding, so 1.00005 still
    // counts as inside.
    return outside(quad.bottomLeft) || outside(quad.topRight);
}

// Maps the picture's own 0 to 1 onto its part of the storage. A picture 256 pixels wide at 512 on
// a page of 2048 has offset 0.25 and scale 0.125, so its middle, 0.5, becomes 0.3125.
Vertex place(const Vertex& vertex, const Affine& matrix, const Texture::Placement& placement) {
    const Point point = matrix.apply(Point{vertex.x, vertex.y});
    return {point.x,
            point.y,
            vertex.z,
            vertex.color,
            placement.offsetU + vertex.u * placement.scaleU,
            placement.offsetV + vertex.v * placement.scaleV};
}

Affine toPixels(const Rect& viewport, const Size& size) {
    return {
        viewport.size.width / size.width, 0, 0, viewport.size.height / size.height, viewport.minX(), viewport.minY()};
}

/// A scissor of the target's points as GL's box of pixels.
PixelBox inPixels(const Rect& scissor, bool texture, const Rect& viewport, const Size& size) {
    Rect box = scissor.intersection({{}, size});
    // Texture targets are drawn upside down, so the box is mirrored to match: in a height of 100,
    // a box from 10 to 30 becomes one from 70 to 90.
    if (texture) box.origin.y = size.height - box.maxY();
    box = toPixels(viewport, size).apply(box);
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    // The edges are rounded and the size is taken from them, so that neighbouring boxes meet
    // without a gap or an overlap: 0 to 10.4 and 10.4 to 20.8 become widths of 10 and 11.
    return {whole(box.minX()), whole(box.minY()), whole(box.maxX()) - whole(box.minX()),
            whole(box.maxY()) - whole(box.minY())};
}

/// The pixels that a box of points can reach, whatever the rounding.
PixelBox reachOf(const Rect& pixels) {
    // Rounds outwards and then adds the slack: 10.2 to 19.5 gives a left of 9 and a width of 12.
    const int left = static_cast<int>(std::floor(pixels.minX())) - kReachSlack;
    const int bottom = static_cast<int>(std::floor(pixels.minY())) - kReachSlack;
    return {left, bottom, static_cast<int>(std::ceil(pixels.maxX())) + kReachSlack - left,
            static_cast<int>(std::ceil(pixels.maxY())) + kReachSlack - bottom};
}

void scissorTo(const std::optional<PixelBox>& box) {
    (box ? glEnable : glDisable)(GL_SCISSOR_TEST);
    // GL rejects a negative size and would keep the former box, so an empty intersection is passed
    // as zero, which lets nothing through.
    if (box) glScissor(box->x, box->y, std::max(box->width, 0), std::max(box->height, 0));
}

// The bits of all masks down to this depth: 0 for none, 7 for three, and 255 from eight on.
GLuint stencilBits(int maskDepth) {
    return (1u << std::min(maskDepth, kStencilBits)) - 1;
}

}  // namespace

Renderer& Renderer::instance() {
    return immortal<Renderer>();
}

int Renderer::maxTextureSize() {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

bool Renderer::supportsEtc1() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_OES_compressed_ETC1_RGB8_texture");
}

void Renderer::popMatrix() {
    if (!verify(!m_matrices.empty())) return;
    m_matrix = m_matrices.back();
    m_matrices.pop_back();
}

void Renderer::drawQuads(std::span<const Quad> quads, Texture* texture, ShaderProgram* program, Blend blend) {
    if (m_targets.empty() || quads.empty()) return;
    if (!texture) texture = &immortal<WhiteTexture>();
    if (!program) program = ShaderProgram::standard();
    // While a mask is drawn its own program replaces the caller's, since only the stencil is to be
    // written.
    if (m_drawingMask) program = m_maskProgram;

    const Texture::Placement& placement = texture->placement();
    if (texture->isOnSharedPage() && std::any_of(quads.begin(), quads.end(), overreaches)) texture->leaveSharedPage();
    const Target& target = m_targets.back();
    for (const Quad& quad : quads) {
        // The corners are transformed here and not in GL, so a change of matrix between two calls
        // does not break the batch.
        const Quad placed{place(quad.bottomLeft, m_matrix, placement), place(quad.bottomRight, m_matrix, placement),
                          place(quad.topLeft, m_matrix, placement), place(quad.topRight, m_matrix, placement)};
        // A frame drawn in part leaves out what cannot reach its box, which spares GL the shading of its corners.
        if (target.only && !cornersReach(placed, target).meets(*target.only)) continue;
        // The storage is compared, not the texture, so different pictures on one page stay in one
        // batch. A full batch is closed too: 5000 quads alike go out as 4096 and 904.
        if (m_batch.empty() || m_batch.size() == kQuadsPerBatch || placement.storage != m_batchTexture ||
            program != m_batchProgram.get() || blend != m_batchBlend) {
            startBatch(placement.storage, program, blend);
        }
        m_batch.push_back(placed);
    }
}

void Renderer::fillRect(const Rect& rect, const Color4& color) {
    // A premultiplied colour of alpha 0 adds nothing under either blend. Within a mask the quad
    // still goes through, for the mask's program to judge its alpha.
    if (color.a == 0 && !m_drawingMask) return;
    Quad quad;
    quad.setRect(rect);
    quad.setColor(color);
    drawQuad(quad, nullptr);
}

void Renderer::startBatch(const std::shared_ptr<GlTexture>& texture, ShaderProgram* program, Blend blend) {
    // The waiting quads must go out before the three fields below change, since they are drawn
    // with them.
    flush();
    m_batchTexture = texture;
    m_batchProgram = program;
    m_batchBlend = blend;
}

// The waiting batch holds its texture and program until this point, and lets go of them
// afterwards, so that an empty batch keeps no page alive.
void Renderer::flush() {
    if (m_batch.empty()) return;
    (m_sketching ? noteBatch() : drawBatch());
    m_batch.clear();
    m_batchTexture.reset();
    m_batchProgram.reset();
}

void Renderer::drawBatch() {
    // The indices are the same for every batch, so they are only ever extended, up to the largest
    // batch seen. Two triangles share the diagonal from bottom right to top left: quad 1 gets 4,
    // 5, 6, 6, 5, 7.
    for (size_t quad = m_indices.size() / kIndicesPerQuad; quad < m_batch.size(); ++quad) {
        for (const int corner : {0, 1, 2, 2, 1, 3}) m_indices.push_back(static_cast<uint16_t>(4 * quad + corner));
    }
    // When the program cannot be used the batch is dropped, and the counts leave it out.
    if (!m_batchProgram->use(m_projection)) return;
    // GL reads the corners straight from the batch's memory during `glDrawElements`, so `flush`
    // may clear it right after. The stride of one vertex runs on across quads because a quad is
    // nothing but four vertices in a row.
    const Vertex& first = m_batch.front().bottomLeft;
    glVertexAttribPointer(ShaderProgram::kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
    glVertexAttribPointer(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glVertexAttribPointer(ShaderProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
    glBindTexture(GL_TEXTURE_2D, m_batchTexture->name());
    // The colours are already multiplied by alpha, so the source is taken whole in both blends.
    glBlendFunc(GL_ONE, m_batchBlend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_batch.size() * kIndicesPerQuad), GL_UNSIGNED_SHORT,
                   m_indices.data());
    ++m_drawCallCount;
    m_quadCount += static_cast<int>(m_batch.size());
}

template <class T>
void Renderer::note(const T& value) {
    // Copying the bytes of a type that owns memory, such as a string, would note its pointer and
    // not its content. That is why `noteBatch` copies the names of uniforms by character.
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const std::byte*>(&value);
    m_state.insert(m_state.end(), bytes, bytes + sizeof value);
}

/// Only the window's frame is noted piece by piece: what is drawn into a texture within it shows through the
/// pieces that show the texture.
bool Renderer::recording() const {
    return m_sketching && m_targets.size() == 1;
}

/// A piece of a batch is known by everything that decides its pixels: the page, the program and its settings, the
/// blend, the clip and stencil, and its corners as placed.
void Renderer::noteBatch() {
    if (!recording()) return;
    m_state.clear();
    note(Step::Draw);
    note(m_batchProgram->serial());
    for (const auto& [name, value] : m_batchProgram->uniforms()) {
        // The closing zero is noted with the name, so that names of different lengths stay apart
        // from the values that follow.
        m_state.insert(m_state.end(), reinterpret_cast<const std::byte*>(name.data()),
                       reinterpret_cast<const std::byte*>(name.data() + name.size() + 1));
        note(value);
    }
    note(m_batchBlend);
    note(m_targets.back().viewport);
    // No scissor is noted as a box of -1s, so that the fields after it keep their places in the
    // state.
    note(m_sketchState.scissor.value_or(PixelBox{-1, -1, -1, -1}));
    note(m_sketchState.stencilBits);
    note(m_sketchState.maskBit);
    m_record.setState(m_state, m_batchTexture->name());
    for (const Quad& quad : m_batch) m_record.addQuad(quad, reachOf(quad));
}

PixelBox Renderer::cornersReach(const Quad& quad, const Target& target) {
    // All four corners are compared, since under a rotation any of them can be the outermost. The
    // box is not mirrored as in `inPixels`, because this is asked only of window targets: texture
    // targets have no `only`, and their quads are not recorded.
    const auto [minX, maxX] = std::minmax({quad.bottomLeft.x, quad.bottomRight.x, quad.topLeft.x, quad.topRight.x});
    const auto [minY, maxY] = std::minmax({quad.bottomLeft.y, quad.bottomRight.y, quad.topLeft.y, quad.topRight.y});
    return engine::reachOf(toPixels(target.viewport, target.size).apply(Rect{minX, minY, maxX - minX, maxY - minY}));
}

PixelBox Renderer::reachOf(const Quad& quad) const {
    const Target& target = m_targets.back();
    PixelBox reach = cornersReach(quad, target).intersection(engine::reachOf(target.viewport));
    if (m_sketchState.scissor && !m_sketchState.maskBit) reach = reach.intersection(*m_sketchState.scissor);
    return reach;
}

/// A step that touches the whole of `reach` whatever was drawn before, in the state noted so far.
void Renderer::noteStep(const PixelBox& reach) {
    if (!recording()) return;
    m_record.setState(m_state, 0);
    m_record.addStep(reach);
}

Renderer::Clip Renderer::currentClip() const {
    // Clips below `firstClip` were pushed for an outer target and do not hold here. With two clips
    // open on the window, a texture begun then starts unclipped, and only a third clip counts for
    // it.
    return !m_targets.empty() && m_clips.size() > m_targets.back().firstClip ? m_clips.back() : Clip{};
}

void Renderer::pushClip(const Rect& rect) {
    // A scissor can only be an upright box, so a turned rectangle is drawn into the stencil as a
    // mask. Either way one entry is pushed, and one `popClip` undoes it.
    if (!m_matrix.isUpright()) {
        beginMask();
        fillRect(rect, {255, 255, 255, 255});
        endMask();
        return;
    }
    flush();
    Clip clip = currentClip();
    const Rect box = m_matrix.apply(rect);
    // Each entry holds the intersection with all the clips around it, so popping it brings back
    // the outer clip with nothing to compute.
    clip.scissor = clip.scissor ? clip.scissor->intersection(box) : box;
    m_clips.push_back(clip);
    applyClip();
}

// Between this and `endMask`, what is drawn shapes the mask and shows no colour. The mask then
// limits drawing until `popClip`. A target must be open.
void Renderer::beginMask(float alphaThreshold) {
    flush();
    Clip clip = currentClip();
    verify(++clip.maskDepth <= kStencilBits);
    m_clips.push_back(clip);
    if (!m_maskProgram) m_maskProgram = ShaderProgram::createAlphaTest(alphaThreshold);
    // One program serves every mask, so the threshold is set each time and not only when it is
    // created.
    m_maskProgram->setUniform(ShaderProgram::kAlphaThreshold, alphaThreshold);
    m_drawingMask = true;

    // The bit that this depth adds: at depth 2 it is 3 without 1, so 2.
    const GLuint bit = stencilBits(clip.maskDepth) & ~stencilBits(clip.maskDepth - 1);
    if (m_sketching) {
        // The stencil's bit is cleared everywhere.
        m_sketchState = {std::nullopt, 0, bit};
        m_state.clear();
        note(Step::Mask);
        note(bit);
        note(m_surface);
        return noteStep(m_surface);
    }
    // Beyond the frame's box the stencil is never read.
    scissorTo(m_targets.back().only);
    glEnable(GL_STENCIL_TEST);
    // The write mask limits the clear as well as the drawing to this mask's bit, so it must come
    // before `glClear`, or the bits of the enclosing masks would be lost.
    glStencilMask(bit);
    glClear(GL_STENCIL_BUFFER_BIT);
    // Each fragment that the mask's program lets through sets the bit, whatever the stencil held.
    glStencilFunc(GL_ALWAYS, static_cast<GLint>(bit), bit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
}

void Renderer::endMask() {
    // The last quads of the mask must go out while colour is still off and the mask's program is
    // still in force.
    flush();
    m_drawingMask = false;
    if (m_sketching) {
        m_sketchState.maskBit = 0;
    } else {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    applyClip();
}

void Renderer::popClip() {
    if (!verify(!m_clips.empty())) return;
    flush();
    // The mask's bit stays in the stencil, but the test no longer looks at it, and `beginMask`
    // clears it before it is used again.
    m_clips.pop_back();
    applyClip();
}

void Renderer::setScissor(const Rect& rect) {
    if (m_targets.empty()) return;
    flush();
    // This scissor belongs to the target and is in its points, untouched by the matrix. It works
    // beside the stack of clips, and `applyClip` intersects the two.
    m_targets.back().scissor = rect;
    applyClip();
}

void Renderer::disableScissor() {
    if (m_targets.empty()) return;
    flush();
    m_targets.back().scissor.reset();
    applyClip();
}

// Narrows the target step by step in its own points, and only at the end turns the result into the
// points of the current matrix. Masks are not considered, so the area may be larger than what
// shows.
Rect Renderer::visibleArea() const {
    if (m_targets.empty()) return {};
    const Target& target = m_targets.back();
    Rect area{{}, target.size};
    if (const Clip clip = currentClip(); clip.scissor) area = area.intersection(*clip.scissor);
    if (target.scissor) area = area.intersection(*target.scissor);
    if (target.only) {
        const Rect pixels{target.only->x, target.only->y, target.only->width, target.only->height};
        // The frame's box is in pixels and is brought back to points: with a viewport of 640 at 0
        // for a width of 320, a box at 320 of width 64 becomes one at 160 of width 32.
        area = area.intersection(toPixels(target.viewport, target.size).inverse().apply(pixels));
    }
    return m_matrix.inverse().apply(area);
}

std::optional<Rect> Renderer::cullingArea() const {
    // No value tells the caller to leave nothing out, unlike an empty area, in which nothing
    // shows.
    if (m_culling <= 0 || m_targets.empty()) return std::nullopt;
    return visibleArea();
}

void Renderer::applyClip() {
    if (m_targets.empty()) return;
    const Target& target = m_targets.back();
    Clip clip = currentClip();
    const GLuint bits = stencilBits(clip.maskDepth);
    // Without a clip the target's scissor stands in for it, and the intersection with itself
    // changes nothing.
    if (target.scissor) clip.scissor = clip.scissor.value_or(*target.scissor).intersection(*target.scissor);
    std::optional<PixelBox> scissor;
    if (clip.scissor) scissor = inPixels(*clip.scissor, !target.window, target.viewport, target.size);

    if (m_sketching) {
        // A sketch notes the clip as the drawing asks for it, before any limit to a frame's box,
        // and makes no GL call.
        m_sketchState.scissor = scissor;
        m_sketchState.stencilBits = bits;
        return;
    }
    if (target.only) scissor = scissor ? scissor->intersection(*target.only) : *target.only;
    (bits ? glEnable : glDisable)(GL_STENCIL_TEST);
    // A pixel passes only where every enclosing mask has set its bit: at depth 2 both bits of 3
    // must be there. The stencil is kept as it is, so drawing under a mask cannot wear it away.
    glStencilFunc(GL_EQUAL, static_cast<GLint>(bits), bits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    scissorTo(scissor);
}

void Renderer::beginFrame(const std::optional<PixelBox>& only, unsigned framebuffer) {
    m_drawCallCount = 0;
    m_quadCount = 0;
    const View& view = View::instance();
    pushTarget({.framebuffer = framebuffer,
                .viewport = view.viewport(),
                .size = view.designSize(),
                .window = true,
                .only = only});
    // The clear obeys the scissor that `pushTarget` has just set, so in a frame drawn in part the
    // picture outside `only` survives.
    clear({0, 0, 0, 255});
}

void Renderer::beginSketch() {
    verify(m_targets.empty());
    // Set before the target is pushed, since `bindTarget` would otherwise change GL's state.
    m_sketching = true;
    m_sketchState = {};
    m_record.clear();
    const View& view = View::instance();
    m_surface = {0, 0, static_cast<int>(view.surfaceSize().width), static_cast<int>(view.surfaceSize().height)};
    pushTarget({.viewport = view.viewport(), .size = view.designSize(), .window = true});
    clear({0, 0, 0, 255});
}

Damage Renderer::endSketch() {
    // The target ends while the sketch is still on, so that its last batch is noted and not drawn.
    endTarget();
    m_sketching = false;
    // Pieces reach past the window's edges: sprites that slide in, a viewport's slack, the last frame of a larger
    // window. Only what lies on the window is drawn and shown again.
    Damage damage = m_record.damageSince(m_lastRecord, GlTexture::takeChanges()).within(m_surface);
    // This record becomes the one that the next sketch is compared with, and the older one is
    // cleared for reuse by `beginSketch`.
    std::swap(m_record, m_lastRecord);
    return damage;
}

void Renderer::beginTarget(unsigned framebuffer, const Size& size, unsigned texture) {
    pushTarget({.framebuffer = framebuffer, .viewport = {{}, size}, .size = size, .texture = texture});
}

void Renderer::pushTarget(const Target& target) {
    // The waiting quads belong to the outer target, so they go out while it is still bound.
    flush();
    m_targets.push_back(target);
    m_targets.back().firstClip = m_clips.size();
    pushMatrix();
    m_matrix = {};
    bindTarget();
}

void Renderer::endTarget() {
    if (!verify(!m_targets.empty())) return;
    flush();
    // Clips left open within the target end with it, and the outer target finds its own on top
    // again.
    m_clips.resize(m_targets.back().firstClip);
    const Target ended = m_targets.back();
    m_targets.pop_back();
    popMatrix();
    // The pieces that show this texture may look the same in the record though its content has
    // changed, so the change is noted for the next `endSketch`.
    if (!ended.window) GlTexture::noteChange(ended.texture);
    if (!m_targets.empty()) {
        bindTarget();
    } else if (!m_sketching) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

// Sets everything that depends on the target, so it serves both for a new one and for the return
// to an outer one.
void Renderer::bindTarget() {
    const Target& target = m_targets.back();
    if (m_sketching) return applyClip();
    const Rect& viewport = target.viewport;
    const Size& size = target.size;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(static_cast<GLint>(viewport.minX()), static_cast<GLint>(viewport.minY()),
               static_cast<GLsizei>(viewport.size.width), static_cast<GLsizei>(viewport.size.height));
    // A texture is drawn upside down, so that its first row is the top, as in every other texture.
    const float bottom = target.window ? 0 : size.height;
    // For a window 0 is at the bottom edge and the height at the top; for a texture the two change
    // places.
    const glm::mat4 projection = glm::ortho(0.0f, size.width, bottom, size.height - bottom, -kDepthRange, kDepthRange);
    std::memcpy(m_projection, glm::value_ptr(projection), sizeof m_projection);

    glEnable(GL_BLEND);
    glEnableVertexAttribArray(ShaderProgram::kPosition);
    glEnableVertexAttribArray(ShaderProgram::kColor);
    glEnableVertexAttribArray(ShaderProgram::kTexCoord);
    applyClip();
}

void Renderer::clear(const Color4& color) {
    flush();
    const Color4 fill = premultiplied(color);
    if (m_sketching) {
        m_state.clear();
        note(Step::Clear);
        note(fill);
        note(m_surface);
        note(m_sketchState.scissor.value_or(PixelBox{-1, -1, -1, -1}));
        // GL's clear heeds the scissor but not the stencil, so the step reaches the whole scissor
        // box even under a mask.
        return noteStep(m_sketchState.scissor ? m_sketchState.scissor->intersection(m_surface) : m_surface);
    }
    glClearColor(fill.r / 255.0f, fill.g / 255.0f, fill.b / 255.0f, fill.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

Image Renderer::readPixels() {
    if (!verify(!m_targets.empty() && !m_sketching)) return {};
    // Quads still waiting belong to the picture and must reach GL before it is read.
    flush();
    const Rect& viewport = m_targets.back().viewport;
    Image image(static_cast<int>(viewport.size.width), static_cast<int>(viewport.size.height));
    glReadPixels(static_cast<GLint>(viewport.minX()), static_cast<GLint>(viewport.minY()), image.width(),
                 image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    // GL hands over the lowest row first, so the window's picture is turned. A texture was drawn
    // upside down and already comes with its top row first.
    if (m_targets.back().window) image.flipVertically();
    return image;
}

}  // namespace engine
