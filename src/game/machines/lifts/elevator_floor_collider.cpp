/*
 * Starts the lift when the player stops on its tile. The stop event leads through
 * `AutoTriggerMove` to `TriggerMove`, which `_triggerOk` limits to one success until she steps
 * off.
 */
#include "game/machines/lifts/elevator_floor_collider.h"

#include "engine/physics/collider.h"
#include "game/control/player/char_player.h"
#include "game/machines/lifts/elevator.h"

namespace karn {

void ElevatorFloorCollider::OnEnabled() {
    Listen(CharPlayer::playerStoppedEvent, &ElevatorFloorCollider::AutoTriggerMove);
}

Elevator& ElevatorFloorCollider::Lift() const {
    return *machine.As<Elevator>();
}

void ElevatorFloorCollider::OnPlayerEnter() {
    FloorCollider::OnPlayerEnter();
    Lift().SetPlayerState(true, true, false);
}

void ElevatorFloorCollider::OnPlayerExit() {
    FloorCollider::OnPlayerExit();
    _triggerOk = true;
    Lift().SetPlayerState(false, true, false);
}

void ElevatorFloorCollider::AutoTriggerMove() {
    if (!_autoTriggerBlocked) TriggerMove();
}

bool ElevatorFloorCollider::HoldsPlayerWholly() const {
    const Bounds floor = object().Get<BoxCollider>()->bounds();
    const Bounds body = CharPlayer::Instance().refCollider->bounds();
    // Drops from her centre to the middle of the floor's thickness. With her centre at height 2,
    // half heights of 1 and 0.25 give 0.75, the centre of a floor whose top is at 1.
    const Vec3 base = body.center - kUp * (body.extents.y + floor.extents.y);
    const Vec3 corner = body.extents.WithY(0);
    // Both bounds are axis-aligned, so two opposite corners inside mean that her whole base is
    // inside.
    return floor.Contains(base + corner) && floor.Contains(base - corner);
}

float ElevatorFloorCollider::TriggerMove() {
    if (!HoldsPlayerWholly() || !_triggerOk || !CharPlayer::Instance().IsOnFloor(this)) return 0;
    const float dur = Lift().MoveToNextTarget();
    OnMoveStarted.Raise();
    _triggerOk = false;
    return dur;
}

}  // namespace karn
