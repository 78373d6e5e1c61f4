#pragma once

#include "game/control/floor_collider.h"
#include "game/machines/base_machine.h"

namespace karn {

class MovingBgTrees;

/// A trunk with a walkable top, which grows or shrinks each time the player steps on. Its `moveSpeed` is the
/// move's seconds. It answers the messages "FlipEnabled", "SetIdle" and "DoIdleAnimation".
class TreeElevator : public BaseMachine {
public:
    bool defaultEnabledState = true;  // raised
    float moveDist = 8;
    Ref<Object> scaleXform;  // the trunk
    std::vector<Ref<Object>> branches;
    Ref<Object> idleAnimationPivot;
    std::vector<std::string> targetTreesBgNames;  // distant trees that move with it

    void Describe(Fields& fields) override;
    void Init() override;
    bool Receive(const Message& message) override;

    void SetEnabled(bool state, bool blend);
    void FlipEnabled() { SetEnabled(!_enabled, true); }
    void SetBranches(bool enabled, bool blend);
    void SetIdle(bool state) { _shouldIdle = state; }
    /// Sways until the tree is lowered.
    void DoIdleAnimation();

private:
    Routine PlayCameraShake(float dur, float delay);

    std::vector<Ref<MovingBgTrees>> targetTreesBgs;
    bool _enabled = true;
    bool _shouldIdle = false;
};

/// A tree's tile. It moves the tree when the player is still on it a moment after stepping on.
class TreeElevatorFloorCollider : public FloorCollider {
private:
    void OnCreated() override;
    void OnEnabled() override;
    void TriggerMove();

    std::string _delayTweenId;
};

class TreeElevatorData : public BaseMachineData {
public:
    bool defaultEnabledState = true;
    float moveDist = 8;

protected:
    void DescribeSettings(Fields& fields) override;
    Ref<Component> GetScript(Object& go) override { return RequireScript<TreeElevator>(go, "TreeElevator"); }
};

}  // namespace karn
