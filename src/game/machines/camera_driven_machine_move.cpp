// How a camera-driven machine moves, and moves back when it is blocked.

#include "engine/tween/tween.h"
#include "game/control/camera/game_camera.h"
#include "game/machines/camera_driven_machine.h"
#include "game/machines/platforms/base_platform.h"

namespace karn {

bool CameraDrivenMachine::IsMoveable() {
    return object().activeInScene() && _enabled;
}

float CameraDrivenMachine::CallMoveMachine() {
    _moveDur = 0;
    // The return value relies on `RestartRoutine` running the routine at once up to its first
    // wait, because that stretch sets `_moveDur`. An inactive object returns 0.
    if (object().activeInScene()) RestartRoutine(_moveMachineRoutine, CallMoveMachineRoutine());
    return _moveDur;
}

Routine CameraDrivenMachine::CallMoveMachineRoutine() {
    // A machine still moving back skips this turn, which leaves `_moveDur` at 0.
    if (IsMoveable() && !_movingBack) _moveDur = MoveMachine();
    if (_moveDur <= 0) co_return;

    const float early = TriggerPlatformMove(true, _moveDur);
    // With a 2 s move and platforms asking for 0.3 s and 0.5 s, `early` is 0.5 and both hear of
    // the end after 1.5 s. A move back in the meantime sets `_moveFailed`, and the end call is
    // dropped.
    co_await Seconds(_moveDur - early);
    if (!_moveFailed) TriggerPlatformMove(false, _moveDur);
}

float CameraDrivenMachine::MoveMachine() {
    // Stopping comes before the flags are set, since `StopMachine` can reach `OnCompleteMove`,
    // which clears `_moving`.
    if (_moving) StopMachine();
    _moveFailed = false;
    _moving = true;
    _movingBack = false;
    return 0;
}

void CameraDrivenMachine::StopMachine() {
    if (!IsTweening(moveXform)) return;
    KillTweens(moveXform);
    OnCompleteMove();
}

void CameraDrivenMachine::OnCompleteMove() {
    _moving = false;
    _movingBack = false;
}

void CameraDrivenMachine::CallMoveBackMachine(Object& triggerGeo) {
    // `_movingBack` makes further contacts during the return count for nothing.
    if (!_moving || _movingBack || !IsMoveable() || !IsBlockedBy(triggerGeo)) return;
    MoveBackMachince();
    TriggerPlatformMoveBack(_moveBackDur);
}

void CameraDrivenMachine::MoveBackMachince() {
    KillTweens(moveXform);
    // The flags are set ahead of the visibility test, so a machine off screen is marked as blocked
    // too, just without shake or sound. `OnCompleteMove` has to follow, or `_movingBack` keeps
    // refusing later turns.
    _movingBack = true;
    _moveFailed = true;
    if (!IsVisible()) return;
    GameCamera::Instance().Shake(0.3f, {0.1f, 0.3f, 0}, 60, 20);
    PlayMachineBlockSound();
}

Ref<BasePlatform> CameraDrivenMachine::DrivenPlatform(Object& go) const {
    const Ref<BasePlatform> platform = go.Get<BasePlatform>();
    return _drivePlatform && platform && platform->canUse() ? platform : nullptr;
}

// Returns how much earlier than the move's end the platforms want to hear of it.
float CameraDrivenMachine::TriggerPlatformMove(bool start, float moveDur) {
    float early = 0;
    for (const Ref<Object>& go : followObjects) {
        const Ref<BasePlatform> platform = DrivenPlatform(*go);
        if (!platform) continue;
        if (start) {
            platform->SetMachineMoveDuration(moveDur);
            platform->OnMachineMoveStarted();
            early = std::max(early, platform->MoveEndedDurOff());
        } else {
            platform->OnMachineMoveEnded();
        }
    }
    return early;
}

void CameraDrivenMachine::TriggerPlatformMoveBack(float dur) {
    for (const Ref<Object>& go : followObjects) {
        if (const Ref<BasePlatform> platform = DrivenPlatform(*go)) platform->OnMachineMoveBack(dur);
    }
}

}  // namespace karn
