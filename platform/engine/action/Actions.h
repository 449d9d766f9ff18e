#pragma once

#include <cstdint>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {
class Animation;
}

/// Builders for the usual actions. Durations are seconds, angles are degrees clockwise.
///
///     using namespace engine::actions;
///     runAction(sequence({delay(1), fadeOut(.5f), call({this, &Popup::close})}));
namespace engine::actions {

using Interval = Ref<IntervalAction>;
using List = std::vector<Interval>;

/// Adds to whatever else moves the node meanwhile.
Interval moveBy(float duration, Point offset);
Interval moveTo(float duration, Point position);
Interval scaleTo(float duration, float scale);
Interval scaleTo(float duration, float scaleX, float scaleY);
Interval rotateBy(float duration, float angle);
Interval rotateBy(float duration, float angleX, float angleY);
/// Fades and tints leave a node without colour alone.
Interval fadeTo(float duration, std::uint8_t opacity);
/// From transparent to opaque, whatever the node's opacity was; `fadeOut` is the reverse.
Interval fadeIn(float duration);
Interval fadeOut(float duration);
Interval tintTo(float duration, Color3 color);
Interval delay(float duration);
/// Shows the frames on a sprite. Null for a null animation.
Interval animate(Animation* animation);

Interval show();
Interval hide();
Interval flipX(bool flipped);
Interval flipY(bool flipped);
Interval removeSelf();
/// Calls keep their callback's target alive.
Interval call(const Callback<>& callback);
Interval callWithNode(const Callback<Node*>& callback);

/// One after the other. Here and in `spawn`, null entries are left out.
Interval sequence(List actions);
/// All together, for as long as the longest takes.
Interval spawn(List actions);
/// These wrappers give null for a null action.
Interval repeat(Interval action, unsigned times);
Ref<Action> repeatForever(Interval action);
Ref<Action> speed(Ref<Action> action, float factor);
Interval easeBackOut(Interval action);
Interval easeExponentialOut(Interval action);

/// `action` with its tag set.
template <class T>
Ref<T> tagged(int tag, Ref<T> action) {
    if (action) action->setTag(tag);
    return action;
}

}  // namespace engine::actions
