// A lift's ride, from the call to the arrival.

#include "engine/tween/object_tweens.h"
#include "game/control/camera/game_camera.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/floors.h"
#include "game/machines/lifts/elevator.h"
#include "game/machines/lifts/elevator_fx.h"
#include "game/machines/particles/fx_particle_trigger.h"
#include "game/story/god/god_shadow.h"

namespace karn {
namespace {

// Applies at a moveSpeed of 1. A leg of 10 units at a moveSpeed of 2 takes 10 / 2 * 0.2 = 1
// second.
constexpr float kSecondsPerUnit = 0.2f;
constexpr float kStopSoundDelay = 0.3f;

}  // namespace

float Elevator::MoveToTarget(int targetId, bool blend, bool sound) {
    if (useOnce && _used) return 0;
    // A lift in mid-ride doesn't count as there, even if it is just passing the stop, so the call
    // still redirects it.
    const bool there = !_moving && NearlyEqual(moveXform->position(), StopPosition(targetId));
    // A blended call to the stop where the lift stands changes nothing. An unblended one goes on
    // to reset the dust and update the activator, but makes no move.
    if (there && blend) return 0;

    KillTweens(moveXform);
    for (const Ref<FxParticleTrigger>& dust : fxTriggers) dust->ResetTriggers();
    // _curTargetId still holds the previous target here, so that stop's button is marked, not the
    // new one's. An id that is negative or past the list marks none.
    if (_curTargetId >= 0 && _curTargetId < static_cast<int>(_buttons.size()))
        _buttons[static_cast<size_t>(_curTargetId)].used = true;
    _curTargetId = targetId;

    float dur = 0;
    if (!there) {
        if (HasPlayer()) GameCamera::Instance().cameraEnabled = false;
        if (sound) PlayLiftSound("_start", true);
        dur = blend ? Travel(targetId, sound) : MoveLastLeg(targetId, false, sound, HasPlayer());
    }
    if (activatorEnabled) UpdateActivatorEnabled(targetId, blend);
    return dur;
}

float Elevator::Travel(int targetId, bool sound) {
    _moving = true;
    if (const Ref<ElevatorFx> fx = Fx()) fx->OnMoving();
    if (sound) PlayLiftSound("_move", false);
    SetTravelling(true);

    // Fixed at departure: the last leg frames the camera by who was aboard then, while
    // OnCompleteMove asks again on arrival.
    const bool hasPlayer = HasPlayer();
    if (moveType == MoveType::Linear) return MoveLastLeg(targetId, true, sound, hasPlayer);

    // The way back takes the legs in reverse, so both ways pass the same corner.
    const bool verticalFirst = targetId == (moveType == MoveType::VFirst ? 1 : 0);
    const Vec3 from = moveXform->position();
    const Vec3 to = StopPosition(targetId);
    // The corner has one end's x and z and the other end's height. With VFirst, a ride from (0, 0,
    // 0) to stop 1 at (5, 10, 0) turns at (0, 10, 0); the ride back to stop 0 stays at height 10
    // first and turns at (0, 10, 0) again.
    return Move(verticalFirst ? from.WithY(to.y) : to.WithY(from.y),
                {this, [this, targetId, sound, hasPlayer] { MoveLastLeg(targetId, true, sound, hasPlayer); }},
                true);
}

float Elevator::Move(Vec3 pos, Action postFunc, bool blend) {
    // An unblended move runs postFunc before it returns and raises neither event, so listeners
    // such as the gear don't react.
    if (!blend) {
        moveXform->SetPosition(pos);
        postFunc();
        return 0;
    }
    const float dur = Distance(pos, moveXform->position()) / moveSpeed * kSecondsPerUnit;
    TweenPosition(moveXform, pos, dur).Ease(easeType).OnComplete(this, [this, postFunc] {
        postFunc();
        OnCompletedMoving.Raise();
    });
    OnStartedMoving.Raise();
    return dur;
}

float Elevator::MoveLastLeg(int targetId, bool blend, bool sound, bool hasPlayer) {
    // The move comes first because the camera takes over its duration, and so settles as the lift
    // arrives. Without blend, OnCompleteMove has already run when the camera is framed.
    const float dur = Move(StopPosition(targetId), {this, [this, sound] { OnCompleteMove(sound); }}, blend);
    if (hasPlayer) FrameCamera(cameraSettings.at(static_cast<size_t>(targetId)), dur);
    return dur;
}

void Elevator::FrameCamera(const CameraSetting& setting, float dur) {
    if (setting.ignore) return;
    GameCamera& camera = GameCamera::Instance();
    // Read before the camera changes and stored only at the end, so that usePrevious can still use
    // the older framing. Two finished usePrevious moves in a row therefore lead back to the
    // framing they began with.
    const Framing before{camera.GetPerspFOV(), camera.GetPerspLocalPos(), camera.GetPerspForward()};

    if (setting.useLevelDefault) {
        camera.RestoreLevelDefaultPersp(dur, easeType);
    } else if (setting.usePrevious) {
        if (!_oldFraming) return;
        camera.SetPersp(Persp{.fov = _oldFraming->fov,
                              .pos = _oldFraming->localPos,
                              .fwd = _oldFraming->forward,
                              .dur = dur,
                              .easeType = easeType,
                              .usePos = true});
    } else {
        camera.SetPersp(Persp{.fov = setting.fieldOfView,
                              .pos = setting.localPosition,
                              .tiltAngle = setting.tiltAngle,
                              .dur = dur,
                              .easeType = easeType,
                              .asOffset = setting.asOffset,
                              .usePos = setting.usePos});
    }
    _oldFraming = before;
}

// With her aboard every other floor goes, and the god climbs along; without her, only the lift's own floor.
void Elevator::SetTravelling(bool travelling) {
    if (!HasPlayer()) {
        Utils::SetTravellingFloors(object(), travelling);
        return;
    }
    // By force: she may have boarded while the camera held the floors for the moving machines.
    Utils::SetAllFloorState(!travelling, object(), travelling);
    if (const Ref<GodShadow> god = GodShadow::InstanceOrNone()) god->SetClimb(travelling);
}

// Ends a ride whether it was blended or not. _used is set only here, so a useOnce lift can still
// be redirected until it first arrives.
void Elevator::OnCompleteMove(bool sound) {
    if (const Ref<ElevatorFx> fx = Fx()) fx->OnMoveStopped();
    _used = true;
    _moving = false;
    SetTravelling(false);
    if (sound) {
        Invoke(&Elevator::PlayStoppedSound, kStopSoundDelay);
        // MoveToTarget reset the dust at departure. Release plays it now if it has touched its
        // layer since, or else at its next such contact.
        for (const Ref<FxParticleTrigger>& dust : fxTriggers) dust->Release();
    }
    SetPlayerState(false, true, true);
    if (HasPlayer() && StateMachine::Instance().elevatorEnabledCamera)
        GameCamera::Instance().cameraEnabled = true;
}

void Elevator::PlayLiftSound(std::string_view suffix, bool oneShot) {
    // With the suffix "_start", JumpPush gives "lift_start" and any other animType gives
    // "small_lift_start".
    const std::string prefix = animType == AnimType::JumpPush ? "lift" : "small_lift";
    SoundManager::Instance().PlayElevatorSound(audioSource, prefix + std::string(suffix), oneShot);
}

void Elevator::PlayStoppedSound() {
    PlayLiftSound("_stop", true);
    GameCamera::Instance().Thud();
}

}  // namespace karn
