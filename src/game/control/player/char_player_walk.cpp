// The walk: a joystick anchored where the finger pressed, and a step for each frame that it is held out.
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "game/control/camera/game_camera.h"
#include "game/control/input_control.h"
#include "game/control/player/char_player.h"
#include "game/control/player/player_crystal.h"
#include "game/core/constants.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/geometry.h"

namespace karn {
namespace {

constexpr float kSharpTurn = 30;         // degrees; a sharper turn takes her a few steps,
constexpr float kSharpTurnShare = 0.4f;  // each going this share of the way
constexpr float kShortestSlide = 0.03f;
constexpr float kSlowestGait = 0.3f;
constexpr float kOffEdgeShare = 0.5f;  // of her pace

/// Whether a drag goes roughly, but not exactly, along `way`.
bool Leans(Vec2 drag, Vec2 way) {
    const float angle = Angle(ToVec3(way), ToVec3(drag));
    return angle > 0 && angle < 45;
}

}  // namespace

bool CharPlayer::CanStartMove() const {
    const InputControl& input = InputControl::Instance();
    const GameCamera& camera = GameCamera::Instance();
    return moveEnabled && !input.doubleTouched() && (!camera.moving || camera.bouncingBack) &&
           !input.hitUIObject() && StateMachine::Instance().state == GameState::Playing;
}

void CharPlayer::StartMove() {
    if (!CanStartMove()) return;
    _startTouchPos = InputControl::Instance().touchPoint();
    ContinueMove();
    StartRoutine(StartSoundRoutine());
}

void CharPlayer::ContinueMove() {
    if (!CanStartMove()) return;
    _touchedTimer.Restart();
    moving = true;
}

Routine CharPlayer::StartSoundRoutine() {
    co_await Seconds(0.2f);
    if (Length(TouchVector()) > 0.05f) Crystal().OnStartMove();
}

void CharPlayer::CompleteMove() {
    CharBase::CompleteMove();
    if (!moveEnabled) return;
    if (std::exchange(_cChase, false)) SetArrowFly(false);
    ResetArrow(true);
    playerStoppedEvent.Raise();
}

void CharPlayer::OnCompleteMove(bool doOffset) {
    CharBase::OnCompleteMove(doOffset);
    anim->speed = 1;  // a slide slows her animator, which must not slow what she does next
    _touchedTimer.Stop();
    _timeCounter = 0;
}

Vec2 CharPlayer::TouchVector() const {
    return InputControl::Instance().touchPoint() - _startTouchPos;
}

Quat CharPlayer::GetMoveQuat(Vec2 tv) {
    return Quat::Look(GameCamera::Instance().object().rotation() * Vec3{tv.x, 0, tv.y});
}

void CharPlayer::MoveEvent() {
    if (!moving) return;
    if (!CanStartMove()) return CompleteMove();
    if (IsTweening(object())) return;
    const std::vector<Touch>& touches = InputControl::Instance().touches();
    if (touches.empty() || touches[0].phase == TouchPhase::Ended) return CompleteMove();
    if (_touchedTimer.milliseconds() <= _minTouchElapse) return;

    const Vec2 tv = TouchVector();
    if (_arrowEnabled && !_arrowFly) LeadWithArrow(Length(tv));
    if (Length(tv) < Constants::TOUCH_TOL) return;
    if (Leans(tv, {1, 0})) alreadyWalkedRight = true;
    if (Leans(tv, {0, -1})) alreadyWalkedDown = true;

    const Quat facing = object().rotation(), target = GetMoveQuat(tv);
    object().SetRotation(Angle(facing, target) > kSharpTurn ? Slerp(facing, target, kSharpTurnShare)
                                                            : target);
    refCollider->object().SetRotation({});
    MoveChar();
}

/// As much of a step as she can take. Each world axis is tried alone, so she slides along walls and edges.
Vec3 CharPlayer::FreePart(Vec3 step) const {
    const Vec3 alongX = kRight * step.x, alongZ = kForward * step.z;
    const bool okX = Grounded(alongX) && !MoveHit(alongX);
    const bool okZ = Grounded(alongZ) && !MoveHit(alongZ);
    if (okX && okZ) return step;
    const Vec3 slide = okX ? alongX : okZ ? alongZ : kZero;
    return Length(slide) < kShortestSlide ? kZero : slide;
}

/// A step probes only one of her flanks, and a machine may carry her off from the very rim of its tile.
/// Either can leave her half over an edge, and in one corner with no step that the probes would allow.
void CharPlayer::EaseOffEdge(float distance) {
    const Vec3 nudge = WayOffEdge() * distance;
    if (nudge != kZero && !MoveHit(nudge)) object().SetPosition(object().position() + nudge);
}

bool CharPlayer::MoveChar() {
    const InputControl& input = InputControl::Instance();
    if (IsTweening(object()) || !input.touched()) return false;

    const Vec3 step = object().localToWorld().Vector(localMoveVec * input.touches()[0].deltaTime / Speed());
    const Vec3 move = FreePart(step);
    const bool moved = move != kZero;
    if (moved) {
        if (_jump) {
            CallJumpAnim();
        } else {
            CallMoveAnim();
        }
        object().SetPosition(object().position() + (_jump ? move / 2 : move));
        anim->speed = std::max(Length(move) / Length(step), kSlowestGait);
        PlayStepSound();
    } else if (!_moveBlocked) {
        CallIdleAnim();
        anim->speed = 1;
    }
    EaseOffEdge(Length(step) * kOffEdgeShare);
    _moveBlocked = !moved;
    return moved;
}

Vec3 CharPlayer::GetSnapPosition(Vec3 curWorldPos) const {
    return Utils::SnapPosition(curWorldPos, object().localToWorld().Vector(localMoveVec));
}

// ---- Footsteps

void CharPlayer::SetStepTime(bool walk, bool run, float step) {
    _stepTime = (walk ? _baseWalkTime : run ? _baseRunTime : step) * runSpeed;
}

void CharPlayer::PlayStepSound() {
    const bool first = Utils::FloatEqual(_timeCounter, 0);
    const bool due = _timeCounter > _stepTime * (hasLight() ? anim->speed : 1);
    if (first || due) SoundManager::Instance().PlayRandomPlayerStep();
    if (due && !first) _timeCounter = 0;
    _timeCounter += Time().delta;
}

void CharPlayer::PlayStepSoundForSeconds(float dur) {
    RestartRoutine(_playStepSoundForSeconds, StepSoundRoutine(dur));
}

Routine CharPlayer::StepSoundRoutine(float dur) {
    const double end = Time().now + dur;
    while (Time().now < end) {
        if (Time().delta > 0) PlayStepSound();
        co_await NextFrame();
    }
}

}  // namespace karn
