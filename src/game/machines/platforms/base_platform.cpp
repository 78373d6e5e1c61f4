/*
 * Keeps a carried platform's on and off state and hands each change to its effects. The machine's
 * switching comes in through OnMachineEnabledChanged, which drops blended repeats and then calls
 * one of two virtual hooks; in the ghost world SetHasPlayer calls the same hooks directly. The
 * base hooks record _enabled, so an override has to call them, or the repeat check compares
 * against a stale state.
 */
#include "game/machines/platforms/base_platform.h"

#include "engine/content/fields.h"
#include "engine/graphics/particle_system.h"
#include "engine/math/random.h"
#include "game/control/camera/game_camera.h"
#include "game/core/utils/effects.h"
#include "game/machines/camera_driven_machine.h"
#include "game/machines/fx/platform_fx.h"

namespace karn {

void BasePlatform::PartGroup::Describe(Fields& fields) {
    fields("meshGroup", meshGroup);
    fields("particleGroup", particleGroup);
}

void BasePlatform::Describe(Fields& fields) {
    fields("useEnableEaseCurve", useEnableEaseCurve);
    fields("enableEaseCurve", enableEaseCurve);
    fields("machine", machine);
}

void BasePlatform::OnCreated() {
    _fx = object().Get<PlatformFX>();
}

void BasePlatform::Init() {
    BaseBehavior::Init();
    if (useEnableEaseCurve) Utils::ClampCurve(enableEaseCurve);
}

void BasePlatform::SetHasPlayer(bool state) {
    _hasPlayer = state;
    GameCamera& camera = GameCamera::Instance();
    if (!camera.IsPowerWallChapter() || !camera.pwMachineEnabled()) return;

    // Blinks only when she leaves a platform already marked unusable, so this test has to come
    // before _canUse is overwritten.
    if (!_canUse && !state) camera.PWGhostBlink();
    _canUse = !state;
    // Stepping off does not switch the platform on while its machine still reports a player.
    const bool on = !state && !(machine && machine->HasPlayer());
    if (on) {
        OnMachineEnabled(true);
    } else {
        OnMachineDisabled(true);
    }
    OnWorldbPlayerTriggered.Raise(on);
}

void BasePlatform::OnParented(Object& machineObject) {
    ParentedEvent.Raise(machineObject);

    const Ref<CameraDrivenMachine> driver = machineObject.Get<CameraDrivenMachine>();
    // _echoing keeps a second parenting from adding the same listener again.
    if (_echoing || !driver || !machine || !EchoesMachineSounds() ||
        !GameCamera::Instance().IsPowerWallChapter())
        return;
    OnWorldbPlayerTriggered.Add(driver.get(), &CameraDrivenMachine::PlayEnableChangedSound);
    _echoing = true;
}

void BasePlatform::OnMachineEnabledChanged(bool state, bool blend) {
    // With _matchMachineEnabled false, a machine going off gives false == false, so the platform
    // is wanted on. An unblended call goes through even without a change.
    const bool wanted = state == _matchMachineEnabled;
    if (blend && wanted == _enabled) return;
    if (state) {
        OnMachineEnabled(blend);
    } else {
        OnMachineDisabled(blend);
    }
}

void BasePlatform::OnMachineEnabled(bool blend) {
    _enabled = _matchMachineEnabled;
    if (_fx) _fx->SetStateChanged(true, blend);
}

void BasePlatform::OnMachineDisabled(bool blend) {
    _enabled = !_matchMachineEnabled;
    if (_fx) _fx->SetStateChanged(false, blend);
}

void BasePlatform::SetParticleState(Ref<Object> group, bool state) {
    if (!group) return;
    for (const Ref<Object>& child : group->children()) {
        if (const Ref<ParticleSystem> particles = child->Get<ParticleSystem>()) particles->SetPlaying(state);
    }
}

float BasePlatform::GetRandomMult(float x1, float x2) {
    // Equal bounds return that exact value without a random draw.
    return x1 == x2 ? x1 : RandomFloat(x1, x2);
}

}  // namespace karn
