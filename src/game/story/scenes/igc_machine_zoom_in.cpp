/*
 * Links the volume to a rotate machine through the tile it touches, then plays the machine's
 * introduction when the player walks in. The tile must have been met before the timeline runs, or
 * the scene throws.
 */
#include "game/story/scenes/igc_machine_zoom_in.h"

#include "engine/system/log.h"
#include "game/control/floor_collider.h"
#include "game/machines/kinds/rotate_machine.h"
#include "game/story/stagecraft.h"

namespace karn {

void IGCMachineZoomIn::OnVolumeEntered(Collider& col) {
    IGCBaseTrigger::OnVolumeEntered(col);

    const Ref<FloorCollider> tile = col.object().Get<FloorCollider>();
    // The first tile with a machine wins; tiles without one are ignored.
    if (_machine || !tile || !tile->machine) return;
    _machine = tile->machine.As<RotateMachine>();
    if (!_machine) throw Fault("The zoom-in scene touches a machine that is not a rotate machine");
    // Holds back the machine's automatic activation until the timeline has flipped it on.
    _machine->SetBlockAutoActive(true);
}

Routine IGCMachineZoomIn::TriggerRoutine() {
    if (!_machine) throw Fault("Machine not linked!");
    TakeControl();
    TheGirl().SetArrowFly(false);
    TheGirl().PlayExpression(PlayerExpression::Surprise, {.postEnablePlayer = false});
    co_await WalkPlayerTo(object());

    FrameAlong(
        _machine->object(),
        {.weight = 0.3f, .tilt = 23, .at = _machine->object().position() + kUp * 2, .dur = 2, .fov = 15});
    co_await Seconds(2);

    TheSound().PlayStorySound("machine_triggered_202");
    _machine->FlipEnabled({.playAnim = true, .sound = false});
    _machine->SetBlockAutoActive(false);
    // The camera starts back at nine tenths of the clip. For a clip of 2 s that is at 1.8 s, and
    // control returns 2 s later, at 3.8 s.
    co_await Seconds(TheGirl().IGCCrystalFlyAnim() * 0.9f);

    co_await GiveControlBack();
}

}  // namespace karn
