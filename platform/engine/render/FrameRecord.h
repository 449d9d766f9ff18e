#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Damage.h"
#include "engine/render/Quad.h"

namespace engine {

struct TextureChanges;

/// What a frame of the window draws, piece by piece and in order: each quad with everything that decides its pixels,
/// and the box of pixels it can touch. Two records tell where their frames differ.
class FrameRecord {
public:
    void clear();
    /// Everything that decides the pixels of the pieces that follow, but their corners: the texture, program and its
    /// settings, the blend, the clip and the stencil.
    void setState(std::span<const std::byte> state, unsigned texture);
    /// A quad as placed, with the texture coordinates of its storage, and the pixels it can reach.
    void addQuad(const Quad& quad, const PixelBox& reach);
    /// Something of the state's own, such as a clear, that reaches `reach` and has no corners.
    void addStep(const PixelBox& reach);
    size_t pieceCount() const { return m_pieces.size(); }

    /// Where this frame looks different from `before`, drawn earlier: the boxes of the pieces that appeared, vanished
    /// or moved in the order, and of those whose texels changed in between.
    Damage damageSince(const FrameRecord& before, const TextureChanges& changes) const;

private:
    struct State {
        size_t offset = 0;
        size_t size = 0;
        uint64_t hash = 0;
        unsigned texture = 0;
    };
    struct Piece {
        uint64_t hash = 0;
        uint32_t state = 0;
        bool hasCorners = false;
        PixelBox reach;
        Quad quad;
    };

    bool samePiece(const Piece& piece, const FrameRecord& other, const Piece& theirs) const;
    std::vector<bool> keptPieces(const FrameRecord& before, std::vector<bool>& keptBefore) const;

    std::vector<std::byte> m_stateBytes;
    std::vector<State> m_states;
    std::vector<Piece> m_pieces;
};

}  // namespace engine
