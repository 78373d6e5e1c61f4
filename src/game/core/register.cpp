/*
 * Enters the core's component types in the content registry, each under a text name that matches
 * its class name.
 */
#include "engine/content/registry.h"
#include "game/core/level/level_loader.h"
#include "game/core/level/level_manager.h"
#include "game/core/look/animated_texture.h"
#include "game/core/look/light_manager.h"
#include "game/core/look/mesh_selector.h"
#include "game/core/look/post_process.h"
#include "game/core/look/scrollable_texture.h"
#include "game/core/object_pool.h"
#include "game/core/progress/progress_manager.h"
#include "game/core/sound/music_trigger.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/sound/waterfall_sound_trigger.h"
#include "game/game.h"

namespace karn {

// Some of these names are also written as strings elsewhere in the core: MusicTriggerData passes
// "MusicTrigger" to RequireScript, and ProgressManager::Instance passes "ProgressManager" to
// InstanceOrCreate. When renaming a type, check such places as well, because the compiler does not
// compare the strings with the class names.
void RegisterCore(Registry& registry) {
    registry.Add<AnimatedTexture>("AnimatedTexture");
    registry.Add<AnimatedTextureController>("AnimatedTextureController");
    registry.Add<EnvLight>("EnvLight");
    registry.Add<LevelLoader>("LevelLoader");
    registry.Add<LevelManager>("LevelManager");
    registry.Add<LightManager>("LightManager");
    registry.Add<MeshSelector>("MeshSelector");
    registry.Add<MusicTrigger>("MusicTrigger");
    registry.Add<ObjectPool>("ObjectPool");
    registry.Add<PostProcess>("PostProcess");
    registry.Add<ProgressManager>("ProgressManager");
    registry.Add<ScrollableTexture>("ScrollableTexture");
    registry.Add<SoundManager>("SoundManager");
    registry.Add<StateMachine>("StateMachine");
    registry.Add<TempToonShaderCamera>("TempToonShaderCamera");
    registry.Add<TempWaterController>("TempWaterController");
    registry.Add<WaterfallSoundTrigger>("WaterfallSoundTrigger");
}

}  // namespace karn
