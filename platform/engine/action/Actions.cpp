// The actions that change one thing about their node.

#include "engine/action/Actions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/render/Animation.h"
#include "engine/scene/Sprite.h"

namespace engine::actions {
namespace {

constexpr std::uint8_t kOpaque = 255;

/// Shows the state at a progress.
using Motion = std::function<void(float t)>;

/// An interval action given as a function that looks at the node when it starts, and returns the motion from there.
class Tween final : public IntervalAction {
public:
    using Begin = std::function<Motion(Node& node)>;

    Tween(float duration, Begin begin) : IntervalAction(duration), m_begin(std::move(begin)) {}

    // The node is read anew at every start, not when the action is built. A repeated tween
    // therefore goes on from where the last round left the node: moveBy of 10 played three times
    // in a row ends 30 away.
    void start(Node* target) override {
        IntervalAction::start(target);
        m_motion = m_begin(*target);
    }

    void update(float t) override {
        // The motion holds a bare reference to the node, so it may run only while there is a
        // target. With an empty motion the tween changes nothing and merely lasts its time.
        if (target() && m_motion) m_motion(t);
    }

private:
    // The twin gets the begin function but not the motion, which is bound to this action's node.
    // It makes its own motion when it is started.
    Ref<Action> clone() const override { return make<Tween>(duration(), m_begin); }

    Begin m_begin;
    Motion m_motion;
};

/// An instant action given as a function.
class Deed final : public InstantAction {
public:
    explicit Deed(std::function<void(Node& node)> deed) : m_deed(std::move(deed)) {}

private:
    void fire() override {
        if (target()) m_deed(*target());
    }
    Ref<Action> clone() const override { return make<Deed>(m_deed); }

    std::function<void(Node& node)> m_deed;
};

// Not clamped, so a progress above 1, such as easeBackOut gives, carries the value past `to`: from
// 0 to 100 at 1.09 gives 109.
Point mix(Point from, Point to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// Clamped, because an overshooting progress would otherwise leave the range 0 to 255 and spoil the
// cast. The difference is taken as int, so it may be negative: from 255 to 0 at 0.5 gives 127.5,
// rounded to 128.
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * std::clamp(t, 0.f, 1.f)));
}

/// A tween that leaves a node of another kind alone.
template <class Kind, class Begin>
Interval tweenOf(float duration, Begin begin) {
    // The kind can be tested only at the start, when the node is known. `begin` is captured by
    // value, as the action outlives this call.
    return make<Tween>(duration, [begin](Node& node) {
        auto* kind = dynamic_cast<Kind*>(&node);
        return kind ? Motion(begin(*kind)) : Motion();
    });
}

// Both ends are fixed when the motion is made, so an opacity set by others meanwhile is
// overwritten at the next update.
Motion fading(Colorable& node, std::uint8_t from, std::uint8_t to) {
    return [=, &node](float t) { node.setOpacity(mix(from, to, t)); };
}

// Takes the setter as a member pointer, so that both axes share one deed. A node that is not a
// sprite is left as it is.
Interval flip(void (Sprite::*setFlipped)(bool), bool flipped) {
    return make<Deed>([=](Node& node) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) (sprite->*setFlipped)(flipped);
    });
}

}  // namespace

Interval moveBy(float duration, Point offset) {
    return make<Tween>(duration, [offset](Node& node) {
        return [&node, offset, from = node.position(), last = node.position()](float t) mutable {
            // Whatever moved the node since the last update is added to the origin, so it is kept.
            // With an offset of 10 from 0, half way puts the node at 5; if something else pushes
            // it to 8, the origin becomes 3 and the end is 13.
            from += node.position() - last;
            last = from + offset * t;
            node.setPosition(last);
        };
    });
}

Interval moveTo(float duration, Point position) {
    return make<Tween>(duration, [position](Node& node) {
        return [&node, position, from = node.position()](float t) { node.setPosition(mix(from, position, t)); };
    });
}

Interval scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Interval scaleTo(float duration, float scaleX, float scaleY) {
    return make<Tween>(duration, [to = Point(scaleX, scaleY)](Node& node) {
        return [&node, to, from = Point(node.scaleX(), node.scaleY())](float t) {
            const Point scale = mix(from, to, t);
            node.setScale(scale.x, scale.y);
        };
    });
}

Interval rotateBy(float duration, float angle) {
    return rotateBy(duration, angle, angle);
}

// Each update sets the angles from those at the start. Unlike moveBy, it overrides other rotations
// made meanwhile.
Interval rotateBy(float duration, float angleX, float angleY) {
    return make<Tween>(duration, [=](Node& node) {
        return [=, &node, fromX = node.rotationX(), fromY = node.rotationY()](float t) {
            node.setRotation(fromX + angleX * t, fromY + angleY * t);
        };
    });
}

Interval fadeTo(float duration, std::uint8_t opacity) {
    return tweenOf<Colorable>(duration, [opacity](Colorable& node) { return fading(node, node.opacity(), opacity); });
}

// The node's own opacity is replaced at the first update, not yet at the start.
Interval fadeIn(float duration) {
    return tweenOf<Colorable>(duration, [](Colorable& node) { return fading(node, 0, kOpaque); });
}

Interval fadeOut(float duration) {
    return tweenOf<Colorable>(duration, [](Colorable& node) { return fading(node, kOpaque, 0); });
}

Interval tintTo(float duration, Color3 color) {
    return tweenOf<Colorable>(duration, [color](Colorable& node) {
        return [&node, color, from = node.color()](float t) {
            node.setColor({mix(from.r, color.r, t), mix(from.g, color.g, t), mix(from.b, color.b, t)});
        };
    });
}

// The empty motion makes this a tween that only takes time, which is what spaces out the entries
// of a sequence.
Interval delay(float duration) {
    return make<Tween>(duration, [](Node&) { return Motion(); });
}

Interval animate(Animation* animation) {
    if (!animation) return {};
    // The duration is read once, here, while the frames are looked up at each update. The Ref
    // keeps the animation alive for as long as this action or a copy of it exists.
    return tweenOf<Sprite>(animation->duration(), [animation = Ref(animation)](Sprite& sprite) {
        // Taken at the start, before the first frame replaces it. When it is null, the last frame
        // stays on the sprite at the end.
        const Ref<SpriteFrame> original = animation->restoresOriginalFrame() ? sprite.frame() : nullptr;
        return [&sprite, animation, original, shown = static_cast<SpriteFrame*>(nullptr)](float t) mutable {
            const auto& frames = animation->frames();
            if (frames.empty()) return;
            const auto count = static_cast<float>(frames.size());
            // With four frames, 0.5 gives index 2. At 1 the product is 4, one past the end, so it
            // is clamped to 3; a negative progress is clamped to 0.
            const auto index = static_cast<std::size_t>(std::clamp(t * count, 0.f, count - 1));
            SpriteFrame* frame = t >= 1 && original ? original : frames[index];
            // The sprite is touched only when the frame differs from the one shown last, as many
            // updates fall on the same frame.
            if (std::exchange(shown, frame) != frame) sprite.setFrame(frame);
        };
    });
}

Interval show() {
    return make<Deed>([](Node& node) { node.setVisible(true); });
}

Interval hide() {
    return make<Deed>([](Node& node) { node.setVisible(false); });
}

Interval flipX(bool flipped) {
    return flip(&Sprite::setFlippedX, flipped);
}

Interval flipY(bool flipped) {
    return flip(&Sprite::setFlippedY, flipped);
}

Interval removeSelf() {
    return make<Deed>([](Node& node) { node.removeFromParent(); });
}

Interval call(const Callback<>& callback) {
    return make<Deed>([callback = callback.retaining()](Node&) { callback(); });
}

Interval callWithNode(const Callback<Node*>& callback) {
    return make<Deed>([callback = callback.retaining()](Node& node) { callback(&node); });
}

}  // namespace engine::actions
