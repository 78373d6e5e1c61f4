#pragma once

#include "engine/content/enum_names.h"
#include "game/machines/camera_driven_machine.h"

namespace karn {

/// Turns its moving part a quarter for each quarter turn of the camera. What a turn leaves undone when the
/// next one cuts it short is added to that one.
class RotateMachine : public CameraDrivenMachine {
public:
    enum class RotateAxis : uint8_t { X, Y, Z };

    RotateAxis rotateAxis = RotateAxis::Y;
    bool flipDirection = false;

    void Describe(Fields& fields) override;

    void PlayMachineMoveSound() override { PlaySound("machine_move_rotate"); }
    void PlayMachineBlockSound() override { PlaySound("machine_blocked_rotate"); }
    void PlayEnableChangedSound(bool state) override;

protected:
    void IdleMove() override;
    void StopIdleMove() override;
    float MoveMachine() override;
    void MoveBackMachince() override;
    void OnCompleteMove() override;

private:
    /// The direction of the moving part by which its progress is measured.
    Vec3 CurVec() const;
    void GetCurNormal(float rotVal);
    Vec3 NewRot(float rotVal) const;
    float CurVal() const;
    Tween Turn(float degrees, float dur);
    void UpdateCurAngle();
    void OnCompleteTurn();
    void OnCompleteMoveBack();

    Vec3 _updateStartVec;
    Vec3 _updateNormal;      // the axis, pointing so that the running turn counts positive
    float _updateSign = 0;   // of the way back
    float _updateAngle = 0;  // degrees turned so far
    float _targetAngle = 0;
    // Of the last turn that ended, both signed.
    float _oldTargetAngle = 0;
    float _oldUpdateAngle = 0;
};
KARN_ENUM_NAMES(RotateMachine::RotateAxis, "X", "Y", "Z")

class RotateMachineData : public CameraDrivenMachineData {
public:
    RotateMachine::RotateAxis rotateAxis = RotateMachine::RotateAxis::Y;
    bool flipDirection = false;
    Vec3 moveXformPos;  // the pivot, from the machine

    void SetData(Object& go) override;
    void GetData(Object& go) override;

protected:
    void DescribeSettings(Fields& fields) override;
    Ref<Component> GetScript(Object& go) override {
        return RequireScript<RotateMachine>(go, "RotateMachine");
    }
};

}  // namespace karn
