// Comparisons with a tolerance, the unit grid, and the four sides of the world. A difference equal to its
// tolerance is not equal.
#pragma once

#include "game/core/state_machine.h"

namespace karn {
class BoxCollider;
}

namespace karn::Utils {

inline constexpr float kTolerance = 0.001f;

bool FloatEqual(float valA, float valB, float tol = kTolerance);
bool VectorEqual(Vec3 vecA, Vec3 vecB, float tol = kTolerance);
bool RotationEqual(Vec3 eulerA, Vec3 eulerB, float tol = kTolerance);
bool PositionMatch(Vec3 worldPosA, Vec3 worldPosB, float tol = kTolerance);
float PruneValue(float value, float tol = kTolerance);
Vec3 PrunePosition(Vec3 pos, float tol = kTolerance);
bool IsParallel(Vec3 vecA, Vec3 vecB, bool ignoreSign, float tol = kTolerance);
bool IsParallel(Vec2 vecA, Vec2 vecB, bool ignoreSign, float tol = kTolerance);

/// The angle from `a` to `b`, negative when it turns against `n`.
float SignedAngle(Vec3 a, Vec3 b, Vec3 n);
Quat WorldToLocalQuat(Quat worldQuat, const Object& target);
/// Half the size of the collider's world bounds along its own axis "x", "y" or "z".
float BoundLocalExtend(BoxCollider& col, std::string_view axis);

/// The next grid line in the direction of motion, or the nearest one when it is very near.
float SnapPosValue(float posVal, float dirVal);
Vec3 SnapPosition(Vec3 pos, Vec3 dir);

/// `pos` moved onto the background plane that is seen from `dir`, or from the current direction.
Vec3 SnapPositionToBG(Vec3 pos, CameraDirection dir, float offset);
Vec3 SnapPositionToBG(Vec3 pos, float offset);
/// The Euler angles of something that faces the way the camera looks from `dir`.
Vec3 GetBGWorldRotation(CameraDirection dir);
/// Moves an object onto the background plane that its yaw faces, if any.
void SnapTransformToBG(Object& xform);

/// The opposite of the current camera direction.
CameraDirection FlipCameraDir();
bool IsSameCameraDir(CameraDirection dir, bool ignoreSign);

}  // namespace karn::Utils
