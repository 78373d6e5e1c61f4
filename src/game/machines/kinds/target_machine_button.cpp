/*
 * Turns volume events into presses and releases of a TargetMachine. The press and release volumes
 * share the machine's _triggerAfterCameraStopped flag: leaving during a camera turn sets it,
 * entering clears it, and the camera's stop event carries out a release still pending. The last
 * class passes the machine's colours on to meshes.
 */
#include "game/machines/kinds/target_machine_button.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/graphics/graphics_tweens.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "game/control/camera/game_camera.h"
#include "game/control/player/char_player.h"
#include "game/core/constants.h"
#include "game/machines/kinds/target_machine.h"

namespace karn {

void TargetMachineButtonPressCollider::Describe(Fields& fields) {
    fields("machine", machine);
}

void TargetMachineButtonPressCollider::OnVolumeEntered(Collider& col) {
    if (!IsPlayer(col) && !col.HasTag(Constants::TAG_TARGET_MACHINE_TRIGGER)) return;
    // Back on before the turn ends, the player or a weight cancels the release that was waiting,
    // even when the machine has already moved.
    machine->_triggerAfterCameraStopped = false;
    if (machine->Moved()) return;
    if (IsPlayer(col)) {
        CharPlayer::Instance().NewPlayerJumpRoutine({this, &TargetMachineButtonPressCollider::Move});
    } else {
        Move();
    }
}

void TargetMachineButtonPressCollider::Move() {
    // The order matters: MoveTarget marks the machine as moved, and MoveButton does nothing after
    // that.
    machine->MoveButton();
    machine->MoveTarget();
}

void TargetMachineButtonReleaseCollider::Describe(Fields& fields) {
    fields("machine", machine);
}

void TargetMachineButtonReleaseCollider::OnEnabled() {
    Listen(GameCamera::cameraStoppedEvent, &TargetMachineButtonReleaseCollider::TriggerAfterCameraStopped);
}

void TargetMachineButtonReleaseCollider::OnVolumeExited(Collider& col) {
    if (!col.HasTag(Constants::TAG_PLAYER_REF) && !col.HasTag(Constants::TAG_TARGET_MACHINE_TRIGGER)) return;
    _triggerCol = col;
    if (GameCamera::Instance().moving) {
        machine->_triggerAfterCameraStopped = true;
    } else {
        DoTrigger();
    }
}

void TargetMachineButtonReleaseCollider::TriggerAfterCameraStopped() {
    // Read and cleared in one step, so a pending release triggers once, and a stop with none
    // pending does nothing.
    if (std::exchange(machine->_triggerAfterCameraStopped, false)) DoTrigger();
}

void TargetMachineButtonReleaseCollider::DoTrigger() {
    machine->MoveButtonBack();
    machine->MoveBack();
}

void TargetMachineParticleEffect::Describe(Fields& fields) {
    fields("meshes", meshes);
}

void TargetMachineParticleEffect::SetColor(Color color, float dur) {
    for (const Ref<Renderer>& mesh : meshes) {
        // Hidden meshes keep the colour they had.
        if (mesh->object().activeInScene()) TweenColor(mesh->material(), color, dur);
    }
}

}  // namespace karn
