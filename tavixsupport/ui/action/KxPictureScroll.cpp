#include "tavixsupport/ui/action/KxPictureScroll.h"

#include <cmath>

#include "engine/scene/Sprite.h"

namespace {

/// Into [0, length).
float wrap(float value, float length) {
    const float rest = std::fmod(value, length);
    return rest < 0 ? rest + length : rest;
}

}  // namespace

KxPictureScroll::~KxPictureScroll() {
    for (const auto& piece : m_pieces) piece->removeFromParent();
}

bool KxPictureScroll::createPieces(const std::string& pictureFile, int count) {
    for (int i = 0; i < count; ++i) {
        engine::Sprite* piece = engine::Sprite::create(pictureFile);
        if (!piece) return false;
        piece->setAnchor({0, 0});
        m_pieces.emplace_back(piece);
    }
    m_pictureSize = m_pieces.front()->contentSize();
    return true;
}

void KxPictureScroll::start(engine::Node* target) {
    IntervalAction::start(target);
    for (const auto& piece : m_pieces) {
        piece->removeFromParent();
        target->addChild(piece);
    }
}

void KxPictureScroll::showPiece(int index, const engine::Rect& part, engine::Point position) {
    engine::Sprite& piece = *m_pieces.at(static_cast<std::size_t>(index));
    piece.setTextureRect(part);
    piece.setPosition(position);
}

bool KxShiftCenterTo::initWithConfig(float duration, engine::Point from, engine::Point to,
                                     const std::string& pictureFile) {
    if (!createPieces(pictureFile, 4)) return false;
    setDuration(duration);
    from.y = m_pictureSize.height - from.y;
    to.y = m_pictureSize.height - to.y;
    m_base = from - m_pictureSize.center();
    m_delta = from - to;
    return true;
}

void KxShiftCenterTo::update(float t) {
    const engine::Point offset = m_base + m_delta * t;
    const float x = wrap(offset.x, m_pictureSize.width);
    const float y = wrap(offset.y, m_pictureSize.height);
    const float restX = m_pictureSize.width - x;
    const float restY = m_pictureSize.height - y;

    showPiece(0, {x, restY, restX, y}, {0, restY});
    showPiece(1, {0, restY, x, y}, {restX, restY});
    showPiece(2, {x, 0, restX, restY}, {0, 0});
    showPiece(3, {0, 0, x, restY}, {restX, 0});
}

bool KxHorizontalLoop::initWithConfig(float duration, const std::string& pictureFile) {
    setDuration(duration);
    return createPieces(pictureFile, 2);
}

void KxHorizontalLoop::update(float t) {
    const float gone = m_pictureSize.width * t;
    const float rest = m_pictureSize.width - gone;
    showPiece(0, {gone, 0, rest, m_pictureSize.height}, {0, 0});
    showPiece(1, {0, 0, gone, m_pictureSize.height}, {rest, 0});
}
