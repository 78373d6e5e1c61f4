// What she does besides walking: her animator, hops, story animations and speech bubbles.
#include "engine/animation/animator.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/control/camera/game_camera.h"
#include "game/control/player/char_player.h"
#include "game/core/constants.h"
#include "game/core/utils/effects.h"
#include "game/core/utils/walks.h"

namespace karn {
namespace {

// DisableAllCustomAnims clears just the names in these three lists. An attribute given to
// EnableAnimAttr but absent here would stay on through later animations. "CallDad" is absent, so
// CallDadAnim and Hush clear it themselves.
constexpr std::string_view ANIM_BOOL_ATTRS[]{
    "CallElev",     "CallMach",      "GhostTalk",       "Surprise",        "ExitLevel",
    "IGC_PickUp",   "IGC_WakeUp",    "IGC_god_village", "IGC_god_crystal", "IGC_CrystalFly",
    "IGC_PortalIn", "IGC_PortalOut", "IGC_Ending",      "IGC_Ending_Hug"};
constexpr std::string_view ANIM_INT_ATTRS[]{"IGC_intro", "IGC_god_dodge", "IGC_god_start"};
constexpr std::string_view ANIM_FLOAT_ATTRS[]{"Speed"};

// The values of "Speed".
constexpr float kIdleGait = 0, kWalkGait = 2, kHopGait = 3;

constexpr std::string_view kCallDadTweenId = "PLAYER_CALL_DAD_TWEEN";

}  // namespace

// ---- The animator

void CharPlayer::CallIdleAnim() {
    // Lower-case "speed" is the word that EnableAnimAttr looks for; the animator's own parameter
    // is "Speed".
    EnableAnimAttr("speed", kIdleGait);
}

void CharPlayer::CallMoveAnim() {
    EnableAnimAttr("speed", kWalkGait);
}

void CharPlayer::CallJumpAnim() {
    EnableAnimAttr("speed", kHopGait);
}

// Makes one attribute the current one: everything in the lists is cleared first, and clearing
// afterwards would wipe the new value too. `val` counts only for "speed"; any other name is set as
// a bool.
void CharPlayer::EnableAnimAttr(const std::string& attr, float val) {
    anim->Switch(true);
    DisableAllCustomAnims();
    if (attr == "speed") {
        anim->SetFloat("Speed", val);
    } else {
        anim->SetBool(attr, true);
    }
}

void CharPlayer::SetBoolAnimAttr(const std::string& attr, bool state) {
    anim->SetBool(attr, state);
}

void CharPlayer::DisableAllCustomAnims() {
    for (const std::string_view attr : ANIM_BOOL_ATTRS) anim->SetBool(attr, false);
    for (const std::string_view attr : ANIM_INT_ATTRS) anim->SetInteger(attr, 0);
    for (const std::string_view attr : ANIM_FLOAT_ATTRS) anim->SetFloat(attr, 0);
}

float CharPlayer::GetAnimDuration(std::string_view clipName) const {
    return anim->ClipLength(clipName);
}

// ---- Actions

Routine CharPlayer::JumpRoutine(Action func) {
    // `_jump` holds for the first half of the clip, during which MoveChar halves her steps and
    // picks the hop gait. `func` runs at the middle, so a clip of 0.8 s calls it after 0.4 s.
    const float half = GetAnimDuration("jump") / 2;
    _jump = true;
    co_await Seconds(half);
    _jump = false;
    func();
    co_await Seconds(half);
}

// A stopped routine never reaches its own reset of `_jump`, so it is done here. If it is stopped
// in the first half, its `func` is not called.
void CharPlayer::KillPlayerJumpRoutine() {
    _playerJumpRoutine.Stop();
    _jump = false;
}

// Takes control from her and the camera, walks her to `animObj` if there is one, then plays the
// attribute with `midFunc` part of the way through. Without `restore`, the attribute stays set and
// control stays off, but `postFunc` still runs.
Routine CharPlayer::CallCustomAnim(CustomAnim custom) {
    if (moving) OnCompleteMove(false);
    // Read before SetEnabled(false), so that a player who was already held still is not set free
    // at the end.
    const bool couldMove = moveEnabled;
    SetEnabled(false);
    GameCamera::Instance().SetEnabled(false);

    if (custom.animObj) {
        // The walk's length in seconds times both the footsteps and the wait, so the animation
        // starts when she arrives.
        const float walk = Utils::MovePlayerToObject(*custom.animObj, false);
        PlayStepSoundForSeconds(walk);
        co_await Seconds(walk);
    }

    EnableAnimAttr(custom.attr);
    // `midFuncStart` is a share of `dur`, not a time: with `dur` 2 and a share of 0.25, `midFunc`
    // runs after 0.5 s and the other 1.5 s follow. A share of 1 leaves no second wait.
    co_await Seconds(custom.dur * custom.midFuncStart);
    custom.midFunc();
    if (custom.midFuncStart < 1) co_await Seconds(custom.dur * (1 - custom.midFuncStart));

    if (custom.restore) {
        CallIdleAnim();
        SetEnabled(couldMove);
        GameCamera::Instance().SetEnabledAsLevelSays();
    }
    custom.postFunc();
}

void CharPlayer::CallElevAnim(Ref<Object> animObj, Action midFunc, Action postFunc, float midFuncStart) {
    NewPlayerAnimRoutine(CallCustomAnim({.attr = "CallElev",
                                         .dur = Constants::CALL_ELEV_TIME,
                                         .animObj = animObj,
                                         .midFunc = std::move(midFunc),
                                         .postFunc = std::move(postFunc),
                                         .midFuncStart = midFuncStart}));
}

// The clip's length serves as the animation's duration and is returned, so that a caller can time
// its own steps by it.
float CharPlayer::PlayTimed(std::string_view clip, std::string attr, bool restore) {
    const float dur = GetAnimDuration(clip);
    NewPlayerAnimRoutine(CallCustomAnim({.attr = std::move(attr), .dur = dur, .restore = restore}));
    return dur;
}

// Sets the stage directly, without clearing other attributes or taking control from her as
// CallCustomAnim does.
float CharPlayer::PlayStage(const std::string& attr, int stage, std::string_view clip) {
    anim->SetInteger(attr, stage);
    return GetAnimDuration(clip);
}

float CharPlayer::IGCGodDodgeAnim(int i) {
    const char* clip = i == 1 ? "igc_god_start_crystal_left" : i == 2 ? "igc_god_start_crystal_right" : "";
    return PlayStage("IGC_god_dodge", i, clip);
}

// Stage 0 has a clip of its own here, though 0 is also the value to which DisableAllCustomAnims
// resets this attribute.
float CharPlayer::IGCGodStartAnim(int i) {
    const char* clip = i == 0 ? "igc_god_start_crystal_leave" : i == 2 ? "igc_god_start_crystal_come" : "";
    return PlayStage("IGC_god_start", i, clip);
}

// ---- Speech

void CharPlayer::CallDadAnim(bool stopPlayer) {
    anim->SetBool("CallDad", true);
    const auto speak = [this, stopPlayer] {
        PlayExpression(PlayerExpression::Speak, {.stopPlayer = stopPlayer});
    };
    // The bubble comes 0.3 s into the gesture, which ends at 2.1 s. Both calls share one id, so
    // Hush can cancel them together.
    DelayedCall(0.3f, Action{this, speak}).Id(kCallDadTweenId);
    DelayedCall(2.1f, Action{this, [this] { anim->SetBool("CallDad", false); }}).Id(kCallDadTweenId);
}

void CharPlayer::PlayExpression(PlayerExpression expEnum, const ExpressionOptions& options) {
    // The search runs from the back, so the last of several entries for the same expression wins.
    const auto expression = std::find_if(expressions.rbegin(), expressions.rend(),
                                         [&](const Expression& entry) { return entry.exp == expEnum; });
    // A request made while a bubble is up is dropped, not queued. This must come before control is
    // taken, since a dropped request has no end that would give it back.
    if (_expPlaying || expression == expressions.rend()) return;
    if (options.stopPlayer) SetEnabled(false);

    // The bubble goes on the side of the screen that she faces; on the left if she faces neither.
    const Object& view = GameCamera::Instance().object();
    // The right side needs her to face more to the view's right than along it, either way. With a
    // level view, 30 degrees off the right gives 0.87 against 0.5, so right; straight ahead gives
    // 0 against 1, so left. `flipDir` forces the left.
    const float sideways = Dot(object().forward(), view.right());
    const bool onRight = !options.flipDir && sideways > std::abs(Dot(object().forward(), view.forward()));
    _expOff = view.right() * (onRight ? expression->offset.x : -expression->offset.x) +
              kUp * expression->offset.y + options.expOffset.value_or(kZero);
    expRenderer->object().SetRotation(Quat::Look(onRight ? view.forward() : -view.forward()));

    _matchExpression = true;
    _expPlaying = true;
    // `release` is copied because `options` is only a reference and may be gone by the time the
    // animation ends.
    const Action finish{this, [this, release = options.stopPlayer && options.postEnablePlayer] {
                            EndExpression();
                            if (release) SetEnabled(true);
                        }};
    RestartRoutine(_expRoutine,
                   Utils::PlaySpriteAnim(expRenderer, expression->sprites, expression->duration, finish));
}

void CharPlayer::EndExpression() {
    _matchExpression = false;
    _expPlaying = false;
}

/// Cuts short whatever she is saying, without the control that its end would give back.
void CharPlayer::Hush() {
    KillTweens(kCallDadTweenId);
    anim->SetBool("CallDad", false);
    // Stopping the routine skips `finish`, so the sprite and flags are cleared by hand. With
    // `_expPlaying` left on, PlayExpression would refuse each later bubble.
    _expRoutine.Stop();
    expRenderer->sprite = nullptr;
    EndExpression();
}

}  // namespace karn
