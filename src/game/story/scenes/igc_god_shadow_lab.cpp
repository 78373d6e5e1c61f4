/*
 * Runs the god's arrival in the lab and his later retreat as two separate triggers. The first
 * waits for a lift floor to touch its volume, then starts when that lift moves. It bars lifts from
 * giving camera turning back through a flag in the shared StateMachine, and the second clears the
 * bar when its routine ends.
 */
#include "game/story/scenes/igc_god_shadow_lab.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/tween/object_tweens.h"
#include "game/machines/lifts/elevator_floor_collider.h"
#include "game/story/scenery/trees.h"
#include "game/story/stagecraft.h"

namespace karn {

void IGCGodShadowLabA::OnStarted() {
    _target = TheGod().object();
}

// The exchange resets the mark as it reads it, so the bar is lifted here only if this scene set
// it.
void IGCGodShadowLabA::OnDisabled() {
    // The level may be left before the second scene, and the bar must not go along to the next.
    if (std::exchange(_barredElevators, false)) StateMachine::Instance().elevatorEnabledCamera = true;
}

void IGCGodShadowLabA::OnVolumeEntered(Collider& col) {
    FaceCameraDirectionTrigger::OnVolumeEntered(col);
    // The first lift floor found is kept, so the handler is added only once.
    if (elevator) return;
    elevator = col.object().Get<ElevatorFloorCollider>();
    if (elevator) elevator->OnMoveStarted.Add(this, &IGCGodShadowLabA::OnElevatorMoveStarted);
}

void IGCGodShadowLabA::OnElevatorMoveStarted() {
    StartRoutine(TriggerGodAnimation());
}

Routine IGCGodShadowLabA::TriggerGodAnimation() {
    TakeControl();
    StateMachine::Instance().elevatorEnabledCamera = false;
    _barredElevators = true;
    co_await Seconds(0.3f);

    TheGod().SetEnabled(true);
    TheGod().SetIgcLab(true);
    co_await Seconds(3);

    TheGirl().SetEnabled(true);
    // Later moves of the lift must not play the scene again.
    elevator->OnMoveStarted.Remove(this, &IGCGodShadowLabA::OnElevatorMoveStarted);
    co_await Seconds(1);
    TheSound().PlayGodSound("god_entrance_403");
}

void IGCGodShadowLabB::Describe(Fields& fields) {
    fields("alter", alter);
    fields("trees", trees);
    fields("_target", _target);
}

void IGCGodShadowLabB::OnStarted() {
    ShowFullGrown(trees);
}

void IGCGodShadowLabB::SyncToCameraDirection() {
    if (!_target) _target = TheGod().object();
    FaceCameraDirection(*_target);
}

Routine IGCGodShadowLabB::TriggerRoutine() {
    const Ref<AudioSource> voice = object().Get<AudioSource>();
    SyncToCameraDirection();
    TheGirl().SetEnabled(false);
    // The swelling starts 0.3 s before she arrives: a walk of 2 s is waited for 1.7 s. Without a
    // mark there is no wait.
    if (alter) co_await Seconds(StartWalkTo(*alter) - 0.3f);

    // Her crystal swells,
    const float swelling = TheGirl().SetMagicAnimEnabled(true, 0.5f, 6);
    TheSound().PlayMachineSound("machine_crystal_on", voice);
    TheGirl().SetArrowPSEnabled(true);
    co_await Seconds(swelling);
    TheSound().PlayMachineSound("machine_crystal_idle", voice, {.oneShot = false});
    co_await Seconds(0.5f);

    // and he draws back from it.
    TheGod().SetIgcLab(false);
    TheSound().PlayGodSound("god_exit_403");
    co_await Seconds(1);
    // The trees start to go 1 s before he sinks, each after its own random delay of up to 1.5 s.
    for (const Ref<TreeBranchesController>& tree : trees) tree->Shrink();
    co_await Seconds(1);
    TweenPositionY(TheGod().object(), TheGod().object().position().y - 20, 1);
    co_await Seconds(2);

    TheGirl().SetMagicAnimEnabled(false, 1, 3);
    TheGirl().SetArrowPSEnabled(false);
    TheSound().PlayMachineSound("machine_crystal_off", voice, {.stop = true});
    co_await Seconds(1);

    TheGod().SetEnabled(false);
    co_await GiveControlBack();
    // Lifted last, so no lift can give camera turning back while the scene still runs.
    StateMachine::Instance().elevatorEnabledCamera = true;
}

}  // namespace karn
