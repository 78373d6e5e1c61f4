// Turners and pendulums.

#include "engine/graphics/line_renderer.h"
#include "game/machines/kinds/pendulum_machine.h"
#include "game/machines/kinds/rotate_machine.h"
#include "machine_test.h"

namespace karn {
namespace {

// Drives rotating platforms, a gate and pendulums through scripted turns and walks, then compares
// where she and the moving parts end with known points. PlayTurner puts a test's extra settings
// inside its machine record and loads the level, while kPendulum is only the start of a record,
// which each test must close itself. A turn moves a part a quarter round its pivot, so many of the
// expected points lie 8 units from one.
class TurnerTest : public MachineTest {
protected:
    /// The hub is at x = 12 and its platform beside the entrance.
    void PlayTurner(const std::string& settings, const std::string& objects = "") {
        Play(
            {.machines =
                 R"("rotateMachines": [{"name": "turner", "template": "machines/turner", "position": [12, 0, 0], "followObjectNames": ["swing"],
                  "defaultEnabledState": true, "controllerEnabledState": false, "easeType": "InOutQuad")" +
                 settings + "}]",
             .objects =
                 R"({"name": "swing", "template": "machines/turner_platform", "position": [4, 0, 0], "rotation": [0, 270, 0]})" +
                 objects,
             .tiles = "[12, 0, 12]"});
    }
};

// A left turn takes the platform from (4, 0, 0) to (12, 0, 8), a flipped one to (12, 0, -8). She
// steps off before the right turn, which brings it back empty.
TEST_F(TurnerTest, CarriesHerClockwiseOnALeftTurnUnlessFlipped) {
    PlayTurner("");
    Drive("walk 4 0 \n turn left \n expect player 12 0 8 \n walk 12 12 \n turn right");
    EXPECT_THAT(At("swing"), IsAt({4, 0, 0}));

    PlayTurner(R"(, "flipDirection": true)");
    Drive("turn left");
    EXPECT_THAT(At("swing"), IsAt({12, 0, -8}));
}

TEST_F(TurnerTest, ThePreviewEndsWhereThePlatformWillInEveryQuarter) {
    PlayTurner("");
    // Four lefts make a full circle, four rights undo it, and the ninth turn enters the quarter on
    // the other side.
    for (const std::string side :
         {"left", "left", "left", "left", "right", "right", "right", "right", "right"}) {
        Drive("hold turn " + side + "\n wait 0.6");
        // Copied while the turn is held, because its last point is compared with the platform only
        // after the release.
        const std::vector<Vec3> line = The<LineRenderer>("edge").points;
        ASSERT_FALSE(line.empty());
        EXPECT_THAT(line.front(), IsAt(At("swing"), 2));
        Drive("release");
        EXPECT_THAT(line.back(), IsAt(At("swing"), 2));
    }
}

TEST_F(TurnerTest, ATurnMadeInMidMoveAddsWhatWasLeftUndone) {
    PlayTurner(R"(, "moveSpeed": 0.3)");
    Drive("walk 4 0");
    TurnUntilMoving(The<RotateMachine>("turner"), "left");
    // The swipe comes while the first quarter is still running, and the two must add up to a half
    // turn: from 4 to 20 across the hub at 12.
    Drive("swipe left \n wait 5 \n expect direction Back \n expect player 20 0 0");
    EXPECT_THAT(At("swing"), IsAt({20, 0, 0}));
}

TEST_F(TurnerTest, ABlockedTurnIsDroppedAndShowsNoPreview) {
    PlayTurner(R"(, "blockObjectNames": ["stone"])",
               R"(, {"name": "stone", "template": "machines/blocker", "position": [12, 0, 8]})");
    // The stone stands at (12, 0, 8), just where a left turn would end; the right turn goes to the
    // free side.
    Drive("walk 4 0 \n hold turn left \n wait 0.5");
    EXPECT_TRUE(The<LineRenderer>("edge").points.empty());
    Drive("release \n wait 1 \n expect player 4 0 0 \n turn right \n expect player 12 0 -8");
}

TEST_F(TurnerTest, AGateOpensOnEverySecondTurn) {
    Play(
        {.machines =
             R"("rotateMachines": [{"name": "gate", "template": "machines/turner_gate", "position": [0, 0, 4], "rotateAxis": "Z",
              "moveXformPos": [2.6, 0.9, 0], "blockByPlayer": true, "defaultEnabledState": true, "controllerEnabledState": false}])",
         .tiles = "[0, 0, 4], [0, 0, 8]"});
    Drive("push 0 8");
    EXPECT_LT(PlayerPosition().z, 4);
    // One turn lets her through to z = 8 and the next shuts the gate behind her, so pushing back
    // leaves her beyond z = 4.
    Drive("walk 0 0 \n turn left \n walk 0 8 \n turn left \n push 0 0");
    EXPECT_GT(PlayerPosition().z, 4);
}

TEST_F(TurnerTest, TurnsRightRoundItsXAxis) {
    Play(
        {.machines =
             R"("rotateMachines": [{"name": "turner", "template": "machines/turner", "position": [8, 0, 0], "rotateAxis": "X",
              "defaultEnabledState": true}])"});
    for (const Vec3 up : {kForward, -kUp, -kForward, kUp}) {
        Drive("turn left");
        EXPECT_THAT(InLevel("move").up(), IsAt(up));
    }
}

class PendulumTest : public MachineTest {
protected:
    static inline const std::string kPendulum =
        R"("pendulumMachines": [{"name": "pendulum", "template": "machines/pendulum",
        "position": [0, 0, 12], "defaultEnabledState": true, "easeType": "InOutQuad")";
};

TEST_F(PendulumTest, SwingsHerLevelToTheCamerasSide) {
    Play({.machines = kPendulum + "}]", .tiles = "[12, 0, 12]"});
    Drive("walk 0 4 \n turn left \n expect player 8 0 12 \n walk 12 12 \n walk 8 12");
    // Half way she hangs near (0, -8, 12), 8 below the pivot: the swing passes through the bottom
    // of its arc.
    Drive("hold turn left \n wait 1.5 \n expect player 0 -8 12 1.2 \n release \n expect player 0 0 20");
    EXPECT_THAT(InLevel("bob").up(), IsAt(kUp));

    TurnUntilMoving(The<PendulumMachine>("pendulum"), "right");
    Drive("swipe right \n wait 3 \n expect player 0 0 4 \n walk 0 0");
}

TEST_F(PendulumTest, RidesOnATurner) {
    Play(
        {.machines =
             kPendulum +
             R"(, "priority": 1}], "rotateMachines": [{"name": "turner", "template": "machines/turner", "position": [8, 0, 12],
              "followObjectNames": ["pendulum"], "defaultEnabledState": true, "controllerEnabledState": false}])",
         .tiles = "[20, 0, 20]"});
    // The turner takes the pivot from (0, 0, 12) to (8, 0, 20), and the swing puts her 8 to the
    // right of that. Swinging alone would end at (8, 0, 12).
    Drive("walk 0 4 \n turn left \n expect player 16 0 20 \n walk 20 20");
}

TEST_F(PendulumTest, InTheGhostWorldItSwingsOnlyWithoutHer) {
    Play({.machines = kPendulum + "}]", .envType = "WorldB"});
    Drive("walk 0 4 \n turn left \n expect player 0 0 4 \n walk 0 0 \n turn left");
    // The seat ends where two left turns would take it, although the first moved her nowhere.
    EXPECT_THAT(At("seat"), IsAt({0, 0, 20}, 0.01f));
}

}  // namespace

}  // namespace karn
