// The turn: two fingers drag the rig, it snaps to a side, and the quarter turns are counted.
#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/tween/object_tweens.h"
#include "game/control/camera/game_camera.h"
#include "game/control/input_control.h"
#include "game/control/player/char_player.h"
#include "game/core/constants.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/floors.h"
#include "game/core/utils/geometry.h"
#include "game/core/utils/search.h"
#include "game/machines/camera_driven_machine.h"

namespace karn {
namespace {

// Turns a two-finger drag into yaw of the rig and pitch of its tilt pivot, then snaps to an
// allowed side and counts the quarter turns. Input events drive it: StartMove opens the turn, Move
// passes each motion to Rotate, and MoveToClosestPlane starts the snap, whose tween ends in
// PostMoveToClosestPlane. `moving` spans drag and snap, `bouncingBack` marks the snap, and
// `_rotTotalY` sums the signed yaw of both. RotateToDirection is the scripted way round; it skips
// the drag and joins at CountTurnAndMoveMachines.
constexpr float kQuarterTurn = 90;
constexpr float kPitchPerYaw = 0.1f;     // how much less a drag pitches than it turns
constexpr float kPitchSettleFactor = 5;  // how much longer than the snap the pitch takes to level out

float YawOf(CameraDirection dir) {
    switch (dir) {
        case CameraDirection::Front: return 0;
        case CameraDirection::Right: return 90;
        case CameraDirection::Back: return 180;
        default: return 270;
    }
}

Vec3 Turned(Vec3 v, float yaw) {
    return Quat::AngleAxis(yaw, kUp) * v;
}

bool WithinQuickSwipe(const Stopwatch& timer) {
    return static_cast<float>(timer.milliseconds()) < Constants::QUICK_SWIP_ELAPSE;
}

}  // namespace

// ---- Directions

Quat GameCamera::ClosestCameraRotation(CameraDirection dir) {
    return Quat::Euler({0, YawOf(dir), 0});
}

CameraDirection GameCamera::ClosestCameraDirection(Vec3 rot) {
    const auto away = [&](CameraDirection dir) { return std::abs(DeltaDegrees(YawOf(dir), rot.y)); };
    CameraDirection best = CameraDirection::Front;
    for (const CameraDirection dir : {CameraDirection::Back, CameraDirection::Left, CameraDirection::Right}) {
        // Differences wrap round the circle, so a yaw of 350 is 10 from Front and 80 from Left. A
        // tie keeps the earlier candidate: 45 stays Front.
        if (away(dir) < away(best)) best = dir;
    }
    return best;
}

Vec3 GameCamera::DirectionVector(CameraDirection dir) {
    switch (dir) {
        case CameraDirection::Front: return -kForward;
        case CameraDirection::Back: return kForward;
        // Must agree with YawOf: at yaw 90 the camera looks along +x, so it stands on the -x side.
        case CameraDirection::Right: return -kRight;
        default: return kRight;
    }
}

Vec3 GameCamera::CurDirectionVector() {
    return DirectionVector(StateMachine::Instance().cameraDirection);
}

Vec3 GameCamera::CurCameraVector() const {
    return Normalized(-object().forward().WithY(0));
}

CameraDirection GameCamera::FindClosestDirection(std::span<const CameraDirection> dirs) {
    const CameraDirection current = StateMachine::Instance().cameraDirection;
    if (dirs.empty()) return current;
    if (current == CameraDirection::None) return dirs.front();
    for (const CameraDirection dir : dirs) {
        // Passes over the present side and the one opposite. From Front, {Back, Right} gives
        // Right, while {Front, Back} falls through to the first, Front.
        if (dir != CameraDirection::None && !Utils::IsSameCameraDir(dir, true)) return dir;
    }
    return dirs.front();
}

// ---- The drag

bool GameCamera::CanStartMove() const {
    const InputControl& input = InputControl::Instance();
    const CharPlayer& player = CharPlayer::Instance();
    return input.doubleTouched() && cameraEnabled && !player.moving &&
           (player.hasLight() || IsPowerWallChapter()) &&
           StateMachine::Instance().state == GameState::Playing && !input.hitUIObject();
}

void GameCamera::Tick() {
    if (cameraEnabled && moving) cameraRotatingEvent.Raise();
}

void GameCamera::Move() {
    if (!CanStartMove()) {
        // The conditions can lapse in the middle of a drag, for instance when a finger lifts; the
        // turn then ends in a snap. Without a turn under way this call does nothing.
        MoveToClosestPlane();
    } else if (moving) {
        Rotate();
    } else {
        // Reached when the press itself did not qualify but the fingers now do.
        StartMove();
    }
}

void GameCamera::StartMove() {
    if (!CanStartMove()) return;
    KillTweens(_pwTriggerMachineDelayId);
    // A start during the snap keeps the count, which so covers the whole gesture.
    if (!moving) {
        numPlanePassed = 0;
        numPlanePassedRes = 0;
        _rotTotalY = 0;
    }
    KillTweens(object());

    SetMagicMode(true);
    SoundManager::Instance().PlayPlayerSound("camera_turn");
    SoundManager::Instance().PlayAmbientClip(1, kAmbienceChangeDur);
    CharPlayer::Instance().SetParticleState(true);
    CharPlayer::Instance().SetMagicAnimEnabled(true);

    moving = true;
    // Zero makes the product test in Rotate fail for the first step, which is therefore not slowed
    // and raises no cameraDirectionChanged.
    _rotLastFrameY = 0;
    // Limits are measured from the side in the state machine, not from the present yaw. During a
    // snap that is already the side being snapped to, so a new drag gets its range around that
    // one.
    _rotStartDir = CurDirectionVector();
    _rotRangeDirL = Turned(_rotStartDir, _rotRange);
    _rotRangeDirR = Turned(_rotStartDir, -_rotRange);
    // With ranges of 70 and 40 the turn slows from 70 degrees on and stops at 110, on either side.
    _rotSlowRangeDirL = Turned(_rotRangeDirL, _rotSlowRange);
    _rotSlowRangeDirR = Turned(_rotRangeDirR, -_rotSlowRange);
    if (_debug) DrawTurnRange();
    _fastSwipTimer.Restart();
    _fastSwipAngle = 0;
    preCameraRotatingEvent.Raise();

    // Looked up before any wave runs: whether an active machine holds the player decides which
    // floors are switched off for the turn.
    _cdmHasPlayer = std::any_of(_cdms.begin(), _cdms.end(), [](const Ref<CameraDrivenMachine>& machine) {
        return machine && machine->object().activeInScene() && Utils::HasPlayer(machine->object());
    });
    _machineMoving = false;
    if (_cdmHasPlayer) {
        Utils::SetAllFloorState(false, object());
    } else {
        Utils::SetCMDFloorState(false, object());
    }
}

void GameCamera::DrawTurnRange() const {
    constexpr float kRayLength = 20, kSecondsShown = 10;
    for (const Vec3 dir :
         {_rotStartDir, _rotRangeDirL, _rotRangeDirR, _rotSlowRangeDirL, _rotSlowRangeDirR}) {
        Object& ray = NewObject("turn range");
        ray.Add<LineRenderer>().points = {object().position(), object().position() + dir * kRayLength};
        DelayedCall(kSecondsShown, Action{&ray, [&ray] { Destroy(ray); }});
    }
}

void GameCamera::Rotate() {
    // A drag during the snap takes over from wherever the rig has got to.
    if (bouncingBack) {
        KillTweens(object());
        bouncingBack = false;
    }
    const Vec2 motion = InputControl::Instance().deltaPosition();
    if (IsTweening(object()) || Length(motion) < Constants::TOUCH_TOL) return;

    const StateMachine& settings = StateMachine::Instance();
    // The clamp keeps one step from leaping over the limits: a step of 300 from the start would
    // land at -60, which counts as the free range.
    float yaw = std::clamp(motion.x * settings.cameraSensitivity, -_rotRange, _rotRange);
    Vec3 drag = ParticleDrag(motion) * settings.cameraSensitivity;
    if (settings.cameraFlipped) {
        yaw = -yaw;
        drag.y = -drag.y;
    }
    Pitch(-motion.y * settings.cameraSensitivity * kPitchPerYaw);

    const Vec3 view = CurCameraVector();
    // Slows a step that continues in the same sense; a reversal goes at full speed. At 30 degrees
    // past the free range the factor is (40 - 30) / 40 = 0.25, so 8 degrees become 2.
    if (yaw * _rotLastFrameY > 0) {
        const float slowDown = Clamp01((_rotSlowRange - RotSlowAngle(view)) / _rotSlowRange);
        yaw *= slowDown;
        drag *= slowDown;
    }
    // Catches steps that were not slowed, such as the one after a zero step: 8 degrees from 105
    // would reach 113, past 110, so the whole step is dropped.
    if (std::abs(CameraFacingArea(Turned(view, yaw))) == 2) yaw = 0;

    object().Rotate({0, yaw, 0});
    _rotTotalY += yaw;
    if (yaw * _rotLastFrameY > 0) cameraDirectionChanged.Raise(yaw < 0);
    _rotLastFrameY = yaw;
    // Yaw counts toward a flick just while the time window since StartMove is open.
    if (WithinQuickSwipe(_fastSwipTimer)) _fastSwipAngle += yaw;
    CharPlayer::Instance().SetParticleVelocity(drag);
}

void GameCamera::Pitch(float degrees) {
    KillTweens(_vTiltPivot);  // it may still be levelling out from the last turn
    // Folds the angle into a signed one before the clamp: 355 + 2 becomes -3, where a plain 357
    // would be cut to +20.
    const float pitch = DeltaDegrees(0, _vTiltPivot->localEuler().x + degrees);
    _vTiltPivot->SetLocalEuler({std::clamp(pitch, -vDegreeOfFreedom, vDegreeOfFreedom), 0, 0});
}

/// The fingers' motion as the player's particles feel it: across the view, in her own space.
Vec3 GameCamera::ParticleDrag(Vec2 motion) const {
    constexpr float kUnitsPerPixel = 0.1f;
    const Vec3 inWorld = perspCamera->object().rotation() * ToVec3(motion * kUnitsPerPixel);
    return CharPlayer::Instance().object().worldToLocal().Vector(inWorld).WithZ(0);
}

/// 0 in the free range of a turn, 1 where it slows and 2 beyond; negative on the side of negative yaw.
int GameCamera::CameraFacingArea(Vec3 dir) const {
    const float angle = Angle(dir, _rotStartDir);
    if (angle < _rotRange) return 0;
    if (angle < _rotRange + _rotSlowRange)
        return Angle(dir, _rotRangeDirL) < Angle(dir, _rotRangeDirR) ? 1 : -1;
    return Angle(dir, _rotSlowRangeDirL) < Angle(dir, _rotSlowRangeDirR) ? 2 : -2;
}

/// How many degrees `dir` lies past the free range.
float GameCamera::RotSlowAngle(Vec3 dir) const {
    switch (CameraFacingArea(dir)) {
        case 0: return 0;
        case 1: return Angle(dir, _rotRangeDirL);
        case -1: return Angle(dir, _rotRangeDirR);
        // Past the slow range its full width is returned, which makes the factor in Rotate 0.
        default: return _rotSlowRange;
    }
}

// ---- The snap

void GameCamera::MoveToClosestPlane() {
    // Move can call this again and again while the snap runs; the tween check keeps it to one snap
    // and one cameraReleasedEvent.
    if (!moving || IsTweening(object())) return;
    StateMachine& state = StateMachine::Instance();
    const CameraDirection old = state.cameraDirection;
    const bool flicked = _fastSwipTimer.running() && WithinQuickSwipe(_fastSwipTimer) &&
                         std::abs(_fastSwipAngle) > _fastSwipMinAngle;
    cameraReleasedEvent.Raise();

    // A flick goes a full quarter from the old side, however short: 15 quick degrees from Front
    // aim at 90, Right. A slow drag goes by the yaw itself, so 15 falls back to Front.
    const float yaw = flicked ? YawOf(old) + std::copysign(kQuarterTurn, _fastSwipAngle) : object().euler().y;
    state.cameraDirection = ClosestCameraDirection({0, yaw, 0});
    const std::vector<CameraDirection>& allowed = state.enabledDirections;
    if (std::find(allowed.begin(), allowed.end(), state.cameraDirection) == allowed.end()) {
        // The old side is restored before the event, and the snap below then runs back to it.
        state.cameraDirection = old;
        adjustEnalbedDirEvent.Raise();
    }

    // The baseline for UpdateTotalRot, which adds the snap's own yaw to that of the drag.
    _blendStartVec = CurCameraVector();
    TweenRotation(object(), ClosestCameraRotation(state.cameraDirection), _rotEndDur)
        .OnUpdate(this, &GameCamera::UpdateTotalRot)
        .OnComplete(this, &GameCamera::PostMoveToClosestPlane);
    // Lasts 5 * 0.4 = 2 seconds by default, well past the snap; Pitch kills it if a new drag comes
    // sooner.
    TweenLocalRotation(_vTiltPivot, Quat{}, kPitchSettleFactor * _rotEndDur);

    _fastSwipTimer.Stop();
    bouncingBack = true;
    CharPlayer::Instance().SetMagicAnimEnabled(false);
}

void GameCamera::UpdateTotalRot() {
    // Adding up small signed steps lets the total pass 180 degrees, which one angle between start
    // and end could not show.
    _rotTotalY += Utils::SignedAngle(_blendStartVec, CurCameraVector(), kUp);
    _blendStartVec = CurCameraVector();
}

void GameCamera::PostMoveToClosestPlane() {
    // Counting comes first, so listeners of both events find the new count and `moving` already
    // cleared.
    CountTurnAndMoveMachines();
    cameraStoppedEvent.Raise();
    postCameraStoppedEvent.Raise();
}

void GameCamera::CountTurnAndMoveMachines() {
    // Negative yaw is to the left, hence the minus: -268 degrees give 2.98, rounded to 3. The
    // snap's remaining error is rounded away.
    numPlanePassed = RoundToInt(_rotTotalY / -kQuarterTurn);
    // The remainder keeps its sign, so 5 quarters leave 1 and -5 leave -1; a full circle leaves 0
    // and sets neither flag below.
    numPlanePassedRes = numPlanePassed % 4;
    if (numPlanePassedRes > 0) alreadyRotatedLeft = true;
    if (numPlanePassedRes < 0) alreadyRotatedRight = true;
    moving = false;
    CallMoveMachine(Action{this, &GameCamera::PostMoveMachine});
    bouncingBack = false;
}

void GameCamera::RotateToDirection(CameraDirection dir, const ScriptedTurn& turn) {
    // Keeps the player from turning meanwhile. Without `resumeCameraState` it stays off after the
    // turn as well.
    cameraEnabled = false;
    _rotTotalY = 0;
    _blendStartVec = CurCameraVector();

    const Tween tween =
        TweenLocalRotation(object(), ClosestCameraRotation(dir), turn.dur).Ease(Ease::InOutQuad);
    if (turn.easeCurve) tween.Ease(*turn.easeCurve);
    tween.OnUpdate(this, &GameCamera::UpdateTotalRot).OnComplete(this, [this, dir, turn] {
        // Set at the end of the turn, unlike a snap, which sets it before its tween; until then
        // CurDirectionVector gives the old side.
        StateMachine::Instance().cameraDirection = dir;
        if (turn.resumeCameraState) SetEnabledAsLevelSays();
        // Runs before the count, so NumPlanePassed still gives the previous turn's value inside
        // it.
        turn.postFunc();
        CountTurnAndMoveMachines();
    });
}

}  // namespace karn
