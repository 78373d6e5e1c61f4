/*
 * Sends her on lifts by scripted play and checks where she, the car, the camera and the floors end
 * up. Most tests start a level whose car stands at x = 8, beside a near tile and a landing 8 units
 * higher, then walk her on and off it. Rides take time, so steps are followed by fixed waits, or
 * by polling where a test has to catch the start or end of a move. The last test uses the plain
 * machine fixture for a lift shaped as a tree.
 */
#include "engine/graphics/renderer.h"
#include "game/control/camera/game_camera.h"
#include "game/core/utils/floors.h"
#include "game/machines/lifts/elevator.h"
#include "machine_test.h"

namespace karn {
namespace {

class LiftTest : public MachineTest {
protected:
    /// A lift two tiles from the entrance, with a call button on the tile before it and on the landing.
    Elevator& PlayLift(const std::string& kind, const std::string& settings = "",
                       const std::string& landing = "[12, 8, 0]") {
        // The settings are appended to a finished record and must begin with a comma. The landing
        // is appended after one, so it has to name at least one tile.
        Play({.machines = R"("elevators": [{"name": "lift", "template": "lifts/)" + kind +
                          R"(", "position": [8, 0, 0], "easeType": "InOutQuad")" + settings + "}]",
              .tiles = "[4, 0, 0], " + landing});
        return The<Elevator>("lift");
    }

    // Polls in steps of 0.01 seconds, about six seconds at most, and then asserts. A failed
    // assertion leaves just this helper, and the calling test goes on.
    void Await(const Elevator& lift, bool moving) {
        for (int frame = 0; frame < 600 && lift.IsMoving() != moving; ++frame) Drive("wait 0.01");
        ASSERT_EQ(lift.IsMoving(), moving);
    }
};

TEST_F(LiftTest, EachKindCarriesHerOnceForEachVisit) {
    for (const char* kind : {"lift", "corner_lift", "mine_lift", "puzzle_lift"}) {
        SCOPED_TRACE(kind);
        PlayLift(kind);
        // Half a second in, the ride is under way and the camera is disabled; by two seconds it
        // has to be enabled again.
        Drive("walk 8 0 \n wait 0.5");
        EXPECT_FALSE(GameCamera::Instance().cameraEnabled);
        Drive("wait 1.5");
        EXPECT_TRUE(GameCamera::Instance().cameraEnabled);
        EXPECT_THAT(FindInScene("FxPool")->Child(0).position(), IsAt({8, 8, 0})) << "the dust";

        // Moving about on the car at the top does not count as a new visit, so it stays up. Going
        // off to the landing and coming back does, and takes her down.
        Drive("walk 8.7 0 \n wait 2 \n expect player 8.7 8 0");
        Drive("walk 12 0 \n walk 8 0 \n wait 2 \n expect player 8 0 0 \n walk 0 0");
    }
}

TEST_F(LiftTest, WaitsUntilSheIsWhollyAboardAndAPauseHoldsTheRide) {
    const Elevator& lift = PlayLift("lift");
    // Tiles are 4 apart, so the car's edge is at x = 6 and at 6.2 she has barely crossed it.
    Drive("walk 6.2 0 \n wait 0.5");
    EXPECT_FALSE(lift.IsMoving());

    Drive("walk 8 0 \n wait 0.5 \n press Pause \n until play Paused");
    const Vec3 held = At("car");
    // The height is checked to lie strictly between the stops; a car that had not left or had
    // already arrived would hold still without any help from the pause.
    EXPECT_TRUE(held.y > 0 && held.y < 8) << held.y;
    Drive("wait 2");
    EXPECT_THAT(At("car"), IsAt(held));
    Drive("press Play \n until player 8 8 0 5");
}

TEST_F(LiftTest, BoardedWhileOtherMachinesMoveItStillKeepsHerAboard) {
    // The low speed keeps the ride going while the test changes the floors around it.
    PlayLift("lift", R"(, "moveSpeed": 0.2)");
    Object& camera = GameCamera::Instance().object();
    Utils::SetCMDFloorState(false, camera);
    Drive("walk 8 0 \n wait 0.1");
    // The camera object had switched the floors off and now releases them in mid-ride. The tile
    // has to stay inactive until the ride is over, or she could step off a moving car.
    Utils::SetAllFloorState(true, camera);
    const Object& landing = InLevel("tiles").Child(0);
    EXPECT_FALSE(landing.activeInScene());
    Drive("until player 8 8 0 \n wait 1");
    EXPECT_TRUE(landing.activeInScene());
}

TEST_F(LiftTest, ACallButtonFetchesItAndSheCannotStepIntoTheShaft) {
    for (const std::string kind : {"lift", "puzzle_lift"}) {
        SCOPED_TRACE(kind);
        // The lift starts at its upper stop, so the button for the lower one, the first in the
        // list, shows at full size because there is something to call.
        const Elevator& lift = PlayLift(kind, R"(, "startTargetId": 1, "moveSpeed": 0.3)");
        EXPECT_THAT(lift.activatorMeshes[0]->localScale(), IsAt(kOne));
        Drive("approach 3.6 0");
        EXPECT_EQ(Status("control"), kind == "lift" ? "false" : "true") << "only the big lift takes a jump";
        Await(lift, true);
        // The car has left the top but not arrived, and she must be stopped at the shaft's edge, x
        // = 6.
        Drive("push 8 0");
        EXPECT_LT(PlayerPosition().x, 6);

        Await(lift, false);
        // With the car at the lower stop its button has shrunk to nothing; boarding then takes her
        // up as usual.
        EXPECT_THAT(lift.activatorMeshes[0]->localScale(), IsAt(kZero));
        Drive("walk 8 0 \n until player 8 8 0 7");
    }
}

TEST_F(LiftTest, AnLShapedWayPassesTheSameCornerBothWays) {
    // The upper stop is at (8, 0, 0) + (8, 8, 0) = (16, 8, 0). Rising first passes (8, 8, 0) and
    // going sideways first passes (16, 0, 0). On the way down the legs swap order, so the same
    // corner is passed again.
    for (const auto& [moveType, corner] : {std::pair{"VFirst", Vec3{8, 8, 0}}, {"HFirst", Vec3{16, 0, 0}}}) {
        SCOPED_TRACE(moveType);
        const Elevator& lift = PlayLift("corner_lift",
                                        R"(, "targetPos": [[0, 0, 0], [8, 8, 0]], "activatorEnabled": false,
                                           "moveType": ")" +
                                            std::string(moveType) + '"',
                                        "[20, 8, 0]");
        Drive("walk 8 0 \n wait 1.6");
        EXPECT_LT(Distance(PlayerPosition(), corner), 0.5f);
        Await(lift, false);
        Drive("walk 20 0 \n walk 16 0 \n wait 1.6");
        EXPECT_LT(Distance(PlayerPosition(), corner), 0.5f);
        Drive("until player 8 0 0 3");
    }
}

TEST_F(LiftTest, AOneTimeLiftBecomesFloor) {
    PlayLift("one_time_lift", R"(, "useOnce": true, "activatorEnabled": false)");
    // Leaving and boarding again would bring an ordinary lift down; this one has to remain at 8.
    Drive("walk 8 0 \n wait 2 \n walk 12 0 \n walk 8 0 \n wait 2 \n expect player 8 8 0");
    EXPECT_FLOAT_EQ(The<Renderer>("glowStripes").material().GetFloat("_Alpha"), 0);
    EXPECT_FALSE(InLevel("sideGroup").activeByItself());
}

TEST_F(LiftTest, AStopReframesTheCameraAndTheWayBackRestoresIt) {
    // The entries go by stop: the upper one sets a field of view of 25, and the lower one asks for
    // the view used before. That is why the value is read ahead of the ride.
    PlayLift("lift", R"(, "cameraSettings": [{"usePrevious": true}, {"fieldOfView": 25}])");
    const float before = GameCamera::Instance().GetPerspFOV();
    Drive("walk 8 0 \n wait 2");
    EXPECT_NEAR(GameCamera::Instance().GetPerspFOV(), 25, 0.01f);
    Drive("walk 12 0 \n walk 8 0 \n wait 2");
    EXPECT_NEAR(GameCamera::Instance().GetPerspFOV(), before, 0.01f);
}

TEST_F(LiftTest, ACallToWhereItStandsSwitchesNothingOff) {
    Elevator& lift = PlayLift("lift");
    Drive("walk 8 0 \n wait 2");
    // There is no distance to cover, so the move takes 0 seconds. Turning the camera and walking
    // off afterwards show that the call left neither controls nor floors disabled.
    EXPECT_EQ(lift.MoveToTarget(1, true, true), 0);
    EXPECT_FALSE(lift.IsMoving());
    Drive("turn left \n expect direction Left \n walk 12 0");
}

TEST_F(LiftTest, ACallDuringAMoveReplacesIt) {
    Elevator& lift = PlayLift("puzzle_lift", R"(, "moveSpeed": 0.4)");
    lift.MoveToTarget(1, true, true);
    // The car is on its way up when she reaches the call button at x = 4. It has to turn back and
    // end at the bottom, and a full ride must still work after that.
    Drive("wait 1 \n walk 4 0 \n wait 5");
    EXPECT_THAT(At("car"), IsAt({8, 0, 0}));
    Drive("walk 8 0 \n until player 8 8 0 5");
}

TEST_F(MachineTest, ATreeGrowsUnderHerHoldsInAPauseAndShrinksAtHerNextVisit) {
    Play({.machines = R"("treeElevators": [{"template": "lifts/tree_lift", "position": [4, 0, 0],
                         "defaultEnabledState": false, "moveSpeed": 2, "easeType": "InOutQuad"}])",
          .tiles = "[8, 8, 0]"});
    // The boughs start at nothing and reach full size by the time she is at the top.
    EXPECT_THAT(InLevel("bough0").localScale(), IsAt(kZero));
    Drive("walk 4 0 \n wait 0.5 \n press Pause \n until play Paused");
    const Vec3 held = PlayerPosition();
    EXPECT_TRUE(held.y > 0 && held.y < 8) << held.y;
    Drive("wait 2");
    EXPECT_THAT(PlayerPosition(), IsAt(held));

    Drive("press Play \n wait 4 \n expect player 4 8 0");
    EXPECT_THAT(InLevel("bough0").localScale(), IsAt(kOne));
    // Stepping off at the top and on again starts the way down, after which she can walk back to
    // the entrance.
    Drive("walk 8 0 \n walk 4 0 \n wait 3 \n walk 0 0 \n expect player 0 0 0");
}

}  // namespace
}  // namespace karn
