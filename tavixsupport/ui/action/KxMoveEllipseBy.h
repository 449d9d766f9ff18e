#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

/// An upright ellipse. Angles on it are degrees, clockwise from its left end.
struct stEllipsePara {
    engine::Point centre;
    float a = 0;  ///< half its width
    float b = 0;  ///< half its height
};

engine::Point GetPosFromEllipseAngle(const stEllipsePara& ellipse, float angleDegrees);

/// Carries a node round an ellipse from where it stands, with another z-order while it is below the centre.
class KxMoveEllipseBy : public engine::IntervalAction {
public:
    static KxMoveEllipseBy* create(float duration, const stEllipsePara& ellipse, float sweepAngle, float lowerZOrder) {
        return engine::create<KxMoveEllipseBy, &KxMoveEllipseBy::initWithDuration>(duration, ellipse, sweepAngle,
                                                                                   lowerZOrder);
    }
    bool initWithDuration(float duration, const stEllipsePara& ellipse, float sweepAngle, float lowerZOrder);

    void start(engine::Node* target) override;
    void update(float t) override;

protected:
    const stEllipsePara& ellipse() const { return m_ellipse; }
    engine::Point positionAt(float t) const;

private:
    stEllipsePara m_ellipse;
    float m_startAngle = 0;
    float m_sweepAngle = 0;
    float m_lowerZOrder = 0;
    float m_savedZOrder = 0;
};
