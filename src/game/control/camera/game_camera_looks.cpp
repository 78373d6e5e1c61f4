// The magic look of a turning world, and the ghost world, which has power walls instead.
#include "engine/graphics/material.h"
#include "engine/graphics/post_processing.h"
#include "engine/tween/tween.h"
#include "game/control/camera/game_camera.h"
#include "game/core/level/level_manager.h"
#include "game/core/look/light_manager.h"
#include "game/core/utils/search.h"
#include "game/machines/camera_driven_machine.h"
#include "game/story/ghosts/powerwall_ghost.h"

namespace karn {
namespace {

// Fades between the normal and the magic look through the lights, the vignette and the global
// shader value `_Rotating`, and runs the ghost world, EnvType::WorldB, where SetMagicMode does
// nothing and power walls are switched instead. ResetPowerWall collects the ghosts into `_ghosts`,
// and the wall, blink and fly calls then walk that list. The machine switches walk `_cdms` in the
// same way, so UpdateCDMS must have filled it before they are used.
constexpr Color kGreyVignette{0.34f, 0.34f, 0.34f, 1};
constexpr float kGhostWorldDistortion = 46;

Color VignetteOf(EnvType env) {
    if (env == EnvType::WorldB) return {0.3f, 0.2f, 0.6f, 1};
    if (env == EnvType::Village) return {0.8f, 0.3f, 0, 1};
    return kGreyVignette;
}

bool IsActive(const Ref<CameraDrivenMachine>& machine) {
    return machine && machine->object().activeInScene();
}

}  // namespace

void GameCamera::SetMagicMode(bool state, bool /*blend*/) {
    if (IsPowerWallChapter()) return;
    if (state) {
        LightManager::Instance().ToMagicLight(true, _magicTweenDur);
    } else {
        LightManager::Instance().ToNormalLight(true, _magicTweenDur);
    }
    for (const char* id : {"MAGIC_MODE_GLOW_TWEEN", "MAGIC_MODE_SAT_TWEEN", "MAGIC_MODE_LIFT_TWEEN"})
        KillTweens(id);
    SetPpVignette(!state);

    // Starts from the value reached so far: a fade stopped at 0.6 goes back to 0 from there,
    // without a jump.
    rotating = GetGlobalFloat("_Rotating");
    TweenField(this, rotating, state ? 1 : 0, _magicTweenDur)
        .Ease(Ease::InOutQuad)
        .Id("MAGIC_MODE_SAT_TWEEN")
        .OnUpdate(this, [this] { SetGlobalFloat("_Rotating", rotating); });
}

void GameCamera::SetPpVignette(bool saturated) {
    // Village is the one place where SetMagicMode changes this colour: it returns early in WorldB,
    // and the rest are grey either way.
    globalPPVolume->Get<PostProcessVolume>()->vignette.color =
        saturated ? VignetteOf(LevelManager::Instance().CurEnvType()) : kGreyVignette;
}

void GameCamera::SetLevelPostProcessing() {
    SetPpVignette(true);
    PostProcessVolume& volume = *globalPPVolume->Get<PostProcessVolume>();
    // Both switches are written for each level, so the ghost world's settings do not carry over
    // into the next one.
    volume.bloom.enabled = !IsPowerWallChapter();
    volume.lensDistortion.enabled = IsPowerWallChapter();
    if (IsPowerWallChapter()) volume.lensDistortion.intensity = kGhostWorldDistortion;
}

bool GameCamera::IsPowerWallChapter() const {
    return LevelManager::Instance().CurEnvType() == EnvType::WorldB;
}

bool GameCamera::IsFirstPowerWallLevel() const {
    return IsPowerWallChapter() && LevelManager::Instance().CurLevelName().ends_with("01");
}

void GameCamera::ResetPowerWall() {
    // The ghosts are collected first, so that the state set below reaches those of the new level.
    _ghosts = Utils::GetPWGhosts(true);
    SetPowerWallEnabled(IsPowerWallChapter() && !IsFirstPowerWallLevel(), true);
}

void GameCamera::SetPowerWallEnabled(bool state, bool blend) {
    // Listeners hear of the change before `_powerWallEnabled` is set, so GetPowerWallEnabled still
    // gives them the old value.
    OnSetWall.Raise(state);
    _powerWallEnabled = state;
    for (const Ref<PowerwallGhost>& ghost : _ghosts) {
        if (ghost) ghost->SetEnabled(state, blend);
    }
}

void GameCamera::PWGhostBlink() {
    for (const Ref<PowerwallGhost>& ghost : _ghosts) {
        if (ghost) ghost->Blink();
    }
}

void GameCamera::PWGhostFly() {
    for (const Ref<PowerwallGhost>& ghost : _ghosts) {
        if (ghost) ghost->StartFly();
    }
}

void GameCamera::SetMachineEnabledStates(bool state) {
    for (const Ref<CameraDrivenMachine>& machine : _cdms) {
        if (IsActive(machine) && machine->enableByPlayer && machine->controllerEnabledState)
            machine->SetEnabled(state, {.blend = true, .sound = true, .ghostRandDelay = true});
    }
}

bool GameCamera::GetMachineEnabledStates() const {
    return std::all_of(_cdms.begin(), _cdms.end(), [](const Ref<CameraDrivenMachine>& machine) {
        // Inactive machines are passed over, and an empty list counts as all on. Machines that
        // SetMachineEnabledStates skips do count here, so this can be false right after switching
        // everything on.
        return !IsActive(machine) || machine->GetEnabled();
    });
}

}  // namespace karn
