/*
 * Keeps whether the crystal is lit and shows it in the materials of its mesh and trail and in the
 * sound at the start of a walk. SetCrystal stores the state before it asks for the current
 * material. A separate component hands its object's position to the shaders on each tick.
 */
#include "game/control/player/player_crystal.h"

#include "engine/content/fields.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/trail_renderer.h"
#include "game/control/input_control.h"
#include "game/core/level/level_manager.h"
#include "game/core/sound/sound_manager.h"

namespace karn {

void PlayerCrystal::Describe(Fields& fields) {
    fields("arrowMeshRenerder", arrowMeshRenerder);
    fields("arrowTrailRenerder", arrowTrailRenerder);
    fields("dullMaterial", dullMaterial);
    fields("lightMaterial", lightMaterial);
    fields("worldbMaterial", worldbMaterial);
    fields("hasLight", hasLight);
}

void PlayerCrystal::SetCrystal(bool light) {
    hasLight = light;
    arrowTrailRenerder->SetMaterial(CurrentMaterial());
    arrowMeshRenerder->SetMaterial(CurrentMaterial());
}

void PlayerCrystal::OnStartMove() {
    if (LevelManager::Instance().CurEnvType() == EnvType::WorldB || InputControl::Instance().doubleTouched())
        return;
    SoundManager::Instance().PlayPlayerCrystalSound(hasLight);
}

void PlayerCrystal::Tick() {
    constexpr float kLevelTolerance = 0.01f;
    const float height = object().position().y;
    // Height is compared with the last tick's, so a rise of 0.05 in one tick hides the trail.
    arrowTrailRenerder->Switch(hasExternalState && std::abs(height - lastPositionY) <= kLevelTolerance);
    lastPositionY = height;
}

void CharWritePosition::Tick() {
    SetGlobalVector("_KarnPosWS", object().position());
}

}  // namespace karn
