/*
 * Gives a character its walking state and the ray probes that judge a step before it is taken.
 * OnCreated measures the body box and builds the layer masks, and the probes depend on both. Sides
 * supplies four points around the body; Grounded and MoveHit sort them by the direction of the
 * step to find the leading side and a flank, while WayOffEdge compares them in opposite pairs.
 * Pausing, resuming and stopping act on the object's tweens and keep the moving flag in line with
 * them.
 */
#include "game/control/player/char_base.h"

#include "engine/content/fields.h"
#include "engine/tween/tween.h"
#include "game/control/floor_collider.h"
#include "game/core/constants.h"
#include "game/core/utils/geometry.h"

namespace karn {
namespace {

/// Orders points by their distance from `target`. Points that only rounding tells apart keep their order, so
/// that a probe does not change flanks from one step to the next.
void SortByDistance(std::array<Vec3, 4>& points, Vec3 target) {
    constexpr float kRounding = 1e-5f;
    for (size_t next = 1; next < points.size(); ++next) {
        for (size_t i = next; i > 0; --i) {
            // An insertion sort that swaps only when the later point is nearer by more than the
            // rounding margin, so ties stay in the order Sides gave them.
            if (Distance(points[i], target) > Distance(points[i - 1], target) - kRounding) break;
            std::swap(points[i], points[i - 1]);
        }
    }
}

}  // namespace

void CharBase::Describe(Fields& fields) {
    fields("_sideTol", _sideTol);
    fields("_raycastTol", _raycastTol);
    fields("refCollider", refCollider);
    fields("walkSpeed", walkSpeed);
}

void CharBase::OnCreated() {
    if (!refCollider) refCollider = object().Get<BoxCollider>();
    _floorCollisionMask = MaskOf({Constants::LAYER_GROUND});
    _blockCollisionMask = MaskOf({Constants::LAYER_GROUND, Constants::LAYER_PLAYER_BLOCK});
    extendX = Utils::BoundLocalExtend(*refCollider, "x");
    extendY = Utils::BoundLocalExtend(*refCollider, "y");
    extendZ = Utils::BoundLocalExtend(*refCollider, "z");
}

void CharBase::SetNewParent(Ref<Object> parent, Ref<FloorCollider> fc) {
    object().SetParent(parent);
    _fc = fc;
}

// ---- Starting and stopping

void CharBase::CompleteMove() {
    if (moving && !IsTweening(object())) OnCompleteMove(true);
}

void CharBase::OnCompleteMove(bool /*doOffset*/) {
    moving = false;
    CallIdleAnim();
}

void CharBase::Pause() {
    // The paused flag is set only if a tween was halted, so Resume does not set a character moving
    // that had no scripted walk.
    if (IsTweening(object())) {
        PauseTweens(object());
        paused = true;
    }
    moving = false;
}

void CharBase::Resume() {
    if (!paused) return;
    PlayTweens(object());
    moving = true;
    paused = false;
}

void CharBase::Reset() {
    moveEnabled = false;
    OnCompleteMove(true);
}

void CharBase::Kill() {
    // The tweens go first, so that none is left to carry the character on after the walk has been
    // declared over.
    KillTweens(object());
    OnCompleteMove(true);
}

Routine CharBase::WaitForStop(Action postFunc) {
    while (moving) co_await NextFrame();
    postFunc();
}

// ---- Probes

/// From the middle of the body to the middle of each of its sides, and `margin` further.
/// Opposites are paired.
std::array<Vec3, 4> CharBase::Sides(float margin) const {
    const Vec3 right = refCollider->object().right() * (extendX + margin);
    const Vec3 forward = refCollider->object().forward() * (extendZ + margin);
    return {right, -right, forward, -forward};
}

bool CharBase::GroundBelow(Vec3 offset) const {
    return Raycast(refCollider->bounds().center + offset, -kUp, extendY + _raycastTol, _floorCollisionMask)
        .has_value();
}

bool CharBase::Grounded(Vec3 worldOffset) const {
    std::array<Vec3, 4> sides = Sides(_raycastTol);
    // Sorting around the reversed step puts the leading side last and a flank before it. For a
    // step of 0.1 to the right and sides 0.4 away, the left is 0.3 from the target, the flanks
    // about 0.41 and the right 0.5.
    SortByDistance(sides, -worldOffset);
    return GroundBelow(worldOffset + sides[3]) && GroundBelow(worldOffset + sides[2]);
}

bool CharBase::MoveHit(Vec3 worldOffset) const {
    // The rays start _raycastTol above the bottom of the box, low enough to meet obstacles near
    // the feet without starting at floor level.
    const Vec3 low = refCollider->bounds().center - refCollider->object().up() * (extendY - _raycastTol);
    const auto blocked = [&](Vec3 side) {
        return Raycast(low + side, worldOffset, Length(worldOffset) + _raycastTol, _blockCollisionMask)
            .has_value();
    };
    std::array<Vec3, 4> sides = Sides(0);
    // Here the sort is around the step itself, so the leading side and a flank come first, the
    // reverse of Grounded.
    SortByDistance(sides, worldOffset);
    return blocked(sides[0]) || blocked(sides[1]);
}

Vec3 CharBase::WayOffEdge() const {
    const std::array<Vec3, 4> sides = Sides(_raycastTol);
    for (size_t i = 0; i < sides.size(); i += 2) {
        const bool ahead = GroundBelow(sides[i]), behind = GroundBelow(sides[i + 1]);
        // A pair with ground on both sides, or on neither, gives no direction and is passed over.
        // The right and left pair is tried first, so it wins at a corner.
        if (ahead != behind) return Normalized(ahead ? sides[i] : sides[i + 1]);
    }
    return kZero;
}

RayHit CharBase::BottomHit(std::optional<Vec3> worldPos) const {
    return Raycast(worldPos.value_or(refCollider->bounds().center), -kUp, 3 * extendY, _floorCollisionMask)
        .value_or(RayHit{});
}

void CharBase::SnapToGround() {
    const float distance = BottomHit().distance;
    // A distance of 0 means that no ground was found, and the character stays where it is. With a
    // half height of 0.5 and ground at 0.7, the shift is -0.2 less the gap constant.
    if (distance > 0)
        object().Translate(kUp * (refCollider->bounds().extents.y - distance - Constants::GAP_TO_GROUND));
}

bool CharBase::RemovePositionBias(int axis) {
    Vec3 position = object().position();
    const auto whole = static_cast<float>(RoundToInt(position[axis]));
    // With the default _sideTol the tolerance is 0.06: 2.05 becomes 2, while 2.1 is left alone and
    // gives false.
    if (!Utils::FloatEqual(whole, position[axis], 3 * _sideTol)) return false;
    position[axis] = whole;
    object().SetPosition(position);
    return true;
}

}  // namespace karn
