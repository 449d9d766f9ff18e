/*
 * Draws one picture as a grid of nine quads whose corner cells keep their size while the rest
 * stretches. The factories lead to initWithFrame, which stores the frame and insets and takes on
 * the picture's size. Each draw then cuts both axes afresh from the current content size and
 * insets, so changing either needs no rebuilding step.
 */
#include "engine/scene/NineSlice.h"

#include <algorithm>
#include <array>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// Where the three slices of one axis begin and end, on screen and as fractions of the picture.
struct Cuts {
    std::array<float, 4> shown;
    std::array<float, 4> source;
};

// Cuts one axis at four places. A source of 90 with its middle from 30 to 60, shown at 200, gives
// 0, 30, 170, 200. Shown at 40, the caps' 60 shrink by two thirds to 0, 20, 20, 40, and the middle
// vanishes.
Cuts cut(float length, float sourceLength, float middleStart, float middleEnd) {
    middleStart = std::clamp(middleStart, 0.0f, sourceLength);
    // The start is clamped first because it is the lower bound here; a middle that ends before it
    // starts becomes empty instead of negative.
    middleEnd = std::clamp(middleEnd, middleStart, sourceLength);
    const float lastCap = sourceLength - middleEnd;
    const float caps = middleStart + lastCap;
    const float shrink = caps > length ? length / caps : 1;
    return {{0, middleStart * shrink, length - lastCap * shrink, length},
            {0, middleStart / sourceLength, middleEnd / sourceLength, 1}};
}

}  // namespace

NineSlice* NineSlice::create() {
    return engine::create<NineSlice>();
}

NineSlice* NineSlice::create(const std::string& file, const Rect& capInsets) {
    return engine::create<NineSlice, &NineSlice::initWithFile>(file, capInsets);
}

NineSlice* NineSlice::createWithFrame(SpriteFrame* frame, const Rect& capInsets) {
    return engine::create<NineSlice, &NineSlice::initWithFrame>(frame, capInsets);
}

NineSlice* NineSlice::createWithFrameName(const std::string& name, const Rect& capInsets) {
    return createWithFrame(SpriteFrameCache::instance().frame(name), capInsets);
}

NineSlice::NineSlice() {
    setAnchor({0.5f, 0.5f});
}

bool NineSlice::initWithFile(const std::string& file, const Rect& capInsets) {
    return initWithFrame(SpriteFrame::create(TextureCache::instance().load(file)), capInsets);
}

bool NineSlice::initWithFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return false;
    m_frame = frame;
    m_capInsets = capInsets;
    setPreferredSize(originalSize());
    return true;
}

Size NineSlice::originalSize() const {
    return m_frame ? m_frame->rect().size : Size{};
}

void NineSlice::setPreferredSize(const Size& size) {
    m_preferredSize = size;
    setContentSize(size);
}

void NineSlice::draw() {
    const Size source = originalSize();
    const Size size = contentSize();
    // An empty source would make cut divide by zero.
    if (source.isEmpty() || size.isEmpty()) return;

    const Size third = source * (1.0f / 3);
    const Rect middle = m_capInsets.size.isEmpty() ? Rect{{third.width, third.height}, third} : m_capInsets;
    const Cuts columns = cut(size.width, source.width, middle.minX(), middle.maxX());
    // Insets count down from the top but rows count up from the bottom, so the edges swap: in a
    // height of 90, a middle from 10 to 60 becomes rows 30 to 80.
    const Cuts rows = cut(size.height, source.height, source.height - middle.maxY(), source.height - middle.minY());

    Quad whole;
    whole.setTextureRect(m_frame->rect(), m_frame->texture()->size(), m_frame->isRotated());
    whole.setColor(displayedColor());
    const auto corner = [&](int column, int row) {
        const float across = columns.source[column];
        const float up = rows.source[row];
        Vertex vertex = whole.bottomLeft;
        // Walks along the whole quad's own edges, not along u and v, so a frame stored rotated is
        // cut correctly as well.
        vertex.u += across * (whole.bottomRight.u - vertex.u) + up * (whole.topLeft.u - vertex.u);
        vertex.v += across * (whole.bottomRight.v - vertex.v) + up * (whole.topLeft.v - vertex.v);
        vertex.x = columns.shown[column];
        vertex.y = rows.shown[row];
        return vertex;
    };

    std::array<Quad, 9> slices;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            slices[row * 3 + column] = {corner(column, row), corner(column + 1, row), corner(column, row + 1),
                                        corner(column + 1, row + 1)};
        }
    }
    Renderer::instance().drawQuads(slices, m_frame->texture());
}

}  // namespace engine
