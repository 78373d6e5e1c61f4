// Scripted moves. A walk is level and linear, and returns the seconds that it will take.
#pragma once

#include "engine/scene/object.h"

namespace karn::Utils {

void RotatePlayerToObject(const Object& obj, float dur);

/// Walks along `moveVec`, stopping `moveTol` short. A negative `dur` takes her own pace.
float MovePlayer(Vec3 moveVec, float moveTol, float dur, bool callMoveAnim);
/// Walks there without turning.
float MovePlayerToPosition(Vec3 position);
/// Turns to the object and walks up to it, or to its very centre.
float MovePlayerToObject(const Object& obj, bool stopAtCenter = false);

struct Flight {
    Vec3 startPos, targetPos;
    Vec3 startScale = kOne, targetScale = kOne;
    float dur = 1;
    Ref<Object> parent;
    bool doParent = false;
    bool doRotate = false;  // rights itself on the way
};

/// Flies an object, tip first, from one place to another.
void MoveObjectToPosition(Object& obj, const Flight& flight);

}  // namespace karn::Utils
