/*
 * Runs an altar exit from the building of its pillars to the loading of the next level. Init
 * closes the way and builds the ring; GetMeshes later collects the pillars and hides the platform
 * below its resting place. When the player enters the volume, LaunchCollectables may set
 * _bonusExitTriggered, after which entering or leaving changes nothing, and timed calls lead
 * through UpdateExit to SetOpen(true). The activator then calls GoToDestination, whose routine
 * takes her over, sinks the platform and ends in LoadDestination.
 */
#include "game/control/exits/blend_exit.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/graphics/light.h"
#include "engine/graphics/particle_system.h"
#include "engine/math/random.h"
#include "engine/tween/object_tweens.h"
#include "game/control/camera/game_camera.h"
#include "game/control/player/char_player.h"
#include "game/core/level/level_manager.h"
#include "game/core/look/mesh_selector.h"
#include "game/core/progress/progress_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/effects.h"
#include "game/core/utils/search.h"
#include "game/core/utils/walks.h"
#include "game/machines/particles/fx_particle_trigger.h"

namespace karn {
namespace {

constexpr float kPlatformRise = 2;

void Glow(const Object& part) {
    if (const Ref<ExitFx> fx = part.parent()->Get<ExitFx>()) fx->PlayGlowAnim(0.3f);
}

}  // namespace

void BlendExit::Describe(Fields& fields) {
    fields("destination", destination);
    fields("bonusLevel", bonusLevel);
    fields("centerPlatforms", centerPlatforms);
    fields("collectableHolderTemplate", collectableHolderTemplate);
    fields("_collectableHolderRadius", _collectableHolderRadius);
    fields("_collectableHolderTargetY", _collectableHolderTargetY);
    fields("_entranceAngle", _entranceAngle);
    fields("exitBlocker", exitBlocker);
    fields("exitActivator", exitActivator);
    fields("_bonusExit", _bonusExit);
    fields("spotLight", spotLight);
    fields("spotLightMaxRange", spotLightMaxRange);
    fields("alterPS", alterPS);
    fields("dustPS", dustPS);
}

// ---- Set-up

void BlendExit::OnEnabled() {
    BaseBehavior::OnEnabled();
    Listen(LevelManager::levelInitCompleted, &BlendExit::GetMeshes);
}

void BlendExit::Init() {
    BaseBehavior::Init();
    SetOpen(false);
    if (spotLight) {
        spotLight->range = 0;
        spotLight->color.a = 0;
    }
    _bonusExitTweenId = Utils::GetObjectTweenID(object(), "EXIT_BONUS_TRIGGER");
    _spotLightTweenId = Utils::GetObjectTweenID(object(), "EXIT_SPOT_LIGHT");
    _updateTweenId = Utils::GetObjectTweenID(object(), "UPDATE");
    InitHolders();
}

// Places one pillar per collectable of the level at even steps round the altar, leaving
// _entranceAngle degrees free at its back. Without collectables or a bonus level only the template
// is hidden and no ring is built.
void BlendExit::InitHolders() {
    collectableHolderTemplate->SetActive(false);
    const int count = LevelManager::Instance().CurCollectableCount();
    if (count == 0 || !bonusLevel) return;

    const float spacing = (360 - _entranceAngle) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // Angles count from the exit's back, and the half step centres each pillar in its share.
        // With 4 collectables and a gap of 60 the spacing is 75, which gives 67.5, 142.5, 217.5
        // and 292.5 degrees.
        const float angle = _entranceAngle / 2 + spacing * (static_cast<float>(i) + 0.5f);
        const Vec3 outward = Quat::AngleAxis(angle, kUp) * -object().forward();
        Object& holder = Instantiate(*collectableHolderTemplate, collectableHolderTemplate->parent());
        holder.SetPosition(
            (object().position() + outward * _collectableHolderRadius).WithY(holder.position().y));
        holder.SetActive(true);
    }
    if (const Ref<MeshSelector> selector = object().Get<MeshSelector>()) selector->AutoFill();
}

void BlendExit::GetMeshes() {
    _collectableHolders = Utils::FindObjects(object(), "pillar", true, true);
    if (_centerPlatform) return;  // a hidden level is shown again, with its platform as it was left
    for (const Ref<Object>& platform : centerPlatforms) {
        if (platform->activeInScene()) _centerPlatform = platform;
    }
    if (!_centerPlatform) return;
    // Must be read before the platform is lowered, since UpdateExit raises it back to exactly this
    // point. The early return above keeps a later call from recording the lowered position
    // instead.
    _centerPlatformPos = _centerPlatform->position();
    _centerPlatform->SetLocalScale(kZero);
    _centerPlatform->SetPosition(_centerPlatformPos - kUp * kPlatformRise);
}

// ---- Opening

void BlendExit::OnVolumeEntered(Collider& col) {
    if (IsPlayer(col)) LaunchCollectables();
}

void BlendExit::OnVolumeExited(Collider& col) {
    if (IsPlayer(col)) WithdrawCollectables();
}

// Sends the player's tokens to the pillars and decides whether the exit opens. With 2 of 3
// collectables found the tokens are sent but the way stays shut, and she can try again; with 3 of
// 3, or no bonus level, the flag is set for good and the opening is scheduled.
void BlendExit::LaunchCollectables() {
    if (_bonusExitTriggered) return;
    CharPlayer& player = CharPlayer::Instance();
    _bonusExitTriggered = !bonusLevel || ProgressManager::Instance().BonusCollecetableCount() >=
                                             LevelManager::Instance().CurCollectableCount();
    player.BonusCollectablesMoveToExit(_collectableHolders, 1);
    if (!_bonusExitTriggered) return;

    int token = 0;
    for (const Ref<Object>& pillar : _collectableHolders) {
        KillTweens(pillar);
        TweenLocalPositionY(pillar, _collectableHolderTargetY, 0.6f).Delay(1.2f);
        TweenScaleY(pillar, 0, 0.6f).Delay(1.2f).OnComplete(this, [pillar] { pillar->SetActive(false); });
        // There can be more pillars than tokens, so the index is checked before a token is taken.
        if (token < player.BonusCollectableSlots())
            TweenScale(player.BonusCollectable(token++), kZero, 0.2f).Delay(1).Ease(Ease::InBack);
    }
    // The pillars are down after 1.2 + 0.6 = 1.8 seconds, and only then does the platform have its
    // turn.
    DelayedCall(1.8f, Action{this, &BlendExit::UpdateExit}).Id(_updateTweenId);
    DelayedCall(0.85f, Action{this, [this] { PlaySound("exit_level_part_1"); }});
}

// Undoes only an attempt that fell short, by letting the tokens follow her again. An exit that has
// triggered goes on opening even if she walks off.
void BlendExit::WithdrawCollectables() {
    if (_bonusExitTriggered || LevelManager::Instance().CurCollectableCount() == 0 || !bonusLevel) return;
    CharPlayer::Instance().EnableBonusCollectableChase();
    SetOpen(false);
    KillTweens(_updateTweenId);
}

void BlendExit::UpdateExit() {
    for (const Ref<Object>& pillar : _collectableHolders) Glow(*pillar);
    if (_centerPlatform) {
        Glow(*_centerPlatform);
        TweenPosition(_centerPlatform, _centerPlatformPos, 1).Delay(0.5f);
        TweenScale(_centerPlatform, kOne, 0.1f).Delay(0.5f);
    }
    for (const Ref<FxParticleTrigger>& dust : dustPS)
        DelayedCall(0.9f + RandomFloat(0, 0.5f), Action{this, [dust] { dust->ForcePlayParticles(); }});
    const auto open = [this] {
        SetOpen(true);
        GameCamera::Instance().Thud();
    };
    // The platform waits 0.5 seconds and rises for 1, so the way opens just as it arrives. Counted
    // from the launch that is 1.8 + 1.5 = 3.3 seconds.
    DelayedCall(1.5f, Action{this, open}).Id(_bonusExitTweenId);
}

// Blocker and activator are opposites, switched together so that she cannot be taken away while
// the way is still blocked.
void BlendExit::SetOpen(bool open) {
    exitBlocker->SetActive(!open);
    exitActivator->SetActive(open);
}

void BlendExit::PlaySound(const std::string& name) {
    SoundManager::Instance().PlayElevatorSound(object().Get<AudioSource>(), name);
}

// ---- Leaving

Routine BlendExit::GoToDestinationRoutine() {
    CharPlayer& player = CharPlayer::Instance();
    player.SetEnabled(false);
    // Ended now, her own walk cannot end later and take the exit animation with it.
    player.OnCompleteMove(false);
    const float walk = Utils::MovePlayerToObject(object(), true);
    player.PlayStepSoundForSeconds(walk);
    co_await Seconds(walk);

    PlaySound("exit_level_part_2");
    player.EnableAnimAttr("ExitLevel");
    alterPS->Play();
    if (_centerPlatform) {
        // As a child of the platform she is carried down when it sinks.
        player.object().SetParent(_centerPlatform);
        ShakePosition(_centerPlatform, 1, {.strength = {0.2f, 0.05f, 0.2f}, .vibrato = 20, .randomness = 10});
    }
    if (spotLight) {
        KillTweens(_spotLightTweenId);
        TweenField(spotLight, spotLight->range, spotLightMaxRange, 1)
            .Ease(Ease::InQuad)
            .Id(_spotLightTweenId);
        TweenField(spotLight, spotLight->color, kWhite, 1);
    }
    co_await Seconds(0.8f);

    if (_centerPlatform) {
        constexpr float kSinkDepth = 1.7f, kSinkDur = 2.3f;
        TweenPositionY(_centerPlatform, _centerPlatform->position().y - kSinkDepth, kSinkDur)
            .Ease(Ease::InQuad);
        // Loading starts after 0.7 * 2.3 = 1.61 seconds, while the platform is still moving. With
        // the quadratic ease it has then sunk 0.49 * 1.7, about 0.83.
        co_await Seconds(kSinkDur * 0.7f);
    }
    LoadDestination();
}

void BlendExit::LoadDestination() {
    LevelManager::Instance().SetDestination(_bonusExit ? bonusLevel : destination);
    LevelManager::Instance().FadeOutAndLoadLevel(Action{}, false, kClear);
}

// ---- Its companions

void BlendExitActivator::Describe(Fields& fields) {
    fields("exit", exit);
}

void BlendExitActivator::OnVolumeEntered(Collider& col) {
    if (!IsPlayer(col)) return;
    CharPlayer::Instance().KillPlayerWaitRoutine();
    exit->GoToDestination();
}

void ExitFx::Describe(Fields& fields) {
    fields("glowColor", glowColor);
    fields("glowName", glowName);
}

void ExitFx::PlayGlowAnim(float dur, float /*delay*/) {
    for (const Ref<Object>& part : Utils::FindObjects(object(), glowName, true, true))
        Utils::BlendColorTo(*part, glowColor, dur);
}

void BlendExitData::DescribeSettings(Fields& fields) {
    fields("destination", destination);
    fields("bonusLevel", bonusLevel);
}

}  // namespace karn
