/*
 * Tweens one object's transform away from the pose it had at construction and back to it. Position
 * and angle targets are that pose plus a delta. Each of the three channels has its own handle, so
 * a new position tween ends the last one and leaves scale and angles running.
 */
#include "game/machines/fx/animated_object.h"

#include "engine/graphics/renderer.h"
#include "engine/tween/object_tweens.h"
#include "game/core/utils/effects.h"

namespace karn {

AnimatedObject::AnimatedObject(Object& object)
    : objTransform(object),
      previousPosition(object.localPosition()),
      previousScale(object.localScale()),
      previousAngles(object.localEuler()) {}

void AnimatedObject::SetAbsoluteScale(Vec3 target, float dur) {
    scaleTweener.Kill();
    scaleTweener = TweenScale(objTransform, target, dur);
}

void AnimatedObject::SetLocalPosition(Vec3 delta, float dur) {
    positionTweener.Kill();
    positionTweener = TweenLocalPosition(objTransform, previousPosition + delta, dur);
}

void AnimatedObject::SetLocalAngles(Vec3 delta, float dur) {
    anglesTweener.Kill();
    anglesTweener = TweenLocalRotation(objTransform, previousAngles + delta, dur);
}

void AnimatedObject::SetLoopLocalPosition(Vec3 start, Vec3 end, float dur, LoopType looptype) {
    positionTweener.Kill();
    // The tween takes no start value, so the object must stand at `start` before it begins.
    objTransform->SetLocalPosition(start);
    positionTweener = TweenLocalPosition(objTransform, end, dur).Loops(-1, looptype);
}

void AnimatedObject::SetColor(Color color, float dur) {
    if (const Ref<Renderer> renderer = objTransform->Get<Renderer>())
        Utils::BlendColorTo(*renderer, color, dur, 0);
}

}  // namespace karn
