/*
 * Runs the god's poses through the animator on `_rig`, along with the camera moves and sounds that
 * go with them. `SetWatch` ends its pose by a delayed call, while `SetDodge` starts a routine that
 * leads girl, crystal, shake and camera through one timed scene. `StopScenes` ends that routine
 * and restores the resting place recorded in `OnCreated`.
 */
#include "game/story/god/god_shadow.h"

#include "engine/content/fields.h"
#include "engine/tween/object_tweens.h"
#include "game/core/level/level_manager.h"
#include "game/core/utils/walks.h"
#include "game/story/stagecraft.h"

namespace karn {

namespace {

constexpr std::string_view kWatchDelayedTweenId = "GodShadowWatchDelayed";
constexpr float kWatchPoseDur = 2;
constexpr float kWatchTurnDur = 6;

}  // namespace

void GodShadow::Describe(Fields& fields) {
    fields("_rig", _rig);
    fields("_eyeJoints", _eyeJoints);
    fields("rightHandJoint", rightHandJoint);
    fields("rightFingerJoint", rightFingerJoint);
}

void GodShadow::OnCreated() {
    RegisterInstance();
    _anim = _rig->Get<Animator>();
    _restPosition = object().localPosition();
    _restRotation = object().localRotation();
    SetEnabled(false);
}

void GodShadow::OnEnabled() {
    BaseBehavior::OnEnabled();
    Listen(LevelManager::levelLoadedEvent, &GodShadow::OnLevelLoad);
}

void GodShadow::OnDisabled() {
    _dodgeRoutine.Stop();
}

void GodShadow::OnLevelLoad() {
    constexpr int kLabChapter = 4, kTreeChapter = 6;
    const int chapter = LevelManager::Instance().CurChapterId();
    // Other chapters leave him as he is, shown or hidden.
    if (chapter == kLabChapter || chapter == kTreeChapter) SetEnabled(true);
    hasShownWatch = false;
}

void GodShadow::StopScenes() {
    // The routine and tweens stop before the pose is restored, since either could move him again
    // afterwards.
    _dodgeRoutine.Stop();
    KillTweens(object());
    object().SetLocalPosition(_restPosition);
    object().SetLocalRotation(_restRotation);
    _anim->Restart();
}

void GodShadow::SetMeshEnabled(bool state) {
    for (const Ref<Object>& child : _rig->children()) {
        if (child->name.ends_with("_exp")) child->SetActive(state);
    }
}

Vec3 GodShadow::eyeCenter() const {
    Vec3 sum;
    for (const Ref<Object>& joint : _eyeJoints) sum += joint->position();
    return sum / static_cast<float>(_eyeJoints.size());
}

void GodShadow::SetWatch(bool state) {
    if (state) SetEnabled(true);
    _anim->SetBool("watch", state);
    hasShownWatch = true;
    // A pending end is dropped, so a second watch keeps its full time: calls at 0 s and 1.5 s end
    // the pose at 3.5 s, not 2 s.
    KillTweens(kWatchDelayedTweenId);
    DelayedCall(kWatchPoseDur, {this, [this] { _anim->SetBool("watch", false); }}).Id(kWatchDelayedTweenId);

    // To see his face the camera must look against his forward, hence the minus.
    const Vec3 facingHim = Quat::Look(-object().forward()).euler();
    TheCamera().RotateToDirection(GameCamera::ClosestCameraDirection(facingHim),
                                  {.dur = kWatchTurnDur, .resumeCameraState = false});
    if (state) OnWatchStarted.Raise();
}

void GodShadow::SetClimb(bool state) {
    _anim->SetBool("climb", state);
    // Tied to `SetWatch` having run since the last level load, which clears the flag.
    if (hasShownWatch) TheSound().PlayGodSound(state ? "god_hands_climb" : "");
}

void GodShadow::SetDodge(bool state) {
    if (state) {
        RestartRoutine(_dodgeRoutine, DodgeRoutine(_anim->ClipLength("dodge")));
    } else {
        // Lowers the flag alone; a scene already running is not stopped here.
        _anim->SetBool("dodge", false);
    }
}

// `dur` is the length of the "dodge" clip. Each wait sets the moment of the next cue, so changing
// one shifts all that follow.
Routine GodShadow::DodgeRoutine(float dur) {
    const Ref<Object> crystal = TheGirl().arrowMove;
    TakeControl();
    TheGirl().SetArrowEnabled(false, false);
    co_await NextFrame();

    if (StateMachine::Instance().cameraDirection != CameraDirection::Back) {
        TheCamera().RotateToDirection(CameraDirection::Back, {.dur = 0.5f, .resumeCameraState = false});
        co_await Seconds(0.5f);
    }

    // She holds the crystal up against him.
    crystal->SetParent(TheGirl().lightJoint);
    TweenScale(crystal, Vec3::All(5), 0.5f);
    TheGirl().SetArrowPSEnabled(true);
    TheSound().PlayGodSound("god_crystal_bottom_601");
    // Measured from `lightJoint`, which has just become the crystal's parent.
    TweenLocalPosition(crystal, {0, 3, 0}, 0.3f).Ease(Ease::InOutQuad);
    TweenRotation(crystal, kZero, 0.3f).Ease(Ease::InOutQuad);
    Utils::RotatePlayerToObject(*_eyeJoints.at(2), 0.2f);
    TheGirl().IGCGodDodgeAnim(1);
    co_await Seconds(0.5f);

    // He shies away, and she follows him with it.
    _anim->SetBool("dodge", true);
    co_await Seconds(1.5f);
    // The call begins her second stage and returns a time, which is waited out with one second
    // more.
    co_await Seconds(TheGirl().IGCGodDodgeAnim(2) + 1);
    TweenScale(crystal, Vec3::All(10), 0.5f);
    co_await Seconds(0.5f);
    TheShake().Reset();
    TheShake().SetMassShakeStep(0);
    TheShake().SetMassEnabled(true);
    TheShake().MassShake({3, 3, 3}, 0.15f);
    // A clip of 6 s leaves 1.4 s to wait; one of 4.6 s or less goes straight on.
    if (const float rest = dur - 4.6f; rest > 0) co_await Seconds(rest);

    // The camera stays locked: what it may do next is up to the level's dodge triggers.
    OnDodgeTurnCamera.Raise();
    TweenScale(crystal, kOne, 0.2f);
    TweenRotation(crystal, kZero, 0.2f);
    TheGirl().SetArrowPSEnabled(false);
    TheShake().SetMassShakeStep(-0.1f);
    TheShake().SetEnabled(false);
    TheGirl().IGCGodDodgeAnim(0);
    co_await Seconds(0.2f);

    // Hands back what the scene took: the girl is enabled, and the crystal returns to
    // `arrowOffset`. An early exit added above has to do the same.
    TheGirl().SetEnabled(true);
    crystal->SetParent(TheGirl().arrowOffset);
    TheGirl().SetArrowEnabled(true, false);
}

}  // namespace karn
