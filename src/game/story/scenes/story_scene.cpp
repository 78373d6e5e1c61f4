/*
 * Connects story scenes to what starts them: a volume, the loading of a level, or the end of a
 * ghost dialog. These paths meet in DoTrigger, which starts the scene's own TriggerRoutine.
 */
#include "game/story/scenes/story_scene.h"

#include <utility>

#include "engine/content/fields.h"
#include "game/core/level/level_manager.h"
#include "game/story/dialogs/ghost_dialog_trigger.h"
#include "game/story/stagecraft.h"

namespace karn {

void StoryScene::DoTrigger() {
    // The flag is set before the routine starts and isn't cleared here, so a second trigger does
    // nothing, whether the scene is running or over.
    if (!std::exchange(_used, true)) RestartRoutine(_routine, TriggerRoutine());
}

Routine StoryScene::TriggerRoutine() {
    co_await NextFrame();
}

void IGCBaseTrigger::OnVolumeEntered(Collider& col) {
    if (IsPlayer(col)) DoTrigger();
}

void LevelOpeningScene::OnEnabled() {
    Listen(LevelManager::postLevelLoadedEvent, &StoryScene::DoTrigger);
}

void IGCGhostTrigger::Describe(Fields& fields) {
    fields("_centerWeight", _centerWeight);
    fields("_tiltAngle", _tiltAngle);
    fields("_fov", _fov);
}

void IGCGhostTrigger::OnEnabled() {
    Listen(LevelManager::postLevelLoadedEvent, &IGCGhostTrigger::FindGhost);
}

void IGCGhostTrigger::FindGhost() {
    // Searches direct children of the level's top only, and stops at the first ghost dialog. With
    // none, `_gt` stays empty and nothing is hooked up to start the scene.
    for (const Ref<Object>& child : LevelManager::Instance().CurLevelTop()->children()) {
        _gt = child->Get<GhostDialogTrigger>();
        if (!_gt) continue;
        _gt->_igcTriggerAction = {this, &StoryScene::DoTrigger};
        _gt->_igcCenterWeight = _centerWeight;
        _gt->_igcTiltAngle = _tiltAngle;
        _gt->_igcFOV = _fov;
        return;
    }
}

void FaceCameraDirectionTrigger::Describe(Fields& fields) {
    fields("_target", _target);
}

void FaceCameraDirectionTrigger::OnVolumeEntered(Collider& col) {
    if (IsPlayer(col)) SyncToCameraDirection();
}

void FaceCameraDirectionTrigger::SyncToCameraDirection() {
    // The target keeps its rotation while the camera direction is None.
    FaceCameraDirection(*_target);
}

}  // namespace karn
