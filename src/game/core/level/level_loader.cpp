/*
 * Starts the game from the boot scene: it puts up the loading overlay, sets the frame settings for
 * the whole application, and adds the main scene at the end of a frame. Afterwards it serves as
 * the switch for the overlay and its backdrop. Both references are optional and are checked before
 * use.
 */
#include "game/core/level/level_loader.h"

#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/content/scene_loader.h"
#include "engine/system/application.h"
#include "game/ui/overlays/loading_animation.h"

namespace karn {

void LevelLoader::Describe(Fields& fields) {
    fields("loadingScreen", loadingScreen);
    fields("background", background);
    fields("bgColor", bgColor);
}

void LevelLoader::OnCreated() {
    RegisterInstance();
    if (background) background->color = bgColor;
    if (loadingScreen) {
        // Hiding at once gives the blend on the next line a hidden overlay to start from.
        SetLevelLoading(false, /*blend=*/false);
        SetLevelLoading(true, /*blend=*/true);
    }
    App().targetFrameRate = 30;
    App().verticalSync = false;
    App().screenMaySleep = false;
}

void LevelLoader::OnStarted() {
    StartRoutine(LoadMainSceneRoutine());
}

Routine LevelLoader::LoadMainSceneRoutine() {
    co_await EndOfFrame();
    // Without an overlay no scene is brought in, so this object can exist without starting the
    // main scene.
    if (loadingScreen) Service<SceneLoader>().LoadAdditive("__LEVEL_MAIN");
}

void LevelLoader::SetLevelLoading(bool state, bool blend, const std::string& levelName) {
    _levelLoading = state;
    if (loadingScreen) loadingScreen->SetEnabled(state, blend, levelName);
    // The backdrop switches at once, even when the overlay blends. Its colour is left alone here,
    // unlike in `SetBGEnabled`.
    if (background) background->object().SetActive(state);
}

void LevelLoader::SetBGEnabled(bool state) {
    if (!background) return;
    background->object().SetActive(state);
    if (!state) background->color = bgColor;
}

bool LevelLoader::IsBGEnabled() const {
    return background && background->object().activeByItself();
}

}  // namespace karn
