/*
 * Switches a ghost on or off and keeps it bobbing about the local position that `Init` records.
 * `SetEnabled` restarts one routine, which sets the animator flag and then starts or ends the
 * motion. `Tick` reads that same flag to decide whether to face the camera, and camera events set
 * the lean.
 */
#include "game/story/ghosts/machine_ghost.h"

#include "engine/content/fields.h"
#include "engine/math/random.h"
#include "engine/tween/object_tweens.h"
#include "game/story/stagecraft.h"

namespace karn {

void MachineGhost::Describe(Fields& fields) {
    fields("_floatDist", _floatDist);
    fields("_floatSpeed", _floatSpeed);
}

void MachineGhost::OnCreated() {
    _anim = object().Get<Animator>();
}

void MachineGhost::OnEnabled() {
    BaseBehavior::OnEnabled();
    Listen(GameCamera::cameraDirectionChanged, &MachineGhost::SetFlyDir);
    Listen(GameCamera::cameraReleasedEvent, &MachineGhost::DisableFly);
}

void MachineGhost::OnDisabled() {
    _enableRoutine.Stop();
}

void MachineGhost::Init() {
    BaseBehavior::Init();
    _startPos = object().localPosition();
}

void MachineGhost::Tick() {
    if (GetEnabled()) FaceCamera();
}

bool MachineGhost::GetEnabled() const {
    return _anim->GetBool("enabled");
}

void MachineGhost::SetEnabled(bool state, bool /*blend*/, bool randDelay) {
    if (object().activeInScene()) RestartRoutine(_enableRoutine, EnableRoutine(state, randDelay));
}

Routine MachineGhost::EnableRoutine(bool state, bool randDelay) {
    if (state && randDelay) co_await Seconds(RandomFloat(0, 0.8f));
    _anim->SetBool("enabled", state);
    // The old bob has to go first: a finished swing starts the next, so a second chain would pull
    // against it.
    KillTweens(object());
    if (state) {
        Bob(false);
    } else {
        DisableFly();
    }
    FaceCamera();
}

void MachineGhost::Bob(bool up) {
    // Measured from `_startPos`, so the random factor does not add up to a drift.
    const Vec3 target = _startPos + kUp * (RandomFloat(0.8f, 1.2f) * (up ? _floatDist : -_floatDist));
    // The time grows with `_floatSpeed`, so a larger value bobs more slowly. By default a swing of
    // 0.14 takes 0.14 * 9 * 1 = 1.26 s.
    TweenLocalPosition(object(), target, Distance(object().localPosition(), target) * 9 * _floatSpeed)
        .Ease(Ease::InOutQuad)
        .OnComplete(this, [this, up] { Bob(!up); });
}

void MachineGhost::FaceCamera() {
    object().LookAt(TheCamera().cameraLookAt->position());
}

void MachineGhost::SetFlyDir(bool isLeft) {
    _anim->SetFloat("fly", isLeft ? 1 : 2);
}

void MachineGhost::DisableFly() {
    _anim->SetFloat("fly", 0);
}

}  // namespace karn
