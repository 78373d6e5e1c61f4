/*
 * Wakes a ghost after a random wait and lets its eyes trail the girl within a small range. One
 * routine sets the animator flag and then asks for the eyes; another shows or hides them and sets
 * `_eyesFollow`, which lets `Tick` move them. Flying and blinking hide the eyes through the same
 * request. `PWGhostData` carries the body's pose between level data and object.
 */
#include "game/story/ghosts/powerwall_ghost.h"

#include "engine/content/fields.h"
#include "engine/math/random.h"
#include "engine/tween/tween.h"
#include "game/core/utils/canvas.h"
#include "game/story/stagecraft.h"

namespace karn {

void PowerwallGhost::Describe(Fields& fields) {
    fields("ghost", ghost);
    fields("eyes", eyes);
    fields("_eyesRange", _eyesRange);
    fields("_eyesFollowLerp", _eyesFollowLerp);
}

void PowerwallGhost::OnCreated() {
    _anim = ghost->Get<Animator>();
    SetEyesFollow(false, 0, true);
}

void PowerwallGhost::OnDisabled() {
    _enableRoutine.Stop();
}

bool PowerwallGhost::GetEnabled() const {
    return _anim->GetBool("enabled");
}

void PowerwallGhost::SetEnabled(bool state, bool blend) {
    RestartRoutine(_enableRoutine, EnableRoutine(state, blend));
}

Routine PowerwallGhost::EnableRoutine(bool state, bool blend) {
    // The flag is set after this wait, so until then a sleeping ghost still counts as off and
    // ignores flying and blinking.
    if (state) co_await Seconds(RandomFloat(0, 0.8f));
    _anim->SetBool("enabled", state);
    if (!state) KillTweens(ghost);
    SetEyesFollow(state, blend ? 0.8f : 0, true);
}

void PowerwallGhost::SetEyesFollow(bool state, float delay, bool clear) {
    if (clear) _eyesFollowRoutine.Stop();
    _eyesFollowRoutine = StartRoutine(EyesFollowRoutine(state, delay));
}

Routine PowerwallGhost::EyesFollowRoutine(bool state, float delay) {
    co_await Seconds(delay);
    eyes->SetActive(state);
    if (state) {
        _anim->SetBool("activate", false);
        // The eyes already show, but hold still for this moment before they follow.
        co_await Seconds(RandomFloat(0.2f, 0.8f));
    } else {
        eyes->SetLocalPosition(kZero);
    }
    _eyesFollow = state;
}

void PowerwallGhost::Tick() {
    if (!_eyesFollow) return;
    // The gap in canvas percent becomes a fraction: 50 gives 0.5, which the default `_eyesRange`
    // cuts to 0.12 sideways or 0.17 upwards.
    const Vec2 toGirl = (Utils::WorldToCanvasPercent(TheGirl().object().position()) -
                         Utils::WorldToCanvasPercent(eyes->position() - kUp * 0.7f)) *
                        0.01f;
    const Vec3 range = ToVec3(_eyesRange);
    const Vec3 gaze = Min(Max(ToVec3(toGirl), -range), range);
    // From the very centre there is no direction to turn from.
    const Vec3 next = Slerp(eyes->localPosition(), gaze, _eyesFollowLerp);
    eyes->SetLocalPosition(Length(next) < 0.01f ? gaze : next);
}

void PowerwallGhost::StartFly() {
    if (!GetEnabled()) return;
    _anim->SetBool("fly", true);
    KillTweens(ghost);
    SetEyesFollow(false, 0, true);
}

void PowerwallGhost::StopFly() {
    if (!GetEnabled()) return;
    _anim->SetBool("fly", false);
    SetEyesFollow(true, 0.5f, true);
}

void PowerwallGhost::Blink() {
    if (!GetEnabled()) return;
    SetEyesFollow(false, 0, true);
    _anim->SetBool("activate", true);
    // Clearing here would stop the hiding requested above if it is still waiting. The delay
    // outlasts the clip by 0.1 s, and `EyesFollowRoutine` then lowers "activate".
    SetEyesFollow(true, _anim->ClipLength("pwGhost_activate") + 0.1f, false);
}

void PWGhostData::DescribeSettings(Fields& fields) {
    fields("localPosition", localPosition);
    fields("localEulerAngles", localEulerAngles);
    fields("localScale", localScale);
}

void PWGhostData::SetData(Object& go) {
    ObjectData::SetData(go);
    // `GetData` reads the same grandchild, so the two paths have to change together.
    Object& body = go.Child(0).Child(0);
    body.SetLocalPosition(localPosition);
    body.SetLocalEuler(localEulerAngles);
    body.SetLocalScale(localScale);
}

void PWGhostData::GetData(Object& go) {
    ObjectData::GetData(go);
    const Object& body = go.Child(0).Child(0);
    localPosition = body.localPosition();
    localEulerAngles = body.localEuler();
    localScale = body.localScale();
}

}  // namespace karn
