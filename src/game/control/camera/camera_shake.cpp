/*
 * Shakes its own object in two ways. Tick counts up to a random interval and then sets off a
 * tremor with rocks and sound, while MassShake starts itself again from each shake's completion.
 * The two flags decide which may go on, and Reset clears both.
 */
#include "game/control/camera/camera_shake.h"

#include "engine/content/fields.h"
#include "engine/graphics/particle_system.h"
#include "engine/math/random.h"
#include "engine/tween/object_tweens.h"
#include "game/core/level/level_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/ui/ui_manager.h"

namespace karn {
namespace {

float RandomIn(Vec2 range) {
    return RandomFloat(range.x, range.y);
}

}  // namespace

void CameraShake::Describe(Fields& fields) {
    fields("_rocks", _rocks);
}

void CameraShake::OnCreated() {
    RegisterInstance();
    Reset();
}

void CameraShake::OnEnabled() {
    Listen(LevelManager::levelLoadedEvent, &CameraShake::Reset);
}

void CameraShake::Reset() {
    _enabled = false;
    _massEnabled = false;
    _strength = {0.7f, 0.5f};
    _durRange = {0.5f, 1};
    SetRandomTimeRange({3, 7}, false);
    _massShakeStrengthStep = 0.015f;
    _timeCounter = 0;
    KillTweens(object());
}

void CameraShake::SetEnabled(bool state) {
    _massEnabled = state;
    _enabled = state;
    // A shake that is already playing runs out; clearing the flag only keeps a mass shake from
    // repeating.
    if (state) return;
    for (const Ref<ParticleSystem>& rocks : _rocks) {
        if (rocks) rocks->Stop();
    }
}

void CameraShake::SetRandomTimeRange(Vec2 range, bool startNow) {
    _randomTimeRange = range;
    // The counter never falls below 0, so -1 makes the next enabled Tick start a tremor.
    _randomTime = startNow ? -1 : RandomIn(range);
}

void CameraShake::Tick() {
    if (!_enabled) return;
    if (_randomTime < _timeCounter) {
        _randomTime = RandomIn(_randomTimeRange);
        _timeCounter = 0;
        for (const Ref<ParticleSystem>& rocks : _rocks) {
            if (rocks) rocks->Play();
        }
        SoundManager::Instance().PlayRandomDirtElement();
        ShakePosition(object(), RandomIn(_durRange),
                      {.strength = ToVec3(_strength), .vibrato = 100, .randomness = 60});
    }
    _timeCounter += Time().delta;
}

void CameraShake::MassShake(Vec3 strength, float dur, bool sp) {
    if (!_massEnabled) return;
    _enabled = false;
    if (sp) strength += {_massShakeStrengthStep, _massShakeStrengthStep, 0};
    // With a strength of 0.05 and a step of -0.02 the shakes have 0.05, 0.03, 0.01 and -0.01. The
    // last one still plays, but its completion finds the flag cleared and the chain ends.
    if (strength.x < 0 || strength.y < 0) _massEnabled = false;
    ShakePosition(object(), dur, {.strength = strength, .vibrato = 60, .randomness = 60})
        .OnComplete(this, [this, strength, dur] { MassShake(strength, dur, true); });
}

void CameraShake::FadeOut() {
    UIManager::Instance().FadeOut({.duration = 0.1f, .loopNum = 3, .disable = true});
}

}  // namespace karn
