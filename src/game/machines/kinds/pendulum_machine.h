#pragma once

#include "engine/system/clock.h"
#include "game/machines/camera_driven_machine.h"

namespace karn {

/// A level platform on an arm. The arm drops to rest when a turn begins, and afterwards swings up a quarter
/// circle along the new view.
class PendulumMachine : public CameraDrivenMachine {
public:
    Curve easeCurveDown;
    Ref<Object> platform;
    Ref<Object> connecter;  // the arm's mesh, half a unit long

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void SetHasPlayer(bool state) override;
    /// A pendulum has no loose parts to shake.
    void ShakeParts(float /*dur*/) {}

protected:
    void SetDefaultStates() override;
    float MoveMachine() override;
    void OnCompleteMove() override;

private:
    float moveDownDur() const;
    float moveUpDur() const;
    bool AtRest() const;
    Vec3 GetTargetRot() const;

    void MoveDown();
    Tween SwingToRest();
    void OnCompleteMoveDown();
    Routine MoveUpRoutine();
    void MoveUp(bool blend, float startDur);
    void CleanMovingStates();
    void ResetPlatformRot() { platform->SetEuler(kZero); }

    bool _movingDown = false;
    Vec3 _oldRot;  // where the last swing back began
    float _moveMachineDur = 0;
    RoutineId _secRoutine;
    Stopwatch _moveDownTimer;
};

class PendulumMachineData : public CameraDrivenMachineData {
public:
    float length = -8;  // the platform's height from the pivot: negative hangs

    void SetData(Object& go) override;
    void GetData(Object& go) override;

protected:
    void DescribeSettings(Fields& fields) override;
    Ref<Component> GetScript(Object& go) override {
        return RequireScript<PendulumMachine>(go, "PendulumMachine");
    }
};

}  // namespace karn
