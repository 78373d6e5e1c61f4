/*
 * Plays the god's rise over the village, timed so that the trees bend, the ground shakes and the
 * view swings as one movement. The volume first has to meet the lift's floor, which it blocks from
 * starting by itself; only then can the player's entry start the routine. The routine walks her to
 * the centre, turns the camera round, and finally sends the lift off and unblocks it.
 */
#include "game/story/scenes/igc_god_shadow_village.h"

#include "engine/content/fields.h"
#include "engine/system/text.h"
#include "engine/tween/object_tweens.h"
#include "game/core/utils/geometry.h"
#include "game/core/utils/walks.h"
#include "game/machines/lifts/elevator_floor_collider.h"
#include "game/story/scenery/trees.h"
#include "game/story/stagecraft.h"

namespace karn {

void IGCGodShadowVillage::Describe(Fields& fields) {
    FaceCameraDirectionTrigger::Describe(fields);
    fields("easeCurve", easeCurve);
    fields("frontTreePoles", frontTreePoles);
    fields("backTreePoles", backTreePoles);
    fields("leftTreePoles", leftTreePoles);
    fields("rightTreePoles", rightTreePoles);
}

void IGCGodShadowVillage::OnStarted() {
    _target = TheGod().object();
    for (const Ref<Object>& wall : object().parent()->children()) {
        if (!Contains(wall->name, "OtherGodTreeWall")) continue;
        for (const Ref<Object>& side : wall->children()) {
            for (const Ref<Object>& spot : side->children()) {
                // Every object at this depth must have a TreeBranchesController, as it is used
                // without a check.
                for (const Ref<Object>& tree : spot->children())
                    tree->Get<TreeBranchesController>()->SetDefaultState(true);
            }
        }
    }
}

void IGCGodShadowVillage::OnVolumeEntered(Collider& col) {
    // Until the lift floor is found, each entry is used up by this search, even the player's. The
    // routine can therefore count on _elevatorCollider being set.
    if (!_elevatorCollider) {
        _elevatorCollider = col.object().Get<ElevatorFloorCollider>();
        if (_elevatorCollider) _elevatorCollider->SetAutoTriggerBlocked(true);
        return;
    }
    if (_used || !IsPlayer(col)) return;
    SyncToCameraDirection();
    StartRumble(0, true);
    StartRoutine(TriggerGodAnimation());
    _used = true;
}

Routine IGCGodShadowVillage::TriggerGodAnimation() {
    TakeControl();
    co_await Seconds(Utils::MovePlayerToPosition(object().position()));

    TheSound().PlayGodSound("god_301");
    TheGirl().IGCGodVillage();
    TheShake().SetEnabled(true);
    co_await Seconds(0.4f);

    // He rises and takes hold of the trees,
    TheGod().SetEnabled(true);
    TheGod().SetIgcVillage(true);
    TheGod().OnTriggered("village");
    co_await Seconds(0.63f);
    // The trees are chosen before the camera turns, because PolesInView goes by the current
    // direction.
    for (const Ref<TreeBranchesController>& pole : PolesInView()) pole->Pull();
    co_await Seconds(0.17f);
    // Pull bends the trees within 0.2 s, so this jolt at 0.17 s lands as they reach their full
    // angle.
    TheShake().MassShake({0.4f, 0.3f, 0}, 0.1f);
    co_await Seconds(0.2f);
    TheShake().SetMassShakeStep(-0.05f);
    TheShake().SetEnabled(false);
    co_await Seconds(0.2f);

    // and swings the world round by them.
    const CameraDirection opposite = Utils::FlipCameraDir();
    // With no opposite direction to turn to, the view goes to the front. The swing takes 0.4 s,
    // which leaves 1.15 s of the next wait before the lift moves.
    TheCamera().RotateToDirection(opposite == CameraDirection::None ? CameraDirection::Front : opposite,
                                  {.dur = 0.4f, .easeCurve = easeCurve, .resumeCameraState = false});
    co_await Seconds(1.55f);

    _elevatorCollider->TriggerMove();
    // The block ends only after the scene has set the lift moving itself.
    _elevatorCollider->SetAutoTriggerBlocked(false);
    co_await Seconds(0.35f);
    TheGirl().SetEnabled(true);
    TheGirl().CallIdleAnim();
    co_await Seconds(1.5f);

    // He sinks 220 below his present height, and the routine ends without waiting for it.
    TweenLocalPositionY(TheGod().object(), TheGod().object().localPosition().y - 220, 3);
}

std::vector<Ref<TreeBranchesController>> IGCGodShadowVillage::PolesInView() const {
    switch (StateMachine::Instance().cameraDirection) {
        case CameraDirection::Front: return frontTreePoles;
        case CameraDirection::Back: return backTreePoles;
        case CameraDirection::Left: return leftTreePoles;
        case CameraDirection::Right: return rightTreePoles;
        // No direction means no list, so no tree is pulled.
        case CameraDirection::None: break;
    }
    return {};
}

}  // namespace karn
