#pragma once

#include "engine/math/color.h"
#include "game/machines/follow_object_machine.h"

namespace karn {

class BasePlatform;
class LightBeam;
class MachineFX;
class MachineGhost;
class ParticleSystem;
class Renderer;

/// How a machine is switched on or off.
struct SwitchOptions {
    bool blend = true;
    bool sound = true;
    bool ghostRandDelay = false;
};

/// How the player's switching of a machine shows.
struct FlipOptions {
    bool playAnim = true;  // her crystal flies to the altar
    bool sound = true;
};

/// What a level says about a machine that the camera drives.
struct CameraDrivenSettings {
    int priority = 0;  // lower waves move first
    bool enableByPlayer = false;
    bool defaultEnabledState = false;
    bool controllerEnabledState = true;  // false hides the controller, and the ghost world leaves it alone

    void Describe(Fields& fields);
};

/// A machine that moves each time the camera completes a turn, if it is switched on. The player switches it
/// by stepping on it; in the ghost world it is off for as long as she stands on it instead. The kinds decide
/// what a move does: `MoveMachine` starts one, and `OnCompleteMove` must end it.
class CameraDrivenMachine : public FollowObjectMachine, public CameraDrivenSettings {
public:
    Ref<Object> idleMoveTransform;  // stirs while the machine is on
    float idleMoveBound = 0.2f;
    float idleMoveSpeed = 1;
    Ref<Object> controller;
    std::vector<Ref<Renderer>> controllerMeshes;
    Ref<Object> alter;  // the altar that the crystal flies to
    Ref<MachineGhost> ghost;
    Ref<ParticleSystem> alterPS;
    Ref<LightBeam> alterLight;   // invites her while she is elsewhere
    Ref<LightBeam> playerLight;  // shines while she stands here

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void Init() override;
    void UpdateFollowObjects() override;

    // ---- Switching

    bool GetEnabled() const { return _enabled; }
    /// Refused while the machine moves.
    virtual void SetEnabled(bool state, SwitchOptions options);
    void SetHasPlayer(bool state) override;
    /// Switches it over as the player does.
    void FlipEnabled(FlipOptions options);
    /// While blocked, stepping on the machine does not switch it.
    void SetBlockAutoActive(bool state) { _blockAutoActive = state; }

    // ---- Moving

    virtual bool IsMoveable();
    /// Starts the move for the turn just made and returns its seconds; 0 when nothing moves.
    float CallMoveMachine();
    /// A blocker volume met `triggerGeo`: moves back if that is one of the blocking objects.
    void CallMoveBackMachine(Object& triggerGeo);
    bool IsMoving() const { return _moving; }
    bool IsMovingInCamera() { return IsVisible() && _moving; }

    // ---- Sounds

    virtual void PlayMachineMoveSound() {}
    virtual void PlayMachineBlockSound() {}
    virtual void PlayEnableChangedSound(bool /*state*/) {}
    virtual void PlayMachineIdleSound() {}
    void StopMachineIdleSound();

protected:
    /// After each level load, once the follow objects are known.
    virtual void SetDefaultStates();
    /// Every frame while the machine is on.
    virtual void IdleMove();
    virtual void StopIdleMove();
    /// She stepped on or off in the ghost world.
    virtual void SetEnabledPWLevel(bool has_player);
    virtual void OnEnabledChanged(bool /*newState*/, bool /*blend*/) {}

    virtual float MoveMachine();
    /// Takes the next pose at once.
    virtual void MoveMachineInst() { ParentFollowObjects(); }
    virtual void MoveBackMachince();
    virtual void OnCompleteMove();
    virtual void StopMachine();

    static constexpr float _moveBackDur = 0.5f;

    bool _idleMoveStarted = false;
    bool _moving = false;
    bool _movingBack = false;
    bool _drivePlatform = true;  // passes its switching and its moves on to its platforms

private:
    void Tick() override;
    void LateTick() override;

    void InitAlterLight();
    void SetPlayerLight(bool state);
    void SetAlterLight(bool state);

    Routine ActivateAnim(Ref<Object> animObj, bool enabled);
    void CancelFlipEnabled();
    void SwitchFollowObject(Object& go, bool state, bool blend);
    void UpdateMoveBlocker(Object& go, bool state);
    void TriggerPlatformEnabled(Object& go, bool state, bool blend);
    void SetGhostEnabled(bool state, bool randDelay);

    Routine CallMoveMachineRoutine();
    Ref<BasePlatform> DrivenPlatform(Object& go) const;
    float TriggerPlatformMove(bool start, float moveDur);
    void TriggerPlatformMoveBack(float dur);

    bool _enabled = false;
    bool _flippingEnabled = false;  // a switch by the player is under way
    bool _doCancelFlipEnabled = false;
    bool _blockAutoActive = false;
    bool _moveFailed = false;
    float _moveDur = 0;
    RoutineId _activateRoutine;
    RoutineId _moveMachineRoutine;
    Ref<MachineFX> _fx;
    int _glowLayer = 0;

    float _defaultAlterLightRange = 0;
    std::string _alterLightTweenId;
    float idleMoveX = 0, idleMoveZ = 0;  // the idle's heading
    float idleXM = 1, idleZM = 1;        // and its signs

    // The authored look, as the level found it.
    Vec3 _defaultAlterPos;
    Vec3 _idleMovePos, _idleMoveRot;
    std::vector<Color> _defaultColors;
    std::vector<Color> _followObjectDefaultColors;
};

class CameraDrivenMachineData : public FollowObjectMachineData, public CameraDrivenSettings {
public:
    using ObjectData::Describe;

protected:
    void DescribeSettings(Fields& fields) override;
    Ref<Component> GetScript(Object& go) override {
        return RequireScript<CameraDrivenMachine>(go, "CameraDrivenMachine");
    }
};

}  // namespace karn
