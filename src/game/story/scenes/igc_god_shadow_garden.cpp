/*
 * Shows the god for a short while when the player first enters the volume. The _used flag allows
 * one showing per enabling, and also lets a camera turn hide him only once the scene has begun.
 */
#include "game/story/scenes/igc_god_shadow_garden.h"

#include "engine/content/fields.h"
#include "game/story/scenery/trees.h"
#include "game/story/stagecraft.h"

namespace karn {

void IGCGodShadowGarden::Describe(Fields& fields) {
    FaceCameraDirectionTrigger::Describe(fields);
    fields("trees", trees);
}

void IGCGodShadowGarden::OnEnabled() {
    _used = false;
    Listen(GameCamera::cameraRotatingEvent, &IGCGodShadowGarden::OnCameraRotating);
}

void IGCGodShadowGarden::OnStarted() {
    TheGod().SetEnabled(false);
    _target = TheGod().object();
    ShowFullGrown(trees);
}

void IGCGodShadowGarden::OnVolumeEntered(Collider& col) {
    if (_used || !IsPlayer(col)) return;
    SyncToCameraDirection();
    StartRoutine(TriggerGodAnimation());
    _used = true;
}

void IGCGodShadowGarden::OnCameraRotating() {
    if (_used) TheGod().SetEnabled(false);
}

Routine IGCGodShadowGarden::TriggerGodAnimation() {
    co_await Seconds(0.4f);
    TheGod().SetEnabled(true);
    TheGod().SetIgcGarden(1);
    // He is visible for 6.1 + 4 = 10.1 s, after a lead-in of 0.4 s.
    co_await Seconds(6.1f);
    TheGod().SetIgcGarden(2);
    co_await Seconds(4);
    TheGod().SetEnabled(false);
}

}  // namespace karn
