#pragma once

#include <optional>

#include "engine/physics/queries.h"
#include "engine/scene/layers.h"
#include "game/core/base_behavior.h"

namespace karn {

class BoxCollider;
class FloorCollider;

/// A character that walks on tiles: its body box, the probes that each step asks, and the floor it stands on.
/// "Its tweens" are those whose target is its own object: scripted walks, never the walk by touch.
class CharBase : public BaseBehavior {
public:
    Ref<BoxCollider> refCollider;  // the body; by default the object's own box
    float walkSpeed = 1;

    bool moving = false;
    bool paused = false;
    bool offHerFloor = false;  // she has walked off her floor, and no tile has taken her since
    bool moveEnabled = false;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    /// A character has no home to go back to but the top of the scene.
    void SetDefaultParent(Ref<Object> /*parent*/) override {}

    /// Makes `fc` its floor and `parent` its carrier.
    virtual void SetNewParent(Ref<Object> parent, Ref<FloorCollider> fc);
    /// Seconds for one unit of distance.
    virtual float Speed() const { return walkSpeed; }
    virtual void SetEnabled(bool state) { moveEnabled = state; }
    virtual void StartMove() { moving = true; }
    virtual void CallMoveAnim() {}
    virtual void CallIdleAnim() {}
    /// Ends a walk, unless one of its tweens still runs.
    virtual void CompleteMove();
    virtual void OnCompleteMove(bool doOffset);
    virtual void Pause();
    virtual void Resume();
    virtual void Reset();

    /// Whether there is ground under the leading side of the body, and one flank, after a step.
    bool Grounded(Vec3 worldOffset) const;
    /// Whether a wall of ground or a blocker stands in the way of a step.
    bool MoveHit(Vec3 worldOffset) const;
    /// The ground below a point, or below the middle of the body; its distance is 0 when there is none.
    RayHit BottomHit(std::optional<Vec3> worldPos = {}) const;
    bool IsOnFloor(Ref<FloorCollider> fc) const { return _fc == fc; }
    void SnapToGround();

    /// Stops its tweens and its walk.
    void Kill();
    /// Calls `postFunc` as soon as it is not walking; at once, if it stands.
    Routine WaitForStop(Action postFunc);

    /// Snap one coordinate to a whole number that it only just misses; false when there is none.
    bool RemovePositionXBias() { return RemovePositionBias(0); }
    bool RemovePositionYBias() { return RemovePositionBias(1); }
    bool RemovePositionZBias() { return RemovePositionBias(2); }
    void SetToDefaultOffset() {}

protected:
    /// The way back onto the floor when one side of the body is over an edge; otherwise zero.
    Vec3 WayOffEdge() const;

    Ref<FloorCollider> _fc;

private:
    std::array<Vec3, 4> Sides(float margin) const;
    bool GroundBelow(Vec3 offset) const;
    bool RemovePositionBias(int axis);

    float _sideTol = 0.02f;
    float _raycastTol = 0.1f;  // added to the probes' reach
    LayerMask _floorCollisionMask = 0;
    LayerMask _blockCollisionMask = 0;
    float extendX = 0, extendY = 0, extendZ = 0;  // half the body
};

}  // namespace karn
