/*
 * Undoes what story scenes may leave on objects that outlast a level. Just before a level fades
 * in, it stops the god's scenes, resets the girl's animator and steps, kills running tweens on her
 * and the camera, and resets the ghost dialog's window.
 */
#include "game/story/story_cleanup.h"

#include "engine/canvas/image.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/tween/tween.h"
#include "game/core/level/level_manager.h"
#include "game/story/dialogs/ghost_dialog_window.h"
#include "game/story/god/god_tree_movement.h"
#include "game/story/scenery/tree_bg_fx.h"
#include "game/story/stagecraft.h"

namespace karn {

namespace {

void ReleaseGod() {
    // Not every level has a god, and a god need not have a tree body, so both are looked up and
    // checked.
    const Ref<GodShadow> god = GodShadow::InstanceOrNone();
    if (!god) return;
    god->StopScenes();
    if (const Ref<GodTreeMovement> body = god->object().Get<GodTreeMovement>()) body->StopScenes();
}

void ReleaseGirl() {
    CharPlayer& girl = TheGirl();
    // IGCPortalOut switches the animator off for a while; a scene cut short there would leave her
    // frozen.
    girl.anim->Switch(true);
    girl.SetStepTime(false, true);
    KillTweens(girl.bodyMesh->Get<Renderer>()->material());
}

void ReleaseCamera() {
    // Scenes tween these directly: IGCIntro the pan, IGCGodLevelStart the background, and the
    // portal scene the shake object. A tween left running would work against the new level's view.
    KillTweens(TheCamera().cameraPan);
    KillTweens(TheCamera().playerBg);
    KillTweens(TheShake().object());
    // They would outlive a restart of their level, which brings its own.
    for (const Ref<TreeBgFx>& leaves : TheCamera().CurCamera().object().GetAllBelow<TreeBgFx>())
        Destroy(leaves->object());
}

}  // namespace

void StoryCleanup::OnEnabled() {
    Listen(LevelManager::preLevelFadeInEvent, &StoryCleanup::Strike);
}

void StoryCleanup::Strike() {
    ReleaseGod();
    ReleaseGirl();
    ReleaseCamera();
    // The window may not exist yet, in which case there is nothing to reset.
    if (const Ref<GhostDialogWindow> window = GhostDialogWindow::InstanceOrNone()) window->Reset();
}

}  // namespace karn
