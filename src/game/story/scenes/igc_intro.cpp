/*
 * Runs the opening from the lift ride to the first tutorial. The lift's tile, not the player, arms
 * the scene: entering the volume stores the tile, and a short routine then triggers the timeline,
 * which asks that tile to move. The lengths returned by the lift and by her first clip set the
 * pace of the camera and the papers. Her walking is off until the end, and the crystal changes
 * parent three times on the way.
 */
#include "game/story/scenes/igc_intro.h"

#include "engine/tween/object_tweens.h"
#include "game/core/utils/walks.h"
#include "game/machines/lifts/elevator_floor_collider.h"
#include "game/story/dialogs/paper_dialog_trigger.h"
#include "game/story/stagecraft.h"
#include "game/ui/hints/tutorial_manager.h"

namespace karn {

void IGCIntro::OnVolumeEntered(Collider& col) {
    // The base class's player test is left out, because the lift's collider is what counts here.
    // Something without an ElevatorFloorCollider leaves the field empty, so a later entry can
    // still fill it.
    if (_elevatorCollider) return;
    _elevatorCollider = col.object().Get<ElevatorFloorCollider>();
    StartRoutine(MoveElevator());
}

Routine IGCIntro::MoveElevator() {
    co_await Seconds(0.1f);
    // Several entries can each start this routine; DoTrigger lets only the first call through. The
    // check guarantees that the timeline has a lift to move.
    if (_elevatorCollider) DoTrigger();
}

Routine IGCIntro::TriggerRoutine() {
    constexpr float kPapersDur = 0.6f;
    const Ref<Object> girl = TheGirl().object();
    const Ref<Object> crystal = TheGirl().arrowMove;
    const Ref<Object> pan = TheCamera().cameraPan;

    // The ride down.
    const std::vector<Ref<PaperDialogTrigger>> papers = FindAll<PaperDialogTrigger>();
    for (const Ref<PaperDialogTrigger>& paper : papers) paper->Hide();
    TheGirl().SetEnabled(false);
    girl->SetLocalEuler(kZero);
    const float ride = _elevatorCollider->TriggerMove();
    co_await Seconds(0.5f);
    TheGirl().SetArrowVisible(false);
    // The point is converted to the space of the pan's parent, to match posInWorldSpace = false
    // below. It thus stays fixed relative to that parent, even if the parent moves during the
    // ride.
    const Vec3 besideHer = pan->parent()->worldToLocal().Point(girl->position() + kRight * 2);
    TheCamera().SetPersp(BlendedPersp{.vecA = object().forward(),
                                      .vecB = object().right(),
                                      .vecAWeight = 1.8f,
                                      .tiltAngle = 20,
                                      .pos = besideHer,
                                      .posInWorldSpace = false,
                                      .dur = ride,
                                      .fov = 22});
    // The camera started 0.5 s after the lift and takes as long as the ride. For a ride of 4 s it
    // settles at 4.5 s, and the scene goes on at 5 s.
    co_await Seconds(ride + 0.5f);

    // The crystal lights up in her hands, and shows her the papers.
    const float start = TheGirl().IGCIntroStartAnim();
    co_await Seconds(0.5f);
    crystal->SetParent(TheGirl().lightJoint);
    // Set after the change of parent, since a local position is measured from the new one.
    crystal->SetLocalPosition(kZero);
    TheGirl().SetArrowVisible(true);
    TheSound().PlayStorySound("red_dot_crystal_activation_101");
    // The papers start 0.5 s before `start` runs out: for a clip of 5 s, 0.5 + 4 puts them at 4.5
    // s, her surprise at 5.04 s and the crystal's release just after 5.2 s. The clip must last
    // more than 1 s, or this wait would be negative.
    co_await Seconds(start - 0.4f - kPapersDur);
    for (const Ref<PaperDialogTrigger>& paper : papers) paper->AnimateIn(kPapersDur * 0.8f);
    co_await Seconds(kPapersDur * 0.9f);
    TheGirl().PlayExpression(PlayerExpression::Surprise,
                             {.postEnablePlayer = false, .flipDir = true, .expOffset = Vec3{-1, 0.5f, 0}});
    co_await Seconds(kPapersDur * 0.1f + 0.1f);
    co_await NextFrame();

    // It floats free, and she steps after it.
    crystal->SetParent(nullptr);
    TweenRotation(crystal, kZero, 1).Ease(Ease::InOutQuad);
    co_await NextFrame();
    co_await Seconds(1);
    TheGirl().IGCIntroWalkAnim();
    Utils::MovePlayer(girl->forward() * 3, 0, 3, false);
    TheGirl().SetStepTime(false, false, 2.3f);
    // The step sounds and the wait below both last 3 s, to match the walk.
    TheGirl().PlayStepSoundForSeconds(3);
    co_await Seconds(3);
    TheGirl().SetStepTime(false, true);
    TheGirl().IGCIntroGetCrystalAnim();
    co_await Seconds(1);

    // Back to the playing view.
    TheCamera().SetPersp(Persp{.fov = 40, .dur = 2});
    TweenLocalRotation(pan, kZero, 2).Ease(Ease::InOutQuad);
    TweenLocalPosition(pan, {0, 5, 0}, 2).Ease(Ease::InOutQuad);
    co_await Seconds(2);
    // Only her walking was switched off at the start, so this is not a full GiveControl.
    TheGirl().SetEnabled(true);
    TheCamera().followEnabled = true;
    TutorialManager::Instance().PlayTutorial({.type = TutorialStartType::WalkRight,
                                              .endType = TutorialEndType::TouchHoldForSeconds,
                                              .endSeconds = 0.2f});
    crystal->SetParent(TheGirl().arrowOffset);
    TheShake().SetEnabled(true);
}

}  // namespace karn
