/*
 * Spins a lift's gear while the lift moves and settles it when the lift stops. LiftGear obeys the
 * messages "DoMove" and "DoStop", while ElevatorMineTopFx also listens to its elevator's events.
 * The turning tween loops without end until DoStop kills it.
 */
#include "game/machines/lifts/elevator_mine_top_fx.h"

#include "engine/content/fields.h"
#include "engine/graphics/graphics_tweens.h"
#include "engine/graphics/renderer.h"
#include "engine/tween/object_tweens.h"
#include "game/machines/lifts/elevator.h"

namespace karn {
namespace {

constexpr Vec3 kQuarterTurn{90, 0, 0};

}  // namespace

void LiftGear::Describe(Fields& fields) {
    fields("_line", _line);
    fields("_gear", _gear);
}

bool LiftGear::Receive(const Message& message) {
    if (message.name == "DoMove") {
        DoMove();
    } else if (message.name == "DoStop") {
        DoStop();
    } else {
        return false;
    }
    return true;
}

void LiftGear::DoMove() {
    if (!_gear->activeInScene()) return;
    // Each pass of 0.3 seconds adds 90 degrees to where the last one ended, so a full turn takes
    // 1.2 seconds.
    TweenLocalRotation(_gear, kQuarterTurn, 0.3f, RotateMode::LocalAxisAdd)
        .Ease(Ease::Linear)
        .Loops(-1, LoopType::Incremental);
}

void LiftGear::DoStop() {
    if (!_gear->activeInScene()) return;
    // The endless turn has to go first, or it would keep turning the gear during the settling
    // tween.
    KillTweens(_gear);
    TweenLocalRotation(_gear, kQuarterTurn, 0.5f, RotateMode::LocalAxisAdd).Ease(Ease::OutBack);
}

void ElevatorMineTopFx::Describe(Fields& fields) {
    LiftGear::Describe(fields);
    fields("elevator", elevator);
    fields("_stopColor", _stopColor);
}

void ElevatorMineTopFx::OnEnabled() {
    if (!elevator) return;
    Listen(elevator->OnStartedMoving, &ElevatorMineTopFx::DoMove);
    Listen(elevator->OnCompletedMoving, &ElevatorMineTopFx::DoStop);
}

void ElevatorMineTopFx::DoStop() {
    if (!_gear->activeInScene()) return;
    LiftGear::DoStop();
    // The delay of 0.6 seconds lets the settling turn of 0.5 seconds finish before the tint
    // begins. The renderer needs at least two materials.
    TweenColor(*_gear->Get<Renderer>()->materials().at(1), _stopColor, 0.35f).Ease(Ease::InBack).Delay(0.6f);
}

void tempElevatorLift::Describe(Fields& fields) {
    LiftGear::Describe(fields);
    fields("_elevator", _elevator);
    fields("targetY", targetY);
}

}  // namespace karn
