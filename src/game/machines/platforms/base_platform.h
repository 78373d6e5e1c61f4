#pragma once

#include "engine/math/curve.h"
#include "game/core/base_behavior.h"

namespace karn {

class BaseMachine;
class PlatformFX;

/// A walkable piece that a machine carries. It is on while its machine is, and shows it; the machine calls
/// the `OnMachine...` hooks. In the ghost world it is off, and stays behind, while the player stands on it.
class BasePlatform : public BaseBehavior {
public:
    struct PartGroup {
        Ref<Object> meshGroup;      // its children are the parts
        Ref<Object> particleGroup;  // its children carry particle systems

        void Describe(Fields& fields);
    };

    bool useEnableEaseCurve = false;
    Curve enableEaseCurve;
    Ref<BaseMachine> machine;  // set by the machine that names this platform

    Event<Object&> ParentedEvent;
    /// In the ghost world: she stepped on or off, and the platform is now on (true) or off.
    Event<bool> OnWorldbPlayerTriggered;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void Init() override;

    /// Whether the machine may carry it and tell it things.
    bool canUse() const { return _canUse; }
    bool HasPlayer() const { return _hasPlayer; }
    bool GetEnabled() const { return _enabled; }
    /// Called by the floor tile that she enters or leaves, and only for a change.
    virtual void SetHasPlayer(bool state);

    virtual void OnParented(Object& machineObject);
    virtual void PreMachineEnabledChanged(Object& /*machineObject*/) {}
    void OnMachineEnabledChanged(bool state, bool blend);
    virtual void OnMachineEnabled(bool blend);
    virtual void OnMachineDisabled(bool blend);

    void SetMachineMoveDuration(float dur) { _machineMoveDur = dur; }
    /// How many seconds before a move's end it wants `OnMachineMoveEnded`.
    float MoveEndedDurOff() const { return _moveEndDurOff; }
    virtual void OnMachineMoveStarted() {}
    /// Not called for a move that was blocked.
    virtual void OnMachineMoveEnded() {}
    virtual void OnMachineMoveBack(float /*dur*/) {}

    /// Plays or stops the particle systems on a group's children, if there is a group.
    static void SetParticleState(Ref<Object> group, bool state);
    static void SetParticleState(const PartGroup& group, bool state) {
        SetParticleState(group.particleGroup, state);
    }
    static float GetRandomMult(float x1, float x2);
    static float GetRandomMult(Vec2 range) { return GetRandomMult(range.x, range.y); }

protected:
    /// Whether the machine's on and off sounds play as she steps off and on in the ghost world.
    virtual bool EchoesMachineSounds() const { return false; }

    float _enableDur = 0;  // the beat of the on and off looks, in seconds
    bool _canUse = true;
    bool _matchMachineEnabled = true;  // false: on while the machine is off
    float _machineMoveDur = 0.5f;
    float _moveEndDurOff = 0;
    bool _hasPlayer = false;

private:
    bool _enabled = false;
    bool _echoing = false;
    Ref<PlatformFX> _fx;
};

}  // namespace karn
