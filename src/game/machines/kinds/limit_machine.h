#pragma once

#include "game/machines/camera_driven_machine.h"

namespace karn {

class TempLimitMachineFx;

/// Owns a row of limit platforms, its follow objects. Switching it on contracts them all; each quarter turn
/// then brings out the next, and with the last one out it switches itself off.
class LimitMachine : public CameraDrivenMachine {
public:
    Ref<TempLimitMachineFx> tempLimitMachineFx;

    void Describe(Fields& fields) override;
    void Init() override;
    /// Refused when it would take the ground from under the player or bring a platform out inside her.
    void SetEnabled(bool state, SwitchOptions options) override;

    /// The last platform that is out.
    int CurrentId() const { return _curId; }
    bool CanSetEnable(bool state);
    bool PlatformHiddenAndIntersectPlayer(Object& go);

    /// Brings out the platforms up to `id` and contracts the rest. Returns the seconds it takes.
    float SetVisState(int id, bool blend);
    float SetPlatformState(Object& go, bool state, bool blend, bool fromPlayer = false);

protected:
    void SetDefaultStates() override;
    void IdleMove() override;
    void StopIdleMove() override;
    void SetEnabledPWLevel(bool has_player) override;
    void OnEnabledChanged(bool newState, bool blend) override;
    float MoveMachine() override;

private:
    static constexpr int kNoneOut = -1;
    static constexpr int kRestart = -2;  // all were out: the next quarter turn contracts them

    int LastIndex() const { return static_cast<int>(followObjects.size()) - 1; }
    void ShowSwitchedState(bool state, bool blend);
    void PlayPlatformSound(bool state);
    void IdleScale(bool expand);

    int _curId = 0;
};

}  // namespace karn
