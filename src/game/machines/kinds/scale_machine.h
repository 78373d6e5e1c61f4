#pragma once

#include "game/control/floor_collider.h"
#include "game/machines/kinds/offset_machine.h"

namespace karn {

/// Grows and shrinks its moving part. Its offsets are added to a scale of one.
class ScaleMachine : public OffsetMachine {
protected:
    void UpdateTargets() override;
    float MoveMachine() override;
    void MoveMachineInst() override;
    void MoveBackMachince() override;
};

/// A tile that hands the player to its machine, not to the scaled part, so that she keeps her size.
class ScaleMachineFloorCollider : public FloorCollider {
public:
    Ref<Object> PlayerParent() override;
};

}  // namespace karn
