#pragma once

#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

namespace engine {
class Sprite;
}

/// Base of the actions that show a picture on their node in pieces, so that it can wrap round at its edges.
/// The pieces stay on the node for as long as the action exists.
class KxPictureScroll : public engine::IntervalAction {
public:
    ~KxPictureScroll() override;
    void start(engine::Node* target) override;

protected:
    bool createPieces(const std::string& pictureFile, int count);
    /// `part` counts y from the picture's top; `position` from the node's bottom.
    void showPiece(int index, const engine::Rect& part, engine::Point position);

    engine::Size m_pictureSize;

private:
    std::vector<engine::Ref<engine::Sprite>> m_pieces;
};

/// Scrolls a picture in any direction, wrapping at all four edges.
class KxShiftCenterTo : public KxPictureScroll {
public:
    /// `from` and `to` are points of the picture, y from its top.
    static KxShiftCenterTo* create(float duration, engine::Point from, engine::Point to, const std::string& file) {
        return engine::create<KxShiftCenterTo, &KxShiftCenterTo::initWithConfig>(duration, from, to, file);
    }
    bool initWithConfig(float duration, engine::Point from, engine::Point to, const std::string& pictureFile);

    void update(float t) override;

private:
    engine::Point m_base;
    engine::Point m_delta;
};

/// Scrolls a picture to the left by its whole width.
class KxHorizontalLoop : public KxPictureScroll {
public:
    static KxHorizontalLoop* create(float duration, const std::string& pictureFile) {
        return engine::create<KxHorizontalLoop, &KxHorizontalLoop::initWithConfig>(duration, pictureFile);
    }
    bool initWithConfig(float duration, const std::string& pictureFile);

    void update(float t) override;
};
