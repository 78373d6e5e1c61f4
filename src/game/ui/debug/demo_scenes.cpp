/*
 * Holds the camera's follow point on the vertical axis through the origin, frame by frame, and
 * loads the scene with the next index half a second after the player enters a volume.
 */
#include "game/ui/debug/demo_scenes.h"

#include "engine/content/fields.h"
#include "engine/content/scene_loader.h"
#include "game/control/camera/game_camera.h"
#include "game/control/player/player_contact.h"
#include "game/core/level/level_manager.h"

namespace karn {

void TempUiController::Describe(Fields& fields) {
    fields("_smallerDisplay", _smallerDisplay);
    fields("_cameraSpin", _cameraSpin);
}

void TempUiController::LateTick() {
    if (!_smallerDisplay || LevelManager::Instance().CurChapterId() <= 0) return;
    Object& follow = *GameCamera::Instance().cameraFollow;
    _cameraSpin->SetParent(follow);
    _cameraSpin->SetLocalPosition(kZero);
    // The height alone is kept: (3, 5, 2) becomes (0, 5, 0). The spin object, by now a child at
    // local zero, moves along.
    follow.SetPosition({0, follow.position().y, 0});
}

void ToNext::OnVolumeEntered(Collider& col) {
    if (IsPlayer(col)) Invoke(&ToNext::ToNextScene, 0.5f);
}

void ToNext::ToNextScene() {
    SceneLoader& scenes = Service<SceneLoader>();
    scenes.LoadByIndex(scenes.activeIndex() + 1);
}

}  // namespace karn
