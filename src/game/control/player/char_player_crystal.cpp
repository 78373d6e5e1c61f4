// The crystal: its light, its place beside her, and its flights to machines and back.
#include "engine/graphics/light.h"
#include "engine/graphics/material.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "engine/math/random.h"
#include "engine/tween/object_tweens.h"
#include "game/control/camera/game_camera.h"
#include "game/control/player/char_player.h"
#include "game/control/player/player_crystal.h"
#include "game/core/utils/walks.h"
#include "game/machines/base_machine.h"

namespace karn {
namespace {

constexpr std::string_view kLightTweenId = "PLAYER_LIGHT_TWEEN";
// A drag of 100 adds 0.7 to the lead, on top of the least offset and up to the greatest.
constexpr float kLeadPerPixel = 0.007f;
constexpr float kSettleDur = 0.5f;

/// Rights the crystal's anchor under its new parent, and gives it a size.
void Settle(Object& anchor, float dur, float scale) {
    // Position is left to the callers: AttachArrowToCrystal sets it, while ResetArrow tweens it
    // after detaching.
    if (dur == 0) {
        anchor.SetLocalRotation({});
        anchor.SetLocalScale(Vec3::All(scale));
    } else {
        TweenLocalRotation(anchor, Quat{}, dur).Ease(Ease::InOutQuad);
        TweenScale(anchor, Vec3::All(scale), dur).Ease(Ease::InOutQuad);
    }
}

}  // namespace

// ---- Light

PlayerCrystal& CharPlayer::Crystal() const {
    // Her object must carry a PlayerCrystal, as the result is dereferenced.
    return *object().Get<PlayerCrystal>();
}

bool CharPlayer::hasLight() const {
    return Crystal().HasLight();
}

void CharPlayer::SetHasLight(bool state) {
    PlayerCrystal& crystal = Crystal();
    // The state goes first, because the material picked for the mesh in her hand depends on it. In
    // a power wall chapter that mesh has the same material whether lit or not.
    crystal.SetCrystal(state);
    lightMesh->Get<Renderer>()->SetMaterial(
        GameCamera::Instance().IsPowerWallChapter() ? crystal.WorldbMaterial() : crystal.CurrentMaterial());
}

void CharPlayer::SetHasLightMesh(bool state) {
    if (lightMesh) lightMesh->SetActive(state);
}

void CharPlayer::SetLightBeamState(bool state, bool blend) {
    if (!lightBeam) return;
    // A fade still running would go on writing `fadeEnd` over the new value.
    KillTweens(kLightTweenId);
    const float range = state ? _defaultLightRange : 0;
    if (blend) {
        TweenField(lightBeam, lightBeam->fadeEnd, range, 0.5f).Ease(Ease::InOutQuad).Id(kLightTweenId);
    } else {
        lightBeam->fadeEnd = range;
    }
}

void CharPlayer::SetCrystalPSEnabled(bool state) {
    crystalPS->SetPlaying(state);
}

void CharPlayer::SetArrowPSEnabled(bool state) {
    arrowPS->SetPlaying(state);
}

void CharPlayer::SetArrowVisible(bool state) {
    arrowIdle->SetActive(state);
    // Showing the crystal stops its particles; hiding it leaves them as they are.
    if (state) arrowPS->Stop();
}

void CharPlayer::SetArrowTrailSuspended(bool state, Ref<Object> /*parent*/) {
    Crystal().SetTrailState(!state);
}

// ---- Beside her

void CharPlayer::KillArrowTweens() {
    KillTweens(arrowMove);
    KillTweens(arrowFly);
}

// Killing the tweens leaves the crystal where it was at that moment. With `idle` false, the
// bobbing is left as it is too.
void CharPlayer::SetArrowEnabled(bool state, bool idle) {
    _arrowEnabled = state;
    KillArrowTweens();
    if (idle) SetArrowIdle(state, true);
}

void CharPlayer::SetArrowIdle(bool state, bool resetScale) {
    // The bobbing loops without end, so it lasts until it is killed here, as does a swell from
    // SetMagicAnimEnabled.
    KillTweens(arrowIdle);
    if (state) {
        // The bobbing swings between where it starts and where it goes, so it must start from rest.
        arrowIdle->SetLocalScale(kOne);
        arrowIdle->SetLocalPosition(kZero);
        TweenScale(arrowIdle, Vec3::All(1.4f), 0.5f).Ease(Ease::InOutQuad).Loops(-1, LoopType::Yoyo);
        TweenLocalPosition(arrowIdle, {0, 0.2f, 0}, 1).Ease(Ease::InOutQuad).Loops(-1, LoopType::Yoyo);
    } else {
        TweenLocalPosition(arrowIdle, kZero, kSettleDur);
        // SetMagicAnimEnabled passes false for `resetScale`, as it tweens the scale itself and two
        // tweens would fight over it.
        if (resetScale) TweenScale(arrowIdle, kOne, kSettleDur);
    }
}

void CharPlayer::InitArrow(bool force) {
    // `force` overrides only `moveEnabled`. A crystal that is switched off or away is left alone
    // regardless.
    if (!(force || moveEnabled) || !_arrowEnabled || _arrowFly) return;
    KillArrowTweens();
    DetachArrowFromCrystal(0, 1);
    // The tilt has to follow the detaching, which sets the local rotation to none.
    arrowMove->SetLocalEuler({5, 0, 0});
    TweenLocalPosition(arrowFly, kZero, 0.3f);
    TweenScale(arrowFly, kOne, 0.3f);
    SetArrowIdle(true, true);
}

void CharPlayer::ResetArrow(bool blend) {
    if (!_arrowEnabled || _arrowFly) return;
    KillArrowTweens();
    DetachArrowFromCrystal(0, 1);
    TweenLocalPosition(arrowMove, kForward * _minArrowOffset, kSettleDur);
    TweenLocalPosition(arrowFly, kZero, kSettleDur);
    TweenScale(arrowFly, kOne, kSettleDur);
    TweenRotation(arrowFly, Quat{}, kSettleDur);
    if (blend) return;
    // Without a blend, the same tweens are brought to their ends at once, so both ways lead to the
    // same pose.
    CompleteTweens(arrowMove);
    CompleteTweens(arrowFly);
}

/// The longer the drag, the further ahead it floats. From far off it comes back over several steps.
void CharPlayer::LeadWithArrow(float drag) {
    // With a least offset of 0.5, a drag of 100 leads by 0.7 + 0.5 = 1.2, unless the greatest
    // offset is smaller.
    const Vec3 lead = kForward * std::min(drag * kLeadPerPixel + _minArrowOffset, _maxArrowOffset);
    const float ahead = arrowMove->localPosition().z;
    // Within its usual range, from 80% of the least offset, it follows the drag exactly. Outside
    // it, each call covers a fifth of the way, which avoids a visible jump.
    if (ahead >= 0.8f * _minArrowOffset && ahead <= _maxArrowOffset) {
        arrowMove->SetLocalPosition(lead);
    } else {
        arrowMove->SetPosition(
            Slerp(arrowMove->position(), arrowMove->parent()->localToWorld().Point(lead), 0.2f));
    }
}

void CharPlayer::AttachArrowToCrystal(float dur, float scale) {
    arrowMove->SetParent(lightJoint);
    if (dur == 0) {
        arrowMove->SetLocalPosition(kZero);
    } else {
        // A blended move ends 0.3 below the joint, an immediate one right on it.
        TweenLocalPosition(arrowMove, {0, -0.3f, 0}, dur).Ease(Ease::InOutQuad);
    }
    Settle(*arrowMove, dur, scale);
}

void CharPlayer::DetachArrowFromCrystal(float dur, float scale) {
    arrowMove->SetParent(arrowOffset);
    Settle(*arrowMove, dur, scale);
}

// ---- While the world turns

float CharPlayer::SetMagicAnimEnabled(bool state, float dur, float expandedScale) {
    // Returns 0 if she has no light or the crystal is away, so a caller who waits for the result
    // does not wait for nothing.
    if (!hasLight() || _arrowFly) return 0;
    // Has to come before the swell starts, because SetArrowIdle kills the tweens on `arrowIdle`.
    if (state) SetArrowIdle(false, false);
    const Tween swell =
        TweenScale(arrowIdle, Vec3::All(state ? expandedScale : 1), dur).Ease(Ease::InOutQuad);
    // Bobbing resumes only once the crystal has shrunk back, since it restarts from a scale of one
    // and would cut the tween short.
    if (!state) swell.OnComplete(this, [this] { SetArrowIdle(true, true); });
    return dur;
}

void CharPlayer::SetParticleState(bool state) {
    for (const Ref<ParticleSystem>& particles : magicPS) {
        Object& emitter = particles->object();
        // Emitters are brought to her height only on starting, so particles in the air are not
        // disturbed on stopping.
        if (state) emitter.SetPosition(emitter.position().WithY(object().position().y));
        particles->SetPlaying(state);
    }
}

void CharPlayer::SetParticleVelocity(Vec3 vel) {
    // Both factors are drawn once per call, so the particles sweep together, and against `vel`:
    // factors of -7 and -0.5 turn (1, 2) into (-7, -1, 0).
    const auto across = static_cast<float>(RandomInt(-10, -5));
    const float upward = RandomFloat(-1, -0.1f);
    for (const Ref<ParticleSystem>& particles : magicPS) {
        std::vector<Particle> swept = particles->particles();
        for (Particle& particle : swept) particle.velocity = {vel.x * across, vel.y * upward, 0};
        particles->SetParticles(std::move(swept));
    }
}

// ---- Away and back

void CharPlayer::SetArrowFly(bool state) {
    // While this flag is set, InitArrow, ResetArrow and LeadWithArrow's caller leave the crystal
    // alone. Clearing it also puts the crystal back under its anchor.
    _arrowFly = state;
    if (state) return;
    arrowFly->SetParent(arrowMove);
    arrowPS->Stop();
}

void CharPlayer::MoveCrystalToMachine(BaseMachine& machine, Vec3 pos, float dur) {
    _curMachine = machine.object();
    // A chase still under way would pull the crystal back to her during the flight.
    _cChase = false;
    _arrowFly = true;
    Utils::MoveObjectToPosition(*arrowFly, {.startPos = arrowFly->position(),
                                            .targetPos = pos + kUp * 0.75f,
                                            .targetScale = Vec3::All(3),
                                            .dur = dur,
                                            .parent = machine.moveSelf ? machine.moveXform : nullptr,
                                            .doParent = true,
                                            .doRotate = true});
}

void CharPlayer::EnableCrystalChase() {
    KillTweens(arrowFly);
    _cChaseLerp = 0.3f;
    _cChase = true;
    _cRot = arrowFly->rotation() * Quat::FromTo(arrowFly->up(), object().forward());
}

// One step of the flight home. Steps start at 0.3 and lose 0.001 each call, so the chase ends
// after about 300 calls even if she keeps out of reach. No step overshoots, since one is taken
// only from 0.3 away or more.
void CharPlayer::ChaseWithCrystal() {
    constexpr float kHome = 0.3f, kAligned = 5, kTiring = 0.001f;
    const Vec3 way = arrowMove->position() - arrowFly->position();
    if (_cChaseLerp <= 0 || Length(way) < kHome) {
        _cChase = false;
        SetArrowFly(false);
        return;
    }
    arrowFly->SetPosition(arrowFly->position() + Normalized(way) * _cChaseLerp);
    arrowFly->SetLocalScale(Slerp(arrowFly->localScale(), kOne, _cChaseLerp));
    // It first points the way she goes, and then stands up again.
    if (Angle(arrowFly->rotation(), _cRot) < kAligned) _cRot = {};
    arrowFly->SetRotation(Slerp(arrowFly->rotation(), _cRot, _cChaseLerp));
    _cChaseLerp -= kTiring;
}

}  // namespace karn
