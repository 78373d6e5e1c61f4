/*
 * Drives the player through scripted sequences that take control away from her and checks where
 * she, her crystal and the camera end up. Each test lays tiles, starts sequences directly on
 * Player() or through held touches, lets time pass with driver->Wait and then reads public fields.
 * The waits are part of the expectation: a check in mid-sequence finds control withheld, a later
 * one finds it given back. The last test starts many sequences together and loads a level across
 * them.
 */
#include "control_test.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/control/camera/camera_shake.h"
#include "game/core/level/level_manager.h"
#include "game/core/utils/floors.h"
#include "game/machines/base_machine.h"

namespace karn {
namespace {

using PlayerTest = ControlTest;

TEST_F(PlayerTest, ACustomAnimationWalksHerUpAndGivesControlBack) {
    PlayTiles("[4, 0, 0]");
    Object& button = Make(R"({"position": [4, 0, 0], "SphereCollider": {"radius": 1}})");
    bool pressed = false;
    // The button is a sphere of radius 1 at x = 4 and she must stop at x = 3, which is its edge.
    // The callback samples the animator's flag as it runs, so pressed also proves that the flag
    // was set by then.
    Player().CallElevAnim(button, Action{&button, [&] { pressed = Player().anim->GetBool("CallElev"); }}, {},
                          0.5f);
    driver->Wait(2);
    EXPECT_TRUE(pressed);
    EXPECT_THAT(PlayerPosition(), IsAt({3, 0, 0}, 0.01f));
    EXPECT_FALSE(Player().moveEnabled || Rig().cameraEnabled);
    driver->Wait(1);
    EXPECT_TRUE(Player().moveEnabled && Rig().cameraEnabled);
    EXPECT_FALSE(Player().anim->GetBool("CallElev"));
}

TEST_F(PlayerTest, ABubbleShowsOnTheSideSheFacesAndHoldsHerMeanwhile) {
    PlayTiles("[4, 0, 0]");
    Drive("walk 3 0");
    Player().CallDadAnim(true);
    driver->Wait(0.5f);
    Player().PlayExpression(PlayerExpression::Scared);
    driver->Wait(kFrame);
    EXPECT_THAT(Player().expRenderer->sprite->path, testing::HasSubstr("speak"));
    // She last walked towards positive x, so the bubble has to hang more than half a unit to that
    // side.
    EXPECT_GT(Player().expRenderer->object().position().x, PlayerPosition().x + 0.5f);
    EXPECT_FALSE(Player().moveEnabled);
    driver->Wait(2);
    EXPECT_FALSE(Player().expRenderer->sprite);
    EXPECT_TRUE(Player().moveEnabled);
}

TEST_F(PlayerTest, TheCrystalLeadsFliesToAMachineAndChasesHome) {
    PlayTiles("[4, 0, 0]");
    Steer({430, 0});
    driver->Wait(0.5f);
    // The lead is read in local space, so it does not depend on how far she has walked.
    EXPECT_THAT(Player().arrowMove->localPosition(), IsAt({0, 0, 5}));
    driver->Release();

    Player().MoveCrystalToMachine(NewObject("machine").Add<BaseMachine>(), {0, 0, 9}, 0.5f);
    driver->Wait(1);
    // The crystal rests 0.75 above the point it was sent to.
    EXPECT_THAT(Player().arrowFly->position(), IsAt({0, 0.75f, 9}));
    Player().EnableCrystalChase();
    driver->Wait(1);
    EXPECT_EQ(Player().arrowFly->parent(), Player().arrowMove);
    EXPECT_THAT(Player().arrowFly->position(), IsAt(Player().arrowMove->position(), 0.3f));
}

TEST_F(PlayerTest, ALoadInTheMiddleOfEverythingLeavesHerAndTheCameraSound) {
    PlayTiles("[4, 0, 0]");
    const Vec3 eye = Rig().CurCamera().object().position();

    // Objects outside the level outlast the load, as those of a level that is only hidden do.
    Object& pendulum = NewObject("pendulum");
    Rig().SetFollowObject(pendulum);
    pendulum.SetPosition({0, 9, 0});
    Utils::SetAllFloorState(false, pendulum);
    driver->Down(0, kThumb);
    driver->Down(1, kThumb);
    driver->Wait(kFrame);
    driver->Move(0, kThumb + Vec2{200, 300});
    driver->Wait(kFrame);
    Rig().Shake(30, kOne, 20, 10);
    // This change lasts 30 while the waits below add up to about 6 seconds, so it is still running
    // when the load comes. The field of view of 32 at the end therefore needs the load to cut it
    // short.
    Rig().SetPersp(Persp{.fov = 10, .pos = kOne, .dur = 30, .usePos = true});
    Rig().SetPlayerCameraEnabled(true);
    CameraShake::Instance().SetEnabled(true);
    CameraShake::Instance().MassShake(kOne, 0.3f);
    Player().NewPlayerJumpRoutine({});
    Player().CallDadAnim(true);
    Player().PlayExpression(PlayerExpression::Scared, {.stopPlayer = true});
    Player().IGCPortalInAnim();
    Player().MoveCrystalToMachine(pendulum.Add<BaseMachine>(), {0, 0, 9}, 0.5f);
    driver->Wait(0.1f);

    LevelManager& levels = LevelManager::Instance();
    DelayedCall(0,
                Action{&levels, [&] { levels.LoadLevelAndFadeIn(levels.CurLevelData(), 0, 0, {}, false); }});
    driver->Wait(1.7f);
    EXPECT_FALSE(Player().moveEnabled) << "the end of a bubble gave control back during the load";
    // The fingers stay down until here, so the gesture spans the start of the load.
    driver->Release();
    driver->Wait(4);

    EXPECT_THAT(Camera::Main()->object().position(), IsAt(eye, 0.01f));
    EXPECT_EQ(Camera::Main()->fieldOfView, 32);
    EXPECT_EQ(GetGlobalFloat("_Rotating"), 0);
    EXPECT_FALSE(Player().floorLimitModeCaller);
    EXPECT_FALSE(Player().expRenderer->sprite);
    // The crystal had been sent to z = 9, so being this near shows that it came back to her.
    EXPECT_LT(Distance(Player().arrowFly->position(), PlayerPosition()), 3);
    Drive("walk 4 0 \n turn left \n expect direction Left");
}

}  // namespace
}  // namespace karn
