#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/curve.h"
#include "engine/system/clock.h"
#include "engine/tween/ease.h"
#include "game/core/base_behavior.h"
#include "game/core/state_machine.h"

namespace karn {

class Camera;
class CameraDrivenMachine;
class Image;
class PowerwallGhost;

/// As a tilt angle: leave the tilt as it is.
inline constexpr float kKeepTilt = -1;

/// A view to frame. Whatever is left out stays as it is.
struct Persp {
    float fov = 0;                // degrees, widened on narrow screens; 0 or less keeps it
    Vec3 pos;                     // the point to look at, if `usePos`
    Vec3 fwd;                     // the direction to look along; zero keeps it
    float tiltAngle = kKeepTilt;  // without `fwd`: degrees below the horizontal
    float dur = 0;
    Ease easeType = Ease::InOutQuad;
    float delay = 0;
    bool asOffset = false;  // `fov`, `pos` and `tiltAngle` add to the present framing
    bool usePos = false;
    bool posInWorldSpace = false;
};

/// A view of a world point along a mix of two directions, each first tilted down by `tiltAngle`.
struct BlendedPersp {
    Vec3 vecA;
    Vec3 vecB;
    float vecAWeight = 1;  // may leave [0, 1], to lean past either direction
    float tiltAngle = 0;
    Vec3 pos;
    bool usePos = true;
    bool posInWorldSpace = true;
    float dur = 0;
    float fov = 0;
    Ease easeType = Ease::InOutQuad;
    float delay = 0;
};

/// A turn of the camera that the game makes, not the player.
struct ScriptedTurn {
    float dur = 0;
    std::optional<Curve> easeCurve;  // none is InOutQuad
    bool resumeCameraState = true;   // afterwards the player may turn, if the level allows it
    Action postFunc;
};

/// The one camera rig. It follows the player from one of four directions, turns under two fingers, moves the
/// level's machines after each turn, and lets scenes reframe the view. From the top, its objects are:
/// `cameraFollow`, this one (yaw), the pitch of a turn, `offsetPivot` (the level's tilt), `cameraPan` (the
/// point looked at), the shake pivot, and `perspCamera`.
class GameCamera : public BaseBehavior, public Single<GameCamera> {
public:
    using CameraMoveEvent = Event<>;
    using CameraDirectionEvent = Event<bool>;  // isLeft

    // The stages of a turn by the player, in order.
    static inline CameraMoveEvent preCameraRotatingEvent;
    static inline CameraMoveEvent cameraRotatingEvent;          // every frame until the snap ends
    static inline CameraDirectionEvent cameraDirectionChanged;  // every drag that keeps its sense
    static inline CameraMoveEvent cameraReleasedEvent;
    static inline CameraMoveEvent adjustEnalbedDirEvent;  // released on a forbidden direction
    static inline CameraMoveEvent cameraStoppedEvent;     // counted, and the first wave has started
    static inline CameraMoveEvent postCameraStoppedEvent;
    static inline CameraMoveEvent postMoveMachineEvent;  // the waves are over; at once if none waits

    /// Every late frame while the camera follows.
    static inline CameraMoveEvent cameraMovingEvent;
    /// The power walls were switched.
    Event<bool> OnSetWall;

    Vec3 cameraFollowOffset;
    Ref<Object> cameraFollow;
    Ref<Object> cameraLookAt;  // what machine ghosts face
    Ref<Object> cameraPan;
    Ref<Object> offsetPivot;
    Ref<Camera> perspCamera;
    Ref<Camera> playerCamera;  // the close-up of the player alone
    Ref<Image> playerBg;
    Ref<Camera> glowCamera;
    Ref<Camera> glowDepthCamera;
    Ref<Object> globalPPVolume;
    float vDegreeOfFreedom = 20;  // how far a turn may pitch, in degrees

    bool cameraEnabled = false;  // the player may turn
    bool followEnabled = true;
    bool moving = false;        // from the start of a turn to the end of its snap
    bool bouncingBack = false;  // during the snap
    bool alreadyRotatedLeft = false;
    bool alreadyRotatedRight = false;
    bool _followPend = false;  // the pendulums' note that one of them is followed

    void Describe(Fields& fields) override;

    // ---- The rig

    /// Puts the rig as it is at the start of a level.
    void Reset();
    void SetEnabled(bool state) { cameraEnabled = state; }
    /// Lets the player turn if the current level does.
    void SetEnabledAsLevelSays();
    Camera& CurCamera() const;
    /// Follows the height of `obj` instead of the player's; none goes back to her.
    void SetFollowObject(Ref<Object> obj);
    /// How much wider a field of view given outright is on a narrow screen.
    float fov_scaler() const { return _fov_scaler; }
    /// These make up for the wider field of view on narrow screens.
    float global_scaler() const { return 2 - _fov_scaler; }
    float ui_scaler() const { return 1 + (1 - _fov_scaler) * 0.5f; }

    // ---- Framing

    void SetPersp(const Persp& view);
    void SetPersp(const BlendedPersp& view);
    void SetStoryPersp(Vec3 offset, float dur, float fov, Vec3 fwd);
    void RestoreLevelDefaultPersp(float dur, Ease easeType = Ease::InOutQuad, float delay = 0);
    /// Centres the view, at the field of view it had before the last `SetPersp`.
    void RestorePreviousPersp(float dur, Ease easeType = Ease::InOutQuad, float delay = 0);
    float GetPerspFOV() const;
    Vec3 GetPerspLocalPos() const { return cameraPan->localPosition(); }
    Vec3 GetPerspPos() const { return cameraPan->position(); }
    Vec3 GetPerspForward() const { return cameraPan->forward(); }
    void Shake(float dur, Vec3 strength, int vibration, float randomness);
    /// The small shake of something heavy coming to rest.
    void Thud() { Shake(0.3f, {0.2f, 0.05f, 0}, 40, 5); }
    void SetPlayerCameraEnabled(bool state);
    void SetPlayerCameraFade(float dur);

    // ---- Turning

    /// The signed yaw since the turn started, in degrees.
    float RotTotalY() const { return _rotTotalY; }
    /// From the first move wave until the scene is restored.
    bool machineMoving() const { return _machineMoving; }
    /// The quarter turns of the last turn, positive to the left; with `res`, less whole circles.
    int NumPlanePassed(bool res) const { return res ? numPlanePassedRes : numPlanePassed; }
    /// Counts and moves the machines like any turn, but raises none of the turn's other events.
    void RotateToDirection(CameraDirection dir, const ScriptedTurn& turn);
    /// The first of `dirs` that lies next to the present direction, else the first of all.
    static CameraDirection FindClosestDirection(std::span<const CameraDirection> dirs);
    /// The direction nearest to the yaw of the Euler angles `rot`.
    static CameraDirection ClosestCameraDirection(Vec3 rot);
    static Quat ClosestCameraRotation(CameraDirection dir);
    static Quat ClosestCameraRotation(Vec3 rot) { return ClosestCameraRotation(ClosestCameraDirection(rot)); }
    /// Level unit vectors from the followed point toward the camera.
    static Vec3 DirectionVector(CameraDirection dir);
    static Vec3 CurDirectionVector();
    Vec3 CurCameraVector() const;

    // ---- Move waves

    /// The camera-driven machines among the children of the level's top object.
    const std::vector<Ref<CameraDrivenMachine>>& GetCDMS() const { return _cdms; }
    void UpdateCDMS();
    void UpdateFollowObjects();
    /// Moves the machines, one priority after the other, and then calls `postFunc`.
    void CallMoveMachine(Action postFunc);
    void KillMoveMachine() { _moveMachineRoutine.Stop(); }
    /// Brings back the normal look and sound, and the floors.
    void RestoreScene();

    // ---- The magic look, and the ghost world's power walls

    void SetMagicMode(bool state, bool blend = true);
    bool IsPowerWallChapter() const;
    bool IsFirstPowerWallLevel() const;
    void SetPowerWallEnabled(bool state, bool blend);
    bool GetPowerWallEnabled() const { return _powerWallEnabled; }
    bool pwMachineEnabled() const { return _pwMachineEnabled; }
    void SetPwMachineEnabled(bool state) { _pwMachineEnabled = state; }
    void PWGhostBlink();
    void PWGhostFly();
    /// Switches every active machine that the player could switch.
    void SetMachineEnabledStates(bool state);
    /// Whether every active machine is on.
    bool GetMachineEnabledStates() const;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void Tick() override;
    void LateTick() override;

    void LevelReset();
    void LevelInited();
    void LevelLoaded();
    Vec3 FollowedPoint(Vec3 target, Vec3 otherwise) const;
    std::array<Ref<Camera>, 3> Lenses() const;
    void TweenLenses(float fov, float dur, Ease easeType, float delay);

    bool CanStartMove() const;
    void StartMove();
    void Move();
    void DrawTurnRange() const;
    void Rotate();
    void Pitch(float degrees);
    Vec3 ParticleDrag(Vec2 motion) const;
    int CameraFacingArea(Vec3 dir) const;
    float RotSlowAngle(Vec3 dir) const;
    void MoveToClosestPlane();
    void UpdateTotalRot();
    void PostMoveToClosestPlane();
    void CountTurnAndMoveMachines();

    Routine CallMoveMachineRoutine(Action postFunc);
    void PostMoveMachine();

    void ResetPowerWall();
    void SetPpVignette(bool saturated);
    void SetLevelPostProcessing();

    bool _debug = false;
    bool _followX = false;  // also follow her from side to side
    Vec3 _tiltOffset;
    float _internalSpinFieldOfView = 50;  // for a level that names none
    float _spinFieldOfView = 50;          // between levels
    float _rotEndDur = 0.4f;
    float _magicTweenDur = 0.4f;
    float _rotRange = 70;      // degrees that a turn goes freely
    float _rotSlowRange = 40;  // and further degrees in which it slows to a stop
    float _fastSwipMinAngle = 10;

    float _fov_scaler = 1;
    Ref<Object> _vTiltPivot;
    Vec3 _perspCamStartPos;
    Ref<Object> _followObject;
    float _followYOffset = 0;
    float _oldFOV = 0;

    Vec3 _rotStartDir, _rotRangeDirL, _rotRangeDirR, _rotSlowRangeDirL, _rotSlowRangeDirR;
    Vec3 _blendStartVec;  // the view vector at the last step of a snap
    float _rotTotalY = 0;
    float _rotLastFrameY = 0;
    int numPlanePassed = 0;
    int numPlanePassedRes = 0;
    Stopwatch _fastSwipTimer;
    float _fastSwipAngle = 0;

    std::vector<Ref<CameraDrivenMachine>> _cdms;
    RoutineId _moveMachineRoutine;
    bool _machineMoving = false;  // waves have run since the last turn started
    bool _cdmHasPlayer = false;

    float rotating = 0;  // how far the magic look is on
    std::vector<Ref<PowerwallGhost>> _ghosts;
    bool _powerWallEnabled = false;
    bool _pwMachineEnabled = false;
    static constexpr const char* _pwTriggerMachineDelayId = "PWTriggerDelayTween";
    static constexpr float kAmbienceChangeDur = 0.3f;
};

}  // namespace karn
