// How scenes, dialogs, lifts and zoom volumes reframe the view.
#include "engine/canvas/image.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_tweens.h"
#include "engine/tween/object_tweens.h"
#include "game/control/camera/camera_cross_fader.h"
#include "game/control/camera/game_camera.h"
#include "game/core/level/level_manager.h"
#include "game/core/utils/geometry.h"

namespace karn {
namespace {

// Turns requests for a view into tweens of `cameraPan` and of the field of view shared by three
// lenses. Blended views, story views and the level's default all pass through SetPersp(const
// Persp&), which notes the present field of view in `_oldFOV`, stops the running tweens and starts
// new ones. RestorePreviousPersp goes back to that one noted value, so a second SetPersp replaces
// what the first had noted. The player's close-up has a camera of its own, switched and
// cross-faded apart from this.
constexpr float kSameRotation = 0.01f;  // degrees

Vec3 LookDirection(const Persp& view, const Object& pan) {
    if (!Utils::VectorEqual(view.fwd, kZero)) return view.fwd;
    if (view.tiltAngle == kKeepTilt) return pan.forward();
    // With the view 20 degrees below the horizontal, a `tiltAngle` of 30 gives 30, since the
    // height is flattened out first; as an offset it gives 50.
    const Vec3 from = view.asOffset ? pan.forward() : pan.forward().WithY(0);
    return Quat::AngleAxis(view.tiltAngle, pan.right()) * from;
}

Vec3 LocalTarget(const Persp& view, const Object& pan) {
    if (!view.usePos) return pan.localPosition();
    // World space wins over `asOffset`. The point goes into the space of the pan's parent because
    // the position is tweened locally.
    if (view.posInWorldSpace) return pan.parent()->worldToLocal().Point(view.pos);
    return view.asOffset ? view.pos + pan.localPosition() : view.pos;
}

}  // namespace

/// The cameras that share one field of view.
std::array<Ref<Camera>, 3> GameCamera::Lenses() const {
    return {perspCamera, glowCamera, glowDepthCamera};
}

void GameCamera::TweenLenses(float fov, float dur, Ease easeType, float delay) {
    for (const Ref<Camera>& lens : Lenses()) TweenFieldOfView(*lens, fov, dur).Ease(easeType).Delay(delay);
}

float GameCamera::GetPerspFOV() const {
    return perspCamera->fieldOfView;
}

void GameCamera::SetPersp(const Persp& view) {
    _oldFOV = GetPerspFOV();
    float fov = _oldFOV;
    // An outright 40 on a narrow screen becomes 40 * 1.35 = 54. An offset is added unscaled to
    // what the lens shows, so 5 more makes 59.
    if (view.fov > 0) fov = view.asOffset ? _oldFOV + view.fov : view.fov * _fov_scaler;
    const Vec3 position = LocalTarget(view, *cameraPan);
    const Quat look = Quat::Look(LookDirection(view, *cameraPan));

    KillTweens(cameraPan);
    for (const Ref<Camera>& lens : Lenses()) KillTweens(lens);

    if (Angle(look, cameraPan->rotation()) > kSameRotation) {
        TweenLocalRotation(cameraPan, Utils::WorldToLocalQuat(look, *cameraPan->parent()), view.dur)
            .Ease(view.easeType)
            .Delay(view.delay);
    }
    if (!Utils::VectorEqual(position, cameraPan->localPosition()))
        TweenLocalPosition(cameraPan, position, view.dur).Ease(view.easeType).Delay(view.delay);
    TweenLenses(fov, view.dur, view.easeType, view.delay);
}

void GameCamera::SetPersp(const BlendedPersp& view) {
    const Vec3 down = -object().up();
    const Vec3 vecA = RotateTowards(view.vecA, down, view.tiltAngle);
    const Vec3 vecB = RotateTowards(view.vecB, down, view.tiltAngle);
    // A weight of 1 gives `vecA` and 0 gives `vecB`. A mix that comes out as zero keeps the
    // present direction, since LookDirection reads a zero `fwd` as left out.
    SetPersp(Persp{.fov = view.fov,
                   .pos = view.pos,
                   .fwd = Lerp(vecB, vecA, view.vecAWeight),
                   .dur = view.dur,
                   .easeType = view.easeType,
                   .delay = view.delay,
                   .usePos = view.usePos,
                   .posInWorldSpace = view.posInWorldSpace});
}

void GameCamera::SetStoryPersp(Vec3 offset, float dur, float fov, Vec3 fwd) {
    SetPersp(Persp{.fov = fov, .pos = offset, .fwd = fwd, .dur = dur, .asOffset = true});
}

void GameCamera::RestoreLevelDefaultPersp(float dur, Ease easeType, float delay) {
    const Ref<LevelData> level = LevelManager::Instance().CurLevelData();
    if (!level) return;
    SetPersp(Persp{.fov = level->cameraFOV > 0 ? level->cameraFOV : _internalSpinFieldOfView,
                   .pos = level->cameraLocalPosition,
                   .dur = dur,
                   .easeType = easeType,
                   .delay = delay,
                   .usePos = true});
    // The view above names no direction, so the pan is levelled here. This must follow SetPersp,
    // which kills the pan's tweens.
    TweenLocalRotation(cameraPan, Quat{}, dur).Ease(easeType).Delay(delay);
}

void GameCamera::RestorePreviousPersp(float dur, Ease easeType, float delay) {
    TweenLocalRotation(cameraPan, Quat{}, dur).Ease(easeType).Delay(delay);
    TweenLocalPosition(cameraPan, kZero, dur).Ease(easeType).Delay(delay);
    TweenLenses(_oldFOV, dur, easeType, delay);
}

void GameCamera::Shake(float dur, Vec3 strength, int vibration, float randomness) {
    // Moves the camera object, which sits below `cameraPan`, so a shake and a reframing can run
    // together.
    ShakePosition(perspCamera->object(), dur,
                  {.strength = strength, .vibrato = vibration, .randomness = randomness});
}

void GameCamera::SetPlayerCameraEnabled(bool state) {
    Object& closeUp = playerCamera->object();
    KillTweens(playerBg);
    playerBg->color = state ? kWhite : kClearWhite;
    if (state) {
        // The close-up is prepared before its object is activated, and starts with the main
        // camera's field of view.
        closeUp.Get<CameraCrossFader>()->Restart();
        playerCamera->fieldOfView = GetPerspFOV();
    }
    closeUp.SetActive(state);
}

void GameCamera::SetPlayerCameraFade(float dur) {
    playerCamera->object().Get<CameraCrossFader>()->CrossFade(dur);
}

}  // namespace karn
