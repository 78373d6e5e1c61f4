/*
 * Moves an object a little each frame and steers it back when it strays too far from the position
 * recorded in Init. Init must therefore run before the first Move or StopMove.
 */
#include "game/story/scenery/float_animator.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/math/random.h"
#include "engine/system/clock.h"
#include "engine/tween/object_tweens.h"

namespace karn {

void FloatAnimator::Describe(Fields& fields) {
    fields("moveXform", moveXform);
    fields("moveBound", moveBound);
    fields("moveSpeed", moveSpeed);
    fields("enableX", enableX);
    fields("enableY", enableY);
    fields("enableZ", enableZ);
}

void FloatAnimator::Init() {
    BaseBehavior::Init();
    _defaultPos = moveXform->position();
}

void FloatAnimator::Move() {
    const Vec3 offset = moveXform->position() - _defaultPos;
    bool turned = false;
    for (int axis = 0; axis < 3; ++axis) {
        const bool outside = std::abs(offset[axis]) > moveBound;
        if (!outside && _drift[axis] != 0) continue;
        // Outside, it heads for home: merely reversing again on the next frame would leave it stuck there.
        const float homeward = (moveXform->rotation().inverse() * -offset)[axis];
        _driftSign[axis] = outside ? std::copysign(1.0f, homeward) : -_driftSign[axis];
        turned = true;
    }
    if (turned) {
        for (int axis = 0; axis < 3; ++axis) _drift[axis] = _driftSign[axis] * RandomFloat(0.2f, 0.7f);
    }
    _drift = {enableX ? _drift.x : 0, enableY ? _drift.y : 0, enableZ ? _drift.z : 0};
    // Only the direction of the drift counts: normalized, it gives half of moveSpeed, or 0.5 units
    // a second by default.
    moveXform->Translate(Normalized(_drift) * (Time().delta * moveSpeed * 0.5f));
}

void FloatAnimator::StopMove() {
    KillTweens(moveXform);
    TweenPosition(moveXform, _defaultPos, 0.2f);
}

}  // namespace karn
