/*
 * Collects the joints of a prop once at the start, with their rest pose and depth, and then swings
 * them between a random pose and that rest. Tick counts the time of the current move, and
 * ChangePose starts the next one and flips the direction. Each pose is built from the recorded
 * rest, so errors do not add up.
 */
#include "game/story/scenery/skeleton_animator.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/math/random.h"
#include "engine/system/clock.h"
#include "engine/tween/object_tweens.h"
#include "game/core/utils/search.h"

namespace karn {

void SkeletonAnimator::Describe(Fields& fields) {
    fields("upAxis", upAxis);
    fields("animateRoot", animateRoot);
    fields("duration", duration);
    fields("durationFactor", durationFactor);
    fields("rotateFactor", rotateFactor);
    fields("rotateMultiplier", rotateMultiplier);
    fields("translateFactor", translateFactor);
    fields("translateMultiplier", translateMultiplier);
}

void SkeletonAnimator::OnStarted() {
    // Without such an object the list stays empty and Tick does nothing.
    if (const Ref<Object> root = Utils::FindObject(object(), "skeleton_animator", true))
        RecordJoints(*root, animateRoot ? 0 : -1);
}

void SkeletonAnimator::RecordJoints(Object& joint, int depth) {
    // A depth of -1 leaves the root out, and its children then begin at 0.
    if (depth >= 0) _joints.push_back({joint, depth, joint.localPosition(), joint.localEuler()});
    for (const Ref<Object>& child : joint.children()) {
        // A child without the prefix ends the search there, even if joints hang below it.
        if (child->name.starts_with("sa_")) RecordJoints(*child, depth + 1);
    }
}

void SkeletonAnimator::Tick() {
    if (_joints.empty()) return;
    if (_timeCount < _waitDur) {
        _timeCount += Time().delta;
    } else {
        ChangePose();
    }
}

void SkeletonAnimator::ChangePose() {
    float dur = RandomFloat(duration - durationFactor, duration + durationFactor);
    Vec3 turn, shift;
    if (_goOut) {
        for (int axis = 0; axis < 3; ++axis) turn[axis] = RandomFloat(-20, 20) * rotateFactor;
        // The chosen axis gets no turn; a name other than "x" or "y" means z.
        turn[upAxis == "x" ? 0 : upAxis == "y" ? 1 : 2] = 0;
        shift = RandomUnitVector() * (translateFactor / 10);
        // Going out is quicker than coming back: a draw of 2 seconds becomes 1.2.
        dur *= 0.6f;
    }
    _timeCount = 0;
    _waitDur = dur;
    _goOut = !_goOut;

    for (const Joint& joint : _joints) {
        const auto depth = static_cast<float>(joint.depth);
        // One turn is shared by the whole chain and scaled by depth: 20 degrees with a multiplier
        // of 0.5 gives 20, 10 and 5.
        TweenLocalRotation(joint.object, joint.restEuler + turn * std::pow(rotateMultiplier, depth), dur)
            .Ease(Ease::OutSine);
        TweenLocalPosition(joint.object, joint.restPosition + shift * std::pow(translateMultiplier, depth),
                           dur)
            .Ease(Ease::OutSine);
    }
}

}  // namespace karn
