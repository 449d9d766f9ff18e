#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

/// Base of the actions that move their node by a share of another's every move, until that one leaves the scene.
class KxFollow : public engine::Action {
public:
    void step(float dt) override;
    bool isDone() const override;

protected:
    bool follow(engine::Node* followed, engine::Point ratio);

private:
    engine::Ref<engine::Action> clone() const override;

    engine::Ref<engine::Node> m_followed;
    engine::Point m_lastPosition;
    engine::Point m_ratio;
};

/// Moves a node sideways just as another moves.
class KxFollowMove : public KxFollow {
public:
    static KxFollowMove* create(engine::Node* followed) {
        return engine::create<KxFollowMove, &KxFollowMove::initWithTarget>(followed);
    }
    static KxFollowMove* actionWithTarget(engine::Node* followed) { return create(followed); }
    bool initWithTarget(engine::Node* followed) { return follow(followed, {1, 0}); }
};

/// Moves a node through `targetRange` while another moves through `range`, as a far background does.
class KxFollowScoll : public KxFollow {
public:
    static KxFollowScoll* create(engine::Node* followed, engine::Point range, engine::Point targetRange) {
        return engine::create<KxFollowScoll, &KxFollowScoll::initWithTarget>(followed, range, targetRange);
    }
    static KxFollowScoll* actionWithTarget(engine::Node* followed, engine::Point range, engine::Point targetRange) {
        return create(followed, range, targetRange);
    }
    bool initWithTarget(engine::Node* followed, engine::Point range, engine::Point targetRange);
};
