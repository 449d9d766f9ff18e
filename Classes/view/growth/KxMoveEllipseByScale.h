#pragma once

#include <optional>

#include "tavixsupport/ui/action/KxMoveEllipseBy.h"

/// Carries a node round an ellipse as if that lay flat: the lower the node, the larger it is and the further in front.
class KxMoveEllipseByScale : public KxMoveEllipseBy {
public:
    static KxMoveEllipseByScale* create(float duration, const stEllipsePara& ellipse, float sweepAngle, int zOrder,
                                        float scaleBase, float scaleFactor) {
        return engine::create<KxMoveEllipseByScale>(duration, ellipse, sweepAngle, zOrder, scaleBase, scaleFactor);
    }
    bool init(float duration, const stEllipsePara& ellipse, float sweepAngle, int zOrder, float scaleBase,
              float scaleFactor);

    void start(engine::Node* target) override;
    void update(float t) override;

private:
    /// The node's z-order before the first turn.
    std::optional<int> m_baseZOrder;
    float m_scaleBase = 1;
    float m_scaleFactor = 0;
};
