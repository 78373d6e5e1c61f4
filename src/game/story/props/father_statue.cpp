/*
 * Clears a crystal step by step as the camera stops turning, and sets the father inside moving
 * once it is clear. Entering the volume subscribes to the camera's stop event, and leaving it or
 * finishing unsubscribes, so turns made elsewhere don't count. The step itself is a free function
 * that works on any material with "_distAmt".
 */
#include "game/story/props/father_statue.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/graphics/graphics_tweens.h"
#include "engine/graphics/renderer.h"
#include "game/core/level/level_manager.h"
#include "game/story/stagecraft.h"

namespace karn {

void FatherStatue::Describe(Fields& fields) {
    fields("_fatherAnim", _fatherAnim);
    fields("cyrstalMesh", cyrstalMesh);
    fields("isCompleted", isCompleted);
}

void FatherStatue::OnEnabled() {
    Listen(LevelManager::postLevelLoadedEvent, &FatherStatue::InitAnim);
}

void FatherStatue::InitAnim() {
    _fatherAnim->SetBool("struggleB", true);
    // Speed 0 holds him still although the struggle is already chosen, so completion has only to
    // raise the speed.
    _fatherAnim->speed = isCompleted ? 1 : 0;
}

void FatherStatue::OnVolumeEntered(Collider& col) {
    if (IsPlayer(col) && !isCompleted)
        Listen(GameCamera::cameraStoppedEvent, &FatherStatue::CameraStoppedEvent);
}

void FatherStatue::OnVolumeExited(Collider& col) {
    if (IsPlayer(col)) StopListening();
}

void FatherStatue::StopListening() {
    GameCamera::cameraStoppedEvent.Remove(this, &FatherStatue::CameraStoppedEvent);
}

void FatherStatue::CameraStoppedEvent() {
    Material& crystal = cyrstalMesh->material();
    isCompleted = ClearCrystalAStep(crystal);
    TheSound().PlayStorySound(isCompleted ? "father_crystal_complete_202" : "father_crystal mirror_202");
    if (!isCompleted) return;

    _fatherAnim->speed = 1;
    StopListening();
    NewSequence(crystal)
        .Append(TweenFloat(crystal, "_refractionAmt", 0, 0.3f).Delay(0.15f))
        .Append(TweenFloat(crystal, "_refractionAmt", 0.45f, 0.3f).Delay(0.3f).Ease(Ease::OutBack));
}

bool ClearCrystalAStep(Material& crystal) {
    const float left = std::max(crystal.GetFloat("_distAmt") - 0.5f, 0.0f);
    TweenFloat(crystal, "_distAmt", left, 0.3f);
    // The result comes from the goal, as the tween still has to run. The clamp makes the last goal
    // exactly 0: 1.2 goes to 0.7, 0.2 and then 0, which is three steps.
    return left == 0;
}

}  // namespace karn
