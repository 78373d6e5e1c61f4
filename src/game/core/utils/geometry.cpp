/*
 * Compares numbers, vectors and rotations within a tolerance, and snaps positions to the unit grid
 * or to one of four background planes. `FloatEqual` underlies the parallel test, the pruning and
 * both kinds of facing and motion checks. Functions that are given no direction of their own read
 * the current one from the shared `StateMachine`, so their results change as the camera turns.
 */
#include "game/core/utils/geometry.h"

#include "engine/physics/collider.h"
#include "game/core/constants.h"

namespace karn::Utils {

bool FloatEqual(float valA, float valB, float tol) {
    return valA < valB + tol && valB - tol < valA;
}

bool VectorEqual(Vec3 vecA, Vec3 vecB, float tol) {
    return Distance(vecA, vecB) < tol;
}

bool RotationEqual(Vec3 eulerA, Vec3 eulerB, float tol) {
    // Comparing as quaternions lets different angles for one rotation match, such as a yaw of 0
    // and one of 360.
    return Angle(Quat::Euler(eulerA), Quat::Euler(eulerB)) < tol;
}

bool PositionMatch(Vec3 worldPosA, Vec3 worldPosB, float tol) {
    return VectorEqual(worldPosA, worldPosB, tol);
}

float PruneValue(float value, float tol) {
    return FloatEqual(value, 0, tol) ? 0 : value;
}

Vec3 PrunePosition(Vec3 pos, float tol) {
    return {PruneValue(pos.x, tol), PruneValue(pos.y, tol), PruneValue(pos.z, tol)};
}

bool IsParallel(Vec3 vecA, Vec3 vecB, bool ignoreSign, float tol) {
    // The dot product of unit vectors is the cosine of the angle between them. With the default
    // tolerance it must exceed 0.999, which allows about 2.5 degrees; opposite vectors give -1 and
    // count only with `ignoreSign`.
    const float alignment = Dot(Normalized(vecA), Normalized(vecB));
    return FloatEqual(alignment, 1, tol) || (ignoreSign && FloatEqual(alignment, -1, tol));
}

bool IsParallel(Vec2 vecA, Vec2 vecB, bool ignoreSign, float tol) {
    return IsParallel(ToVec3(vecA), ToVec3(vecB), ignoreSign, tol);
}

float SignedAngle(Vec3 a, Vec3 b, Vec3 n) {
    // With a along x, b along y and n along z, the cross product points along n and the result is
    // positive; with n reversed it is negative.
    return Dot(n, Cross(a, b)) < 0 ? -Angle(a, b) : Angle(a, b);
}

Quat WorldToLocalQuat(Quat worldQuat, const Object& target) {
    return target.rotation().inverse() * worldQuat;
}

float BoundLocalExtend(BoxCollider& col, std::string_view axis) {
    // The bounds lie along the world axes, so the collider's own axis is first turned into the
    // world to pick an extent. After a quarter turn about y, its "x" lies along world z, and
    // `extents.z` is returned. A direction parallel to neither x nor z falls back to `extents.y`.
    const Vec3 direction = col.object().rotation() * (axis == "x" ? kRight : axis == "z" ? kForward : kUp);
    const Vec3 extents = col.bounds().extents;
    if (IsParallel(direction, kRight, true)) return extents.x;
    return IsParallel(direction, kForward, true) ? extents.z : extents.y;
}

float SnapPosValue(float posVal, float dirVal) {
    constexpr float kNearALine = 0.1f;
    const float offGrid = std::abs(posVal - std::round(posVal));
    if (FloatEqual(dirVal, 0) || offGrid < kTolerance) return posVal;
    // The test for a near line comes before the direction, so 3.05 moving up gives 3 and not 4.
    // Further off, 2.3 gives 3 moving up and 2 moving down. Without motion on this axis the value
    // stays 2.3.
    if (offGrid < kNearALine) return std::round(posVal);
    return dirVal > 0 ? std::ceil(posVal) : std::floor(posVal);
}

Vec3 SnapPosition(Vec3 pos, Vec3 dir) {
    return {SnapPosValue(pos.x, dir.x), SnapPosValue(pos.y, dir.y), SnapPosValue(pos.z, dir.z)};
}

Vec3 SnapPositionToBG(Vec3 pos, CameraDirection dir, float offset) {
    const float distance = Constants::BG_DISTANCE + offset;
    switch (dir) {
        case CameraDirection::Front: return pos.WithZ(distance);
        case CameraDirection::Back: return pos.WithZ(-distance);
        case CameraDirection::Left: return pos.WithX(-distance);
        case CameraDirection::Right: return pos.WithX(distance);
        // `None` has no plane, so the position is returned unchanged.
        default: return pos;
    }
}

Vec3 SnapPositionToBG(Vec3 pos, float offset) {
    return SnapPositionToBG(pos, StateMachine::Instance().cameraDirection, offset);
}

Vec3 GetBGWorldRotation(CameraDirection dir) {
    switch (dir) {
        case CameraDirection::Front: return kZero;
        case CameraDirection::Right: return {0, 90, 0};
        case CameraDirection::Back: return {0, 180, 0};
        // Left and `None` share this yaw.
        default: return {0, -90, 0};
    }
}

void SnapTransformToBG(Object& xform) {
    constexpr float kFacingTolerance = 10;
    for (const CameraDirection dir :
         {CameraDirection::Front, CameraDirection::Back, CameraDirection::Left, CameraDirection::Right}) {
        // The difference is taken around the circle, so a yaw of 270 matches the -90 of Left. The
        // four yaws are 90 apart and the tolerance is 10, so at most one matches; a yaw of 45
        // matches none and the object stays put.
        if (FloatEqual(DeltaDegrees(xform.euler().y, GetBGWorldRotation(dir).y), 0, kFacingTolerance)) {
            xform.SetPosition(SnapPositionToBG(xform.position(), dir, 0));
        }
    }
}

CameraDirection FlipCameraDir() {
    switch (StateMachine::Instance().cameraDirection) {
        case CameraDirection::Front: return CameraDirection::Back;
        case CameraDirection::Back: return CameraDirection::Front;
        case CameraDirection::Left: return CameraDirection::Right;
        case CameraDirection::Right: return CameraDirection::Left;
        default: return CameraDirection::None;
    }
}

bool IsSameCameraDir(CameraDirection dir, bool ignoreSign) {
    // With the camera at Front, `ignoreSign` accepts Back as well.
    return dir == StateMachine::Instance().cameraDirection || (ignoreSign && dir == FlipCameraDir());
}

}  // namespace karn::Utils
