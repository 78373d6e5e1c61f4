/*
 * Turns the moving part about one local axis as the camera turns, and counts the degrees really
 * turned. MoveMachine adds what the last turn left undone to the new quarters and starts a tween,
 * whose updates feed the count. OnCompleteMove stores target and count as a signed pair for the
 * next MoveMachine; OnCompleteTurn, reached when a tween runs its full course, marks nothing as
 * owed.
 */
#include "game/machines/kinds/rotate_machine.h"

#include <cstdlib>

#include "engine/content/fields.h"
#include "engine/tween/object_tweens.h"
#include "game/control/camera/game_camera.h"
#include "game/core/utils/geometry.h"

namespace karn {
namespace {

constexpr float kQuarter = 90;
constexpr float kSnapTolerance = 0.1f;
constexpr float kIdleDegreesPerSecond = 60;

}  // namespace

void RotateMachine::Describe(Fields& fields) {
    CameraDrivenMachine::Describe(fields);
    fields("rotateAxis", rotateAxis);
    fields("flipDirection", flipDirection);
}

Vec3 RotateMachine::CurVec() const {
    // The reference must stand off the axis: a vector along the axis would not move and would
    // measure nothing.
    return rotateAxis == RotateAxis::Y ? moveXform->forward() : moveXform->up();
}

void RotateMachine::GetCurNormal(float rotVal) {
    // A turn of +90 gives a sign of -1 and the axis as normal, a turn of -90 gives +1 and the axis
    // reversed. Either way the count grows as the turn runs, and sign times count leads back.
    _updateSign = rotVal >= 0 ? -1 : 1;
    _updateNormal = moveXform->rotation() * NewRot(-_updateSign);
}

Vec3 RotateMachine::NewRot(float rotVal) const {
    Vec3 rot;
    rot[static_cast<int>(rotateAxis)] = rotVal;
    return rot;
}

// Not read from the Euler angles, whose x folds back at a quarter turn.
float RotateMachine::CurVal() const {
    const Vec3 rest = rotateAxis == RotateAxis::Y ? kForward : kUp;
    return WrapDegrees(Utils::SignedAngle(rest, moveXform->localRotation() * rest, NewRot(1)));
}

float RotateMachine::MoveMachine() {
    CameraDrivenMachine::MoveMachine();
    const int quarters = GameCamera::Instance().NumPlanePassed(true);
    // Cut short at 60 of 90, a turn leaves 30, so another quarter the same way turns 120 and one
    // the other way -60.
    const float undone = _oldTargetAngle - _oldUpdateAngle;
    const float rot = undone + kQuarter * static_cast<float>(flipDirection ? -quarters : quarters);
    _updateAngle = 0;
    _targetAngle = 0;
    if (Utils::FloatEqual(rot, 0)) {
        OnCompleteMove();
        return 0;
    }

    const float dur = (std::abs(quarters) == 3 ? 1.5f : 1) / moveSpeed;
    _updateStartVec = CurVec();
    GetCurNormal(rot);
    _targetAngle = rot;
    Eased(Turn(rot, dur)).OnComplete(this, &RotateMachine::OnCompleteTurn);
    return dur;
}

Tween RotateMachine::Turn(float degrees, float dur) {
    return TweenLocalRotation(moveXform, NewRot(degrees), dur, RotateMode::LocalAxisAdd)
        .OnUpdate(this, &RotateMachine::UpdateCurAngle);
}

void RotateMachine::UpdateCurAngle() {
    // Summed in small steps because an angle between two vectors stops at 180 degrees: a turn of
    // 270 measured from its start would read as -90.
    _updateAngle += Utils::SignedAngle(_updateStartVec, CurVec(), _updateNormal);
    _updateStartVec = CurVec();
}

void RotateMachine::MoveBackMachince() {
    CameraDrivenMachine::MoveBackMachince();
    // Ends without storing a new pair, so degrees owed before this turn are still owed after it.
    Turn(_updateSign * _updateAngle, _moveBackDur).OnComplete(this, &RotateMachine::OnCompleteMoveBack);
}

void RotateMachine::OnCompleteMoveBack() {
    const float angle = CurVal();
    const float square = std::round(angle / kQuarter) * kQuarter;
    // An angle of 89.95 becomes exactly 90, while one of 60 stays. The other two angles are set to
    // zero.
    moveXform->SetLocalEuler(
        NewRot(Utils::FloatEqual(angle, square, kSnapTolerance) ? WrapDegrees(square) : angle));
    UpdateCurAngle();
    CameraDrivenMachine::OnCompleteMove();
}

void RotateMachine::OnCompleteMove() {
    OnCompleteMoveBack();
    _oldTargetAngle = _targetAngle;
    // The count is positive in both directions but the target is not: 60 of -90 is stored as -60,
    // leaving -30.
    _oldUpdateAngle = _targetAngle < 0 ? -_updateAngle : _updateAngle;
}

// The progress is a sum of many small angles; its rounding must not pass for something left undone.
void RotateMachine::OnCompleteTurn() {
    OnCompleteMove();
    _oldUpdateAngle = _oldTargetAngle;
}

void RotateMachine::IdleMove() {
    idleMoveTransform->Rotate(kUp * (Time().delta * idleMoveSpeed * kIdleDegreesPerSecond));
}

void RotateMachine::StopIdleMove() {
    CameraDrivenMachine::StopIdleMove();
    if (!idleMoveTransform) return;
    const float yaw = idleMoveTransform->localEuler().y;
    // At 130 the part is 40 past a square and goes back to 90; at 145 it is 55 past and goes on to
    // 180.
    const float past = std::fmod(yaw, kQuarter);
    TweenLocalRotation(idleMoveTransform, {0, yaw - past + (past > 50 ? kQuarter : 0), 0}, 0.25f);
}

void RotateMachine::PlayEnableChangedSound(bool state) {
    PlaySound(state ? "machine_triggered_yellow_on" : "machine_triggered_yellow_off");
}

void RotateMachineData::DescribeSettings(Fields& fields) {
    CameraDrivenMachineData::DescribeSettings(fields);
    fields("rotateAxis", rotateAxis);
    fields("flipDirection", flipDirection);
    fields("moveXformPos", moveXformPos);
}

void RotateMachineData::SetData(Object& go) {
    CameraDrivenMachineData::SetData(go);
    go.Get<RotateMachine>()->moveXform->SetLocalPosition(moveXformPos);
}

void RotateMachineData::GetData(Object& go) {
    CameraDrivenMachineData::GetData(go);
    moveXformPos = go.Get<RotateMachine>()->moveXform->localPosition();
}

}  // namespace karn
