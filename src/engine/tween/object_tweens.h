// Tweens of an object's pose. Their target is the object.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace karn {

Tween TweenPosition(Ref<Object> object, Vec3 end, float seconds);
Tween TweenPositionY(Ref<Object> object, float end, float seconds);

Tween TweenLocalPosition(Ref<Object> object, Vec3 end, float seconds);
Tween TweenLocalPositionX(Ref<Object> object, float end, float seconds);
Tween TweenLocalPositionY(Ref<Object> object, float end, float seconds);
Tween TweenLocalPositionZ(Ref<Object> object, float end, float seconds);

/// To Euler angles, in degrees.
Tween TweenRotation(Ref<Object> object, Vec3 end, float seconds, RotateMode mode = RotateMode::Shortest);
Tween TweenLocalRotation(Ref<Object> object, Vec3 end, float seconds, RotateMode mode = RotateMode::Shortest);

/// To a rotation, along the shortest arc. (Templates only so that a braced `{x, y, z}` means Euler angles.)
template <std::same_as<Quat> Rotation>
Tween TweenRotation(Ref<Object> object, Rotation end, float seconds);
template <std::same_as<Quat> Rotation>
Tween TweenLocalRotation(Ref<Object> object, Rotation end, float seconds);

/// Scales are local. `Vec3::All(size)` scales evenly.
Tween TweenScale(Ref<Object> object, Vec3 end, float seconds);
Tween TweenScaleX(Ref<Object> object, float end, float seconds);
Tween TweenScaleY(Ref<Object> object, float end, float seconds);
Tween TweenScaleZ(Ref<Object> object, float end, float seconds);

/// From where it is through each world point in turn, in straight lines; progress is by distance.
Tween TweenPath(Ref<Object> object, std::vector<Vec3> points, float seconds);

struct ShakeOptions {
    Vec3 strength = kOne;   // the widest swing along each of the parent's axes
    int vibrato = 10;       // swings a second
    float randomness = 90;  // degrees by which a swing may stray from going straight back
    bool fadeOut = true;
};

/// Shakes the local position, on top of whatever else moves it. However it ends, it takes its offset back,
/// unless the object was put somewhere else since its last swing.
Tween ShakePosition(Ref<Object> object, float seconds, ShakeOptions options = {});

}  // namespace karn
