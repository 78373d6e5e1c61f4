#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace karn {

/// An object with a rest pose. Each change of its scale, position or angles replaces the one before.
class AnimatedObject {
public:
    explicit AnimatedObject(Object& object);

    Object& ObjTransform() const { return *objTransform; }

    // The deltas count from the rest pose.
    void SetScale(Vec3 delta, float dur) { SetAbsoluteScale(previousScale + delta, dur); }
    void SetAbsoluteScale(Vec3 target, float dur);
    void SetLocalPosition(Vec3 delta, float dur);
    void SetLocalAngles(Vec3 delta, float dur);
    void ResetSacle(float dur) { SetScale(kZero, dur); }
    void ResetPosition(float dur) { SetLocalPosition(kZero, dur); }
    void ResetAngles(float dur) { SetLocalAngles(kZero, dur); }
    void SetLoopLocalPosition(Vec3 start, Vec3 end, float dur, LoopType looptype);
    /// Does nothing to an object without a renderer.
    void SetColor(Color color, float dur);

private:
    Ref<Object> objTransform;
    Vec3 previousPosition;
    Vec3 previousScale;
    Vec3 previousAngles;
    Tween scaleTweener;
    Tween positionTweener;
    Tween anglesTweener;
};

}  // namespace karn
