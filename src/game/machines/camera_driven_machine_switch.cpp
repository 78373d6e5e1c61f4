// How a camera-driven machine is switched on and off.

#include "engine/graphics/light.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "engine/tween/tween.h"
#include "game/control/camera/game_camera.h"
#include "game/control/player/char_player.h"
#include "game/core/utils/search.h"
#include "game/machines/camera_driven_machine.h"
#include "game/machines/fx/machine_fx.h"
#include "game/machines/move_blocker.h"
#include "game/machines/platforms/base_platform.h"
#include "game/story/ghosts/machine_ghost.h"

namespace karn {
namespace {

// Added to the altar's position: an altar at (3, 1, 0) sends the crystal to (3, 3, 0).
constexpr Vec3 kAboveAltar{0, 2, 0};
constexpr float kCrystalFlightDur = 1;

}  // namespace

void CameraDrivenMachine::SetHasPlayer(bool state) {
    _hasPlayer = state;
    if (alterLight) {
        // Killed first so that a fade begun by her last step on or off does not compete with the
        // new one for `fadeEnd`.
        KillTweens(_alterLightTweenId);
        SetAlterLight(!state);
    }
    SetPlayerLight(state);

    const GameCamera& camera = GameCamera::Instance();
    if (camera.IsPowerWallChapter()) {
        if (!_blockAutoActive && camera.pwMachineEnabled()) SetEnabledPWLevel(state);
    } else if (state && !_blockAutoActive) {
        FlipEnabled({});
    } else {
        // Reached when she leaves, and also when she steps on while `_blockAutoActive` is set.
        // `LateTick` does the cancelling, so repeated calls in a frame lead to one
        // `CancelFlipEnabled`.
        _doCancelFlipEnabled = true;
    }
}

void CameraDrivenMachine::SetEnabledPWLevel(bool has_player) {
    SetEnabled(!has_player, {});
}

void CameraDrivenMachine::FlipEnabled(FlipOptions options) {
    // One switch at a time: the flag holds until `SetEnabled` gets past its moving check or
    // `CancelFlipEnabled` runs.
    if (!enableByPlayer || _flippingEnabled) return;
    if (options.sound) PlaySound("machine_crystal_on");
    _flippingEnabled = true;

    if (!options.playAnim || GameCamera::Instance().IsPowerWallChapter()) {
        SetEnabled(!_enabled, {.sound = options.sound});
    } else {
        RestartRoutine(_activateRoutine, ActivateAnim(alter, !_enabled));
    }
}

Routine CameraDrivenMachine::ActivateAnim(Ref<Object> animObj, bool enabled) {
    if (animObj) {
        CharPlayer::Instance().MoveCrystalToMachine(*this, animObj->position() + kAboveAltar,
                                                    kCrystalFlightDur);
    } else {
        co_await NextFrame();
    }
    SetEnabled(enabled, {});
}

void CameraDrivenMachine::LateTick() {
    if (_doCancelFlipEnabled) CancelFlipEnabled();
}

// Only the crystal comes back: the machine stays as she switched it.
void CameraDrivenMachine::CancelFlipEnabled() {
    CharPlayer& player = CharPlayer::Instance();
    if (enableByPlayer && player.hasLight()) {
        _activateRoutine.Stop();
        // When `curMachine` is already another machine, the crystal is left alone.
        if (player.curMachine().get() == &object()) {
            player.EnableCrystalChase();
            PlaySound("machine_crystal_off", true);
        }
    }
    _doCancelFlipEnabled = false;
    _flippingEnabled = false;
}

// Followers, blockers, the effects and, in the ghost world, the ghost get the state even if it is
// unchanged. Level load depends on this: `_enabled` starts false, so a machine that is off by
// default would otherwise not pass that state on. Particles, sound, `OnEnabledChanged` and the
// blink need a real change.
void CameraDrivenMachine::SetEnabled(bool state, SwitchOptions options) {
    if (_moving) return;
    const bool changed = state != _enabled;
    _enabled = state;

    if (_fx) _fx->SetStateChanged(state, options.blend);
    if (!state) StopIdleMove();
    UpdateMoveBlocker(object(), state);
    for (const Ref<Object>& go : followObjects) SwitchFollowObject(*go, state, options.blend);
    _flippingEnabled = false;

    if (changed && state && options.blend && alterPS) alterPS->Play();
    // A machine that carries nothing makes no sound here, nor does one that is off screen with all
    // it carries.
    if (changed && options.sound && !followObjects.empty() && IsVisible()) PlayEnableChangedSound(state);

    GameCamera& camera = GameCamera::Instance();
    if (camera.IsPowerWallChapter()) SetGhostEnabled(state, options.ghostRandDelay);
    if (!changed) return;
    OnEnabledChanged(state, options.blend);
    if (_enabled) camera.PWGhostBlink();
}

void CameraDrivenMachine::SwitchFollowObject(Object& go, bool state, bool blend) {
    TriggerPlatformEnabled(go, state, blend);
    UpdateMoveBlocker(go, state);
    // A follower that is itself a machine keeps the layers it has, so this machine's state does
    // not overwrite its look. Its platform and blocker have already been handled.
    if (go.Get<BaseMachine>()) return;

    // She hangs below the platform that she stands on, but is no part of it.
    const Object& player = CharPlayer::Instance().object();
    for (const Ref<MeshRenderer>& mesh : Utils::GetMeshRenderers(go, true)) {
        if (!mesh->object().IsWithin(player)) mesh->object().layer = state ? _glowLayer : 0;
    }
}

void CameraDrivenMachine::UpdateMoveBlocker(Object& go, bool state) {
    const Ref<MoveBlocker> blocker = Utils::GetMoveBlocker(go);
    if (!blocker) return;
    if (state) {
        // The machine's own blocker and those of its followers are both wired here, and only while
        // it is on; switching off takes the handler away again.
        blocker->blockTriggeredEvent.Add(this, &CameraDrivenMachine::CallMoveBackMachine);
    } else {
        blocker->blockTriggeredEvent.Remove(this, &CameraDrivenMachine::CallMoveBackMachine);
    }
}

void CameraDrivenMachine::TriggerPlatformEnabled(Object& go, bool state, bool blend) {
    const Ref<BasePlatform> platform = DrivenPlatform(go);
    if (!platform) return;
    // The platform is told which machine is behind the change before it hears of the change
    // itself.
    platform->PreMachineEnabledChanged(object());
    platform->OnMachineEnabledChanged(state, blend);
}

void CameraDrivenMachine::SetGhostEnabled(bool state, bool randDelay) {
    if (ghost) ghost->SetEnabled(state, true, randDelay);
}

}  // namespace karn
