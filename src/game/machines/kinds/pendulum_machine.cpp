/*
 * Swings an arm down to rest before the camera turns and up again afterwards, to a side that
 * depends on the view. MoveDown starts on the event before the turn; MoveMachine starts a routine
 * that waits for both the arm and the camera, then calls MoveUp. The _movingDown flag links the
 * two halves. Each new movement first goes through CleanMovingStates, which closes the one under
 * way.
 */
#include "game/machines/kinds/pendulum_machine.h"

#include "engine/content/fields.h"
#include "engine/system/log.h"
#include "engine/tween/object_tweens.h"
#include "game/control/camera/game_camera.h"
#include "game/core/utils/floors.h"
#include "game/core/utils/geometry.h"

namespace karn {

void PendulumMachine::Describe(Fields& fields) {
    CameraDrivenMachine::Describe(fields);
    fields("easeCurveDown", easeCurveDown);
    fields("platform", platform);
    fields("connecter", connecter);
}

void PendulumMachine::OnEnabled() {
    CameraDrivenMachine::OnEnabled();
    Listen(GameCamera::preCameraRotatingEvent, &PendulumMachine::MoveDown);
}

void PendulumMachine::SetDefaultStates() {
    CameraDrivenMachine::SetDefaultStates();
    connecter->SetLocalScale({1, 2 * Distance(moveXform->position(), platform->position()), 1});
    MoveUp(false, 0);
}

// The camera watches the pivot while she rides, or it would dive with every swing.
void PendulumMachine::SetHasPlayer(bool state) {
    CameraDrivenMachine::SetHasPlayer(state);
    GameCamera& camera = GameCamera::Instance();
    camera._followPend = state;
    camera.SetFollowObject(state ? moveXform : nullptr);
}

float PendulumMachine::moveDownDur() const {
    constexpr float kSecondsPerDegree = 0.009f;
    // An arm lying at 90 degrees takes 0.81 s at speed 1; one that is half way down takes half of
    // that.
    return Angle(moveXform->up(), kUp) * kSecondsPerDegree / moveSpeed;
}

float PendulumMachine::moveUpDur() const {
    return 0.7f / moveSpeed;
}

bool PendulumMachine::AtRest() const {
    return Utils::RotationEqual(moveXform->localEuler(), kZero);
}

Vec3 PendulumMachine::GetTargetRot() const {
    const Vec3 view = GameCamera::Instance().object().forward();
    // The axes are compared as they stand now, so the answer is right only with the arm at rest. A
    // view along none of the four gives zero, and the arm stays down.
    if (Utils::IsParallel(moveXform->forward(), view, false)) return {90, 0, 0};
    if (Utils::IsParallel(-moveXform->forward(), view, false)) return {-90, 0, 0};
    if (Utils::IsParallel(moveXform->right(), view, false)) return {0, 0, -90};
    if (Utils::IsParallel(-moveXform->right(), view, false)) return {0, 0, 90};
    return kZero;
}

void PendulumMachine::MoveDown() {
    if (_movingDown || !IsMoveable()) return;
    CleanMovingStates();
    if (AtRest()) {
        OnCompleteMoveDown();
    } else {
        Eased(SwingToRest(), easeCurveDown).OnComplete(this, &PendulumMachine::OnCompleteMoveDown);
        // Set after CleanMovingStates, which would otherwise take the new swing for an old one and
        // end it.
        _movingDown = true;
        if (switchedOn() && IsVisible()) PlaySound("pendulum_down");
    }
    _oldRot = moveXform->localEuler();
}

Tween PendulumMachine::SwingToRest() {
    return TweenLocalRotation(moveXform, Quat{}, moveDownDur())
        .OnUpdate(this, &PendulumMachine::ResetPlatformRot);
}

void PendulumMachine::OnCompleteMoveDown() {
    _movingDown = false;
    ResetPlatformRot();
}

float PendulumMachine::MoveMachine() {
    CleanMovingStates();
    RestartRoutine(_secRoutine, MoveUpRoutine());
    return _moveMachineDur;
}

Routine PendulumMachine::MoveUpRoutine() {
    _moveDownTimer.Restart();
    while (_movingDown || GameCamera::Instance().moving) co_await NextFrame();
    _moveDownTimer.Stop();
    MoveUp(true, static_cast<float>(_moveDownTimer.seconds()));
}

void PendulumMachine::MoveUp(bool blend, float startDur) {
    CleanMovingStates();
    CameraDrivenMachine::MoveMachine();
    _moveMachineDur = startDur;
    if (!blend) {
        // Back to rest first, since GetTargetRot reads the arm's own axes.
        moveXform->SetLocalEuler(kZero);
        moveXform->SetLocalEuler(GetTargetRot());
        OnCompleteMove();
        return;
    }

    _moveMachineDur += moveUpDur();
    if (!AtRest()) {
        // The turn ended before the arm was down.
        _moveMachineDur += moveDownDur();
        SwingToRest().Ease(Ease::Linear).OnComplete(this, [this] {
            // Exactly zero, so that the second MoveUp passes the AtRest test instead of starting
            // another swing down, and the added rotation begins from a clean pose.
            moveXform->SetLocalEuler(kZero);
            MoveUp(true, 0);
        });
        return;
    }
    // The floors are off while she rides upwards; OnCompleteMove puts them back, so an upswing
    // that is cut short has to reach it too.
    if (HasPlayer()) Utils::SetAllFloorState(false, object());
    TweenLocalRotation(moveXform, GetTargetRot(), moveUpDur(), RotateMode::LocalAxisAdd)
        .OnUpdate(this, &PendulumMachine::ResetPlatformRot)
        .OnComplete(this, &PendulumMachine::OnCompleteMove);
    if (switchedOn() && IsVisible()) PlaySound("pendulum_up");
}

void PendulumMachine::OnCompleteMove() {
    CameraDrivenMachine::OnCompleteMove();
    ResetPlatformRot();
    if (HasPlayer()) Utils::SetAllFloorState(true, object());
}

void PendulumMachine::CleanMovingStates() {
    _secRoutine.Stop();
    KillTweens(moveXform);
    // The tweens are gone by now, so the endings are run by hand: the flag is cleared, the
    // platform's rotation reset and the floors restored. Killing comes first, or an old tween
    // could still write to the arm after its ending.
    if (_movingDown) OnCompleteMoveDown();
    if (_moving) OnCompleteMove();
}

void PendulumMachineData::DescribeSettings(Fields& fields) {
    CameraDrivenMachineData::DescribeSettings(fields);
    fields("length", length);
}

void PendulumMachineData::SetData(Object& go) {
    CameraDrivenMachineData::SetData(go);
    go.Get<PendulumMachine>()->platform->SetLocalPosition({0, length, 0});
}

void PendulumMachineData::GetData(Object& go) {
    const PendulumMachine& machine = RequireScript<PendulumMachine>(go, "PendulumMachine");
    const Vec3 pivot = machine.moveXform->localPosition();
    // SetData can restore only a length along y, so a pivot off that axis is refused, before any
    // of this data has been overwritten.
    if (!Utils::FloatEqual(pivot.x, 0) || !Utils::FloatEqual(pivot.z, 0)) {
        throw Fault("non-zero tx or ty value found on moveXform: " + go.name);
    }
    CameraDrivenMachineData::GetData(go);
    length = machine.platform->localPosition().y;
}

}  // namespace karn
