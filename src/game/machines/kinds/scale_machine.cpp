/*
 * Tweens the moving part's scale to the machine's current target, or sets it at once, and ends
 * each of these moves in OnCompleteMove.
 */
#include "game/machines/kinds/scale_machine.h"

#include "engine/tween/object_tweens.h"
#include "game/core/utils/geometry.h"

namespace karn {

void ScaleMachine::UpdateTargets() {
    _targets = {moveXform->localScale()};
    // An offset of (0, 1, 0) gives (1, 2, 1) whatever the part's starting scale, which is kept as
    // target 0.
    for (const Vec3& offset : targetOffsets) _targets.push_back(kOne + offset);
}

float ScaleMachine::MoveMachine() {
    OffsetMachine::MoveMachine();
    if (Utils::VectorEqual(moveXform->localScale(), CurrentTarget())) {
        OnCompleteMove();
        return 0;
    }
    // The time does not depend on how much the scale changes.
    const float dur = 1 / moveSpeed;
    Eased(TweenScale(moveXform, CurrentTarget(), dur)).OnComplete(this, &ScaleMachine::OnCompleteMove);
    return dur;
}

void ScaleMachine::MoveMachineInst() {
    OffsetMachine::MoveMachineInst();
    moveXform->SetLocalScale(CurrentTarget());
    OnCompleteMove();
}

void ScaleMachine::MoveBackMachince() {
    OffsetMachine::MoveBackMachince();
    TweenScale(moveXform, CurrentTarget(), _moveBackDur).OnComplete(this, &ScaleMachine::OnCompleteMove);
}

Ref<Object> ScaleMachineFloorCollider::PlayerParent() {
    return machine ? Ref<Object>(machine->object()) : FloorCollider::PlayerParent();
}

}  // namespace karn
