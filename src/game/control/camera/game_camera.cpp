// The rig: its set-up, following, and what a level load does to it.
#include "game/control/camera/game_camera.h"

#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/graphics/camera.h"
#include "engine/system/application.h"
#include "engine/system/log.h"
#include "engine/tween/tween.h"
#include "game/control/camera/camera_shake.h"
#include "game/control/input_control.h"
#include "game/control/player/char_player.h"
#include "game/core/level/level_manager.h"
#include "game/core/utils/geometry.h"

namespace karn {
namespace {

// Sets up the camera rig, moves its follow pivot while following is on, and brings the rig back to
// a known state around a level load. OnCreated works out the field-of-view scaler, and OnStarted
// records the pitch pivot and the camera's resting place, which Reset relies on. LateTick takes
// the height, and with `_followX` one horizontal axis, from the player or a substitute object.
// Level events split the rest: LevelReset stops waves and tweens, LevelLoaded refreshes the
// followed objects and post-processing, and LevelInited sets up walls and machines and then frames
// the level.
constexpr float kWideScreenAspect = 1.77f;
constexpr float kNarrowScreenFovScaler = 1.35f;

}  // namespace

void GameCamera::Describe(Fields& fields) {
    fields("_debug", _debug);
    fields("cameraFollowOffset", cameraFollowOffset);
    fields("cameraFollow", cameraFollow);
    fields("cameraLookAt", cameraLookAt);
    fields("cameraPan", cameraPan);
    fields("perspCamera", perspCamera);
    fields("playerCamera", playerCamera);
    fields("playerBg", playerBg);
    fields("glowCamera", glowCamera);
    fields("glowDepthCamera", glowDepthCamera);
    fields("offsetPivot", offsetPivot);
    fields("vDegreeOfFreedom", vDegreeOfFreedom);
    fields("_rotEndDur", _rotEndDur);
    fields("_magicTweenDur", _magicTweenDur);
    fields("_tiltOffset", _tiltOffset);
    fields("_followX", _followX);
    fields("_internalSpinFieldOfView", _internalSpinFieldOfView);
    fields("_spinFieldOfView", _spinFieldOfView);
    fields("_rotRange", _rotRange);
    fields("_rotSlowRange", _rotSlowRange);
    fields("_fastSwipMinAngle", _fastSwipMinAngle);
    fields("globalPPVolume", globalPPVolume);
}

void GameCamera::OnCreated() {
    RegisterInstance();
    const float aspect = ScreenSize().x / ScreenSize().y;
    // A 4:3 screen has an aspect of 1.33, below 1.77, so fields of view grow by 1.35; 16:9 gives
    // 1.778 and stays at 1.
    _fov_scaler = aspect < kWideScreenAspect ? kNarrowScreenFovScaler : 1;
    LogInfo("Aspect rato: {} | FOV scaler: {}", aspect, _fov_scaler);
}

void GameCamera::OnStarted() {
    BaseBehavior::OnStarted();
    // The pitch pivot is found by its place in the hierarchy, so it must stay the first child.
    _vTiltPivot = object().Child(0);
    _perspCamStartPos = perspCamera->object().localPosition();
}

void GameCamera::OnEnabled() {
    BaseBehavior::OnEnabled();
    Listen(InputControl::touchReleasedEvent, &GameCamera::MoveToClosestPlane);
    Listen(InputControl::touchMovingEvent, &GameCamera::Move);
    Listen(InputControl::touchPressedEvent, &GameCamera::StartMove);
    Listen(preCameraRotatingEvent, &GameCamera::UpdateFollowObjects);
    Listen(LevelManager::postLevelLoadedEvent, &GameCamera::LevelLoaded);
    Listen(LevelManager::preLevelFadeInEvent, &GameCamera::LevelReset);
    Listen(LevelManager::levelInitCompleted, &GameCamera::LevelInited);
}

void GameCamera::SetEnabledAsLevelSays() {
    const Ref<LevelData> level = LevelManager::Instance().CurLevelData();
    cameraEnabled = level && level->cameraEnabled;
}

Camera& GameCamera::CurCamera() const {
    return *perspCamera;
}

void GameCamera::SetFollowObject(Ref<Object> obj) {
    _followObject = obj;
    // The present height difference is kept, so the view does not jump: with the player at 5 and
    // `obj` at 2 the offset is 3, and 2 + 3 is still 5.
    _followYOffset = obj ? CharPlayer::Instance().object().position().y - obj->position().y : 0;
}

/// `otherwise`, with the coordinates that the camera follows taken from `target`.
Vec3 GameCamera::FollowedPoint(Vec3 target, Vec3 otherwise) const {
    const Vec3 point = otherwise.WithY(target.y);
    if (!_followX) return point;
    // Seen from the front or back, sideways is the x axis; from the other two sides it is z.
    return Utils::IsSameCameraDir(CameraDirection::Front, true) ? point.WithX(target.x)
                                                                : point.WithZ(target.z);
}

void GameCamera::LateTick() {
    if (!followEnabled) return;
    // A running tween owns the pivot's position, so following waits for it; the event below is
    // still raised.
    if (!IsTweening(cameraFollow)) {
        const Object& followed = _followObject ? *_followObject : CharPlayer::Instance().object();
        const Vec3 target = followed.position() + kUp * _followYOffset + cameraFollowOffset;
        cameraFollow->SetPosition(FollowedPoint(target, cameraFollow->position()));
    }
    cameraMovingEvent.Raise();
}

void GameCamera::Reset() {
    Object& rig = object();
    Object& eye = perspCamera->object();

    // A load may come in the middle of a turn, a scene, a shake or a ride on a pendulum.
    moving = false;
    bouncingBack = false;
    _followPend = false;
    SetFollowObject(nullptr);
    // Tweens go first, or they would overwrite the values set below.
    for (const Ref<Object>& part : {cameraFollow, cameraPan, Ref<Object>(eye)}) KillTweens(part);
    _vTiltPivot->SetLocalRotation({});

    // Parents come before the local transforms, which would otherwise be measured from whatever
    // the rig or camera was last attached to.
    rig.SetParent(cameraFollow);
    eye.SetParent(CameraShake::Instance().object());
    eye.SetLocalRotation({});
    eye.SetLocalPosition(_perspCamStartPos);
    cameraPan->SetLocalPosition(kZero);
    cameraPan->SetLocalRotation({});
    cameraFollow->SetRotation({});
    cameraFollow->SetPosition(FollowedPoint(CharPlayer::Instance().object().position(), kZero) +
                              cameraFollowOffset);
    rig.SetRotation({});
    rig.SetLocalPosition(kZero);
    // Without sideways following, the rig goes back onto the world's vertical axis, which cancels
    // the x and z of `cameraFollowOffset` and keeps the height.
    if (!_followX) rig.SetPosition(kUp * rig.position().y);
    StateMachine::Instance().cameraDirection = CameraDirection::Front;

    perspCamera->Switch(true);
    offsetPivot->SetLocalEuler(_tiltOffset);
    for (const Ref<Camera>& lens : Lenses()) {
        KillTweens(lens);
        lens->fieldOfView = _spinFieldOfView;
    }

    alreadyRotatedLeft = false;
    alreadyRotatedRight = false;
    cameraEnabled = false;
}

void GameCamera::LevelReset() {
    numPlanePassed = 0;
    numPlanePassedRes = 0;
    followEnabled = true;
    KillMoveMachine();
    _cdms.clear();
    KillTweens(object());
    KillTweens(_vTiltPivot);
    RestoreScene();
    SetPlayerCameraEnabled(false);
}

void GameCamera::LevelInited() {
    ResetPowerWall();
    // Has to run before SetMachineEnabledStates, which walks the list that LevelReset emptied.
    UpdateCDMS();
    if (IsPowerWallChapter()) {
        SetMachineEnabledStates(!IsFirstPowerWallLevel());
        _pwMachineEnabled = !IsFirstPowerWallLevel();
    }
    // Takes the place of `_tiltOffset`, which Reset applies; a current level is required here.
    offsetPivot->SetLocalEuler(LevelManager::Instance().CurLevelData()->cameraPerspTilt);
    RestoreLevelDefaultPersp(0, Ease::OutBack);
}

void GameCamera::LevelLoaded() {
    UpdateFollowObjects();
    SetLevelPostProcessing();
}

}  // namespace karn
