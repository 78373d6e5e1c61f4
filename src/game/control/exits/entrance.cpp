/*
 * Stages the player's arrival by lowering the entrance, with her on it, into its resting place.
 * One level event starts the particles and another starts Descend, which sets up the movement, the
 * fading light and a row of delayed calls that all count from the same moment. OnCompleteDescend
 * then settles her on the ground and switches the floors.
 */
#include "game/control/exits/entrance.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/graphics/light.h"
#include "engine/graphics/particle_system.h"
#include "engine/tween/object_tweens.h"
#include "game/control/camera/game_camera.h"
#include "game/control/player/char_player.h"
#include "game/core/level/level_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/floors.h"
#include "game/machines/particles/fx_particle_trigger.h"

namespace karn {
namespace {

constexpr float kDescentHeight = 1.5f;
constexpr float kDescentDur = 2;
constexpr float kLightHold = 0.8f;  // the light and the sparks begin to fade this far into the descent

}  // namespace

void Entrance::Describe(Fields& fields) {
    fields("spotLight", spotLight);
    fields("spotLightMaxRange", spotLightMaxRange);
    fields("alterPS", alterPS);
    fields("dustPS", dustPS);
}

void Entrance::OnEnabled() {
    Listen(LevelManager::postLevelLoadedEvent, &Entrance::Descend);
    Listen(LevelManager::levelLoadedEvent, &Entrance::StartParticleSystem);
}

void Entrance::StartParticleSystem() {
    if (alterPS) alterPS->Play();
}

// The spotlight decides whether there is a descent at all: without one she is not parented, and
// the landing steps in OnCompleteDescend do not run either.
void Entrance::Descend() {
    if (!spotLight) return;
    const Vec3 rest = object().position();
    // Parented before the entrance jumps up, so that she is lifted and lowered with it.
    CharPlayer::Instance().object().SetParent(object());
    object().SetPosition(rest + kUp * kDescentHeight);
    TweenPosition(object(), rest, kDescentDur).OnComplete(this, &Entrance::OnCompleteDescend);

    spotLight->range = spotLightMaxRange;
    spotLight->color = kWhite;
    // The fade lasts 2 - 0.8 = 1.2 seconds, so the light is gone exactly when the descent ends.
    TweenField(spotLight, spotLight->range, 0, kDescentDur - kLightHold).Delay(kLightHold);
    TweenField(spotLight, spotLight->color, kClearWhite, kDescentDur - kLightHold).Delay(kLightHold);

    const auto after = [this](float seconds, std::function<void()> code) {
        DelayedCall(seconds, Action{this, std::move(code)});
    };
    if (const Ref<AudioSource> source = object().Get<AudioSource>())
        after(0.3f, [source] { SoundManager::Instance().PlayElevatorSound(source, "entrance_level"); });
    if (alterPS) after(kLightHold, [this] { alterPS->Stop(); });
    // The dust is released a quarter of a second before the landing at 2 seconds, and disabled
    // just after it.
    after(1.75f, [this] {
        for (const Ref<FxParticleTrigger>& dust : dustPS) dust->Release();
    });
    after(2.1f, [this] {
        for (const Ref<FxParticleTrigger>& dust : dustPS) dust->SetDisabled();
    });
}

void Entrance::OnCompleteDescend() {
    // If she stepped off while it was still sinking, she is a little above her new floor.
    CharPlayer::Instance().SnapToGround();
    GameCamera::Instance().Thud();
    Utils::SetAllFloorState(true, object());
}

}  // namespace karn
