/*
 * Prepares a camera-driven machine and runs what it shows between moves: its light beams and its
 * idle stir. `Init` records the authored poses and colours, and a level load applies the default
 * state through `SetEnabled`. While `_enabled` holds, `Tick` stirs the idle part and asks for the
 * idle sound once; `StopIdleMove` resets that when the machine goes off. The beams grow and shrink
 * by tweening `fadeEnd`.
 */
#include "game/machines/camera_driven_machine.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/graphics/light.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "engine/math/random.h"
#include "engine/scene/layers.h"
#include "engine/system/clock.h"
#include "engine/tween/tween.h"
#include "game/control/camera/game_camera.h"
#include "game/control/player/char_player.h"
#include "game/core/constants.h"
#include "game/core/level/level_manager.h"
#include "game/core/utils/effects.h"
#include "game/machines/fx/machine_fx.h"
#include "game/story/ghosts/machine_ghost.h"

namespace karn {
namespace {

constexpr float kBeamDur = 0.5f;
constexpr float kPlayerBeamLength = 6;

}  // namespace

void CameraDrivenSettings::Describe(Fields& fields) {
    fields("priority", priority);
    fields("enableByPlayer", enableByPlayer);
    fields("defaultEnabledState", defaultEnabledState);
    fields("controllerEnabledState", controllerEnabledState);
}

void CameraDrivenMachine::Describe(Fields& fields) {
    FollowObjectMachine::Describe(fields);
    CameraDrivenSettings::Describe(fields);
    fields("idleMoveTransform", idleMoveTransform);
    fields("idleMoveBound", idleMoveBound);
    fields("idleMoveSpeed", idleMoveSpeed);
    fields("controller", controller);
    fields("controllerMeshes", controllerMeshes);
    fields("alter", alter);
    fields("ghost", ghost);
    fields("alterPS", alterPS);
    fields("alterLight", alterLight);
    fields("playerLight", playerLight);
}

void CameraDrivenMachine::OnEnabled() {
    // The base listens first, and the order matters: its `UpdateFollowObjects` has to fill
    // `followObjects` before `SetDefaultStates` passes the state on to them.
    FollowObjectMachine::OnEnabled();
    Listen(LevelManager::levelLoadedEvent, &CameraDrivenMachine::SetDefaultStates);
}

void CameraDrivenMachine::Init() {
    FollowObjectMachine::Init();
    _fx = object().Get<MachineFX>();
    _glowLayer = LayerNamed(Constants::LAYER_GLOW);

    if (controllerEnabledState) {
        for (const Ref<Renderer>& mesh : controllerMeshes)
            _defaultColors.push_back(mesh->shownMaterial().color());
    } else if (controller) {
        controller->SetActive(false);
    }
    if (alter) _defaultAlterPos = alter->localPosition();
    if (idleMoveTransform) {
        _idleMovePos = idleMoveTransform->localPosition();
        _idleMoveRot = idleMoveTransform->localEuler();
    }
    SetPlayerLight(false);
    if (alterLight) InitAlterLight();
}

// The base's level listener reaches this override, since the method is virtual. The colours are
// rebuilt from scratch to keep entry i matching `followObjects[i]` after another load.
void CameraDrivenMachine::UpdateFollowObjects() {
    FollowObjectMachine::UpdateFollowObjects();
    _followObjectDefaultColors.clear();
    for (const Ref<Object>& go : followObjects) _followObjectDefaultColors.push_back(Utils::GetColor(*go));
}

void CameraDrivenMachine::SetDefaultStates() {
    SetEnabled(defaultEnabledState, {.blend = false, .sound = false});
}

// ---- The beams

void CameraDrivenMachine::InitAlterLight() {
    // Leaving here keeps `_defaultAlterLightRange` at 0, so a later `SetAlterLight(true)` also
    // tweens the beam to 0.
    if (!CharPlayer::Instance().hasLight() || GameCamera::Instance().IsPowerWallChapter()) {
        alterLight->Switch(false);
        return;
    }
    _alterLightTweenId = Utils::GetObjectTweenID(object(), "ALTER_LIGHT");
    _defaultAlterLightRange = alterLight->fadeEnd;
    SetAlterLight(true);
    // The pulse is not given `_alterLightTweenId`, so killing that id in `SetHasPlayer` stops the
    // range tween and leaves this one running.
    TweenField(alterLight, alterLight->color, kWhite.WithAlpha(0.25f), RandomFloat(0.8f, 1))
        .Ease(Ease::InOutQuad)
        .Loops(-1, LoopType::Yoyo)
        .Delay(RandomFloat(0, 0.1f));
}

void CameraDrivenMachine::SetAlterLight(bool state) {
    TweenField(alterLight, alterLight->fadeEnd, state ? _defaultAlterLightRange : 0, kBeamDur)
        .Delay(state ? 0.1f : 0)
        .Id(_alterLightTweenId);
}

void CameraDrivenMachine::SetPlayerLight(bool state) {
    if (!playerLight) return;
    TweenField(playerLight, playerLight->fadeEnd, state ? kPlayerBeamLength : 0, kBeamDur)
        .Ease(state ? Ease::InQuad : Ease::OutQuad);
}

// ---- The idle

void CameraDrivenMachine::Tick() {
    if (!_enabled || !idleMoveTransform) return;
    IdleMove();
    if (!_idleMoveStarted) PlayMachineIdleSound();
    _idleMoveStarted = true;
}

void CameraDrivenMachine::IdleMove() {
    // Both headings begin at 0, so the first frame turns both axes: the signs go from 1 to -1 and
    // each heading lands between -0.7 and -0.2. When just one axis turns, the other keeps its sign
    // but gets a new size, which changes the slant of the path.
    const Vec3 at = idleMoveTransform->localPosition();
    const bool turnX = idleMoveX == 0 || std::abs(at.x) > idleMoveBound;
    const bool turnZ = idleMoveZ == 0 || std::abs(at.z) > idleMoveBound;
    if (turnX) idleXM = -idleXM;
    if (turnZ) idleZM = -idleZM;
    if (turnX || turnZ) {
        idleMoveX = idleXM * RandomFloat(0.2f, 0.7f);
        idleMoveZ = idleZM * RandomFloat(0.2f, 0.7f);
    }
    // Normalizing keeps only the direction of the headings; the pace is `idleMoveSpeed * 0.5`, or
    // 0.5 units a second at the default 1. The sizes are at least 0.2, so the vector is never zero
    // here.
    idleMoveTransform->Translate(Normalized(Vec3{idleMoveX, 0, idleMoveZ}) *
                                 (Time().delta * idleMoveSpeed * 0.5f));
}

void CameraDrivenMachine::StopIdleMove() {
    KillTweens(idleMoveTransform);
    _idleMoveStarted = false;
}

void CameraDrivenMachine::StopMachineIdleSound() {
    if (audioSource) audioSource->Stop();
}

void CameraDrivenMachineData::DescribeSettings(Fields& fields) {
    FollowObjectMachineData::DescribeSettings(fields);
    CameraDrivenSettings::Describe(fields);
}

}  // namespace karn
