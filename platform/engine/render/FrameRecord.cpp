/*
 * Records a frame as a list of pieces, each pointing to an entry of shared state bytes, and
 * compares two such lists to find where their pictures differ. A state holds for the pieces added
 * after it, so it has to be set first. The comparison pairs pieces by hash and then by bytes,
 * keeps the longest set of pairs in the same order, and turns the reach of the rest into damage.
 * Kept quads add theirs too when texels they sample have changed.
 */
#include "engine/render/FrameRecord.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "engine/render/GlTexture.h"

namespace engine {
namespace {

constexpr uint64_t kHashStart = 14695981039346656037ull;
constexpr uint64_t kHashFactor = 1099511628211ull;

// Passing an earlier result as `hash` chains the two; with no bytes it comes back unchanged.
// Overflow wraps, as unsigned arithmetic does.
uint64_t hashed(const void* data, size_t size, uint64_t hash = kHashStart) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * kHashFactor;
    return hash;
}

/// The positions, in `order`, of a longest run that rises: patience sorting, with links back through the piles.
std::vector<size_t> longestRise(const std::vector<size_t>& order) {
    std::vector<size_t> tops;  // positions of the smallest last value of each length
    std::vector<size_t> previous(order.size());
    // For {2, 0, 1} the value 0 takes the place of 2 on the first pile, 1 opens a second, and the
    // result is positions {1, 2}.
    for (size_t i = 0; i < order.size(); ++i) {
        const auto pile = std::lower_bound(tops.begin(), tops.end(), order[i],
                                           [&](size_t top, size_t value) { return order[top] < value; });
        previous[i] = pile == tops.begin() ? i : *(pile - 1);
        if (pile == tops.end()) {
            tops.push_back(i);
        } else {
            *pile = i;
        }
    }
    std::vector<size_t> rise(tops.size());
    // Links lead from last to first, so the run is filled from its end; `k` ends the walk, since a
    // value on the first pile links to itself.
    for (size_t k = tops.size(), i = tops.empty() ? 0 : tops.back(); k > 0; i = previous[i]) rise[--k] = i;
    return rise;
}

}  // namespace

void FrameRecord::clear() {
    m_stateBytes.clear();
    m_states.clear();
    m_pieces.clear();
}

void FrameRecord::setState(std::span<const std::byte> state, unsigned texture) {
    if (!m_states.empty()) {
        const State& last = m_states.back();
        if (last.texture == texture && last.size == state.size() &&
            std::equal(state.begin(), state.end(), m_stateBytes.begin() + static_cast<std::ptrdiff_t>(last.offset))) {
            return;
        }
    }
    // The texture seeds the hash, so equal bytes under different textures hash differently.
    m_states.push_back({m_stateBytes.size(), state.size(), hashed(state.data(), state.size(), texture), texture});
    m_stateBytes.insert(m_stateBytes.end(), state.begin(), state.end());
}

void FrameRecord::addQuad(const Quad& quad, const PixelBox& reach) {
    static_assert(sizeof(Quad) == 4 * sizeof(Vertex) && sizeof(Vertex) == 5 * sizeof(float) + sizeof(Color4),
                  "corners are compared byte by byte, which padding would spoil");
    if (m_states.empty()) setState({}, 0);
    // Going on from the state's hash makes one number cover state, texture and corners.
    m_pieces.push_back({hashed(&quad, sizeof quad, m_states.back().hash), static_cast<uint32_t>(m_states.size() - 1),
                        true, reach, quad});
}

void FrameRecord::addStep(const PixelBox& reach) {
    if (m_states.empty()) setState({}, 0);
    m_pieces.push_back({m_states.back().hash, static_cast<uint32_t>(m_states.size() - 1), false, reach, {}});
}

// State indices mean nothing across records, so states are compared by content. Equal hashes only
// suggest equality; the bytes decide.
bool FrameRecord::samePiece(const Piece& piece, const FrameRecord& other, const Piece& theirs) const {
    if (piece.hash != theirs.hash || piece.hasCorners != theirs.hasCorners) return false;
    const State& mine = m_states[piece.state];
    const State& others = other.m_states[theirs.state];
    if (mine.texture != others.texture || mine.size != others.size) return false;
    if (std::memcmp(m_stateBytes.data() + mine.offset, other.m_stateBytes.data() + others.offset, mine.size) != 0) {
        return false;
    }
    return !piece.hasCorners || std::memcmp(&piece.quad, &theirs.quad, sizeof piece.quad) == 0;
}

/// Pairs each piece with an equal one of `before`, and keeps the most pairs that stand in the same order in both:
/// at a pixel that only kept pieces reach, the two frames lay the same pieces over one another in the same order.
std::vector<bool> FrameRecord::keptPieces(const FrameRecord& before, std::vector<bool>& keptBefore) const {
    std::unordered_map<uint64_t, std::vector<size_t>> earlier;
    for (size_t i = before.m_pieces.size(); i-- > 0;) earlier[before.m_pieces[i].hash].push_back(i);

    std::vector<size_t> mine;
    std::vector<size_t> theirs;
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        const auto candidates = earlier.find(m_pieces[i].hash);
        if (candidates == earlier.end()) continue;
        std::vector<size_t>& left = candidates->second;  // the earliest last
        // Trying the earliest first pairs repeated pieces in order: three equal quads in both
        // frames match 0-0, 1-1 and 2-2. Erasing the match keeps an earlier piece from being
        // paired twice.
        for (size_t k = left.size(); k-- > 0;) {
            if (!samePiece(m_pieces[i], before, before.m_pieces[left[k]])) continue;
            mine.push_back(i);
            theirs.push_back(left[k]);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
            break;
        }
    }

    std::vector<bool> kept(m_pieces.size(), false);
    keptBefore.assign(before.m_pieces.size(), false);
    // `mine` already rises, so a rise in `theirs` is in order in both frames. From A B C to C A B,
    // `theirs` is {2, 0, 1}: A and B are kept, and C counts as changed in both.
    for (const size_t pair : longestRise(theirs)) {
        kept[mine[pair]] = true;
        keptBefore[theirs[pair]] = true;
    }
    return kept;
}

Damage FrameRecord::damageSince(const FrameRecord& before, const TextureChanges& changes) const {
    std::vector<bool> keptBefore;
    const std::vector<bool> kept = keptPieces(before, keptBefore);
    Damage damage;
    for (size_t i = 0; i < before.m_pieces.size(); ++i) {
        if (!keptBefore[i]) damage.add(before.m_pieces[i].reach);
    }
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        const Piece& piece = m_pieces[i];
        if (!kept[i]) {
            damage.add(piece.reach);
            continue;
        }
        if (!piece.hasCorners || changes.byName.empty()) continue;
        const Quad& q = piece.quad;
        // A flipped quad has its corners the other way round, so the range is taken over all four.
        const auto [minU, maxU] = std::minmax({q.bottomLeft.u, q.bottomRight.u, q.topLeft.u, q.topRight.u});
        const auto [minV, maxV] = std::minmax({q.bottomLeft.v, q.bottomRight.v, q.topLeft.v, q.topRight.v});
        if (changes.touches(m_states[piece.state].texture, minU, minV, maxU, maxV)) damage.add(piece.reach);
    }
    return damage;
}

}  // namespace engine
