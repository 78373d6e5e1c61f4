/*
 * Fills the engine's registry with the game's layers, tags and behaviours, then requests scene 0.
 */
#include "game/game.h"

#include "engine/content/registry.h"
#include "engine/content/scene_loader.h"
#include "game/core/constants.h"

namespace karn {

void RegisterGame() {
    using namespace Constants;
    Registry& registry = Service<Registry>();
    // Entries are appended without a check for duplicates, so a second call would list each layer
    // and tag twice.
    for (const std::string_view layer :
         {LAYER_GROUND, LAYER_CLIMBABLE, LAYER_PLAYER_BLOCK, LAYER_MACHINE_BLOCK, LAYER_GHOST, LAYER_PLAYER,
          LAYER_CLICKABLE, LAYER_GLOW, LAYER_UI_ANIM}) {
        registry.layers.emplace_back(layer);
    }
    for (const std::string_view tag :
         {TAG_BG, TAG_PLAYER, TAG_PLAYER_REF, TAG_GHOST, TAG_ELEVATOR, TAG_CRYSTAL,
          TAG_TARGET_MACHINE_TRIGGER, TAG_TITLE, TAG_GAME_PARTICLE}) {
        registry.tags.emplace_back(tag);
    }
    RegisterCore(registry);
    RegisterControl(registry);
    RegisterMachines(registry);
    RegisterStory(registry);
    RegisterUi(registry);
}

void StartGame() {
    // Registration comes first, so the registry is filled before the scene is requested.
    RegisterGame();
    Service<SceneLoader>().LoadByIndex(0);
}

}  // namespace karn
