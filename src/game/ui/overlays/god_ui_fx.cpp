/*
 * Blinks a full image when the camera reports a refused direction, provided a finger has moved
 * since the camera last stopped. Touch and camera events set and clear that flag, and a level load
 * or the end of a blink switches the image off.
 */
#include "game/ui/overlays/god_ui_fx.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "game/control/camera/game_camera.h"
#include "game/control/input_control.h"
#include "game/core/level/level_manager.h"

namespace karn {

void GodUiFx::Describe(Fields& fields) {
    fields("blackScreen", blackScreen);
}

void GodUiFx::OnEnabled() {
    Listen(LevelManager::levelLoadedEvent, &GodUiFx::ResetUi);
    Listen(InputControl::touchMovingEvent, &GodUiFx::Prepare);
    Listen(GameCamera::adjustEnalbedDirEvent, &GodUiFx::GodScreenBlink);
    Listen(GameCamera::postCameraStoppedEvent, &GodUiFx::CameraStop);
}

void GodUiFx::ResetUi() {
    KillTweens(blackScreen);
    blackScreen->Switch(false);
}

void GodUiFx::GodScreenBlink() {
    if (!isReady) return;
    // A blink that still runs is dropped, so the new one starts from clear and the old one's end
    // cannot cut it short.
    KillTweens(blackScreen);
    blackScreen->Switch(true);
    blackScreen->color = kClear;
    // ResetUi switches the image off at the end, so the alpha that the last swing leaves behind
    // does not matter.
    TweenAlpha(*blackScreen, 0.7f, 0.2f).Loops(3, LoopType::Yoyo).OnComplete(this, &GodUiFx::ResetUi);
}

}  // namespace karn
