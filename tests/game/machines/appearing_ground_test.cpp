// Limiters and vanishers.

#include "game/machines/kinds/limit_machine.h"
#include "game/machines/kinds/vis_machine.h"
#include "game/machines/platforms/limit_platform.h"
#include "machine_test.h"

namespace karn {
namespace {

// The row fills x = 4, 8 and 12 between the entrance and the tile at 16, so each platform that is
// in leaves a gap in her way.
class LimiterTest : public MachineTest {
protected:
    // The settings text follows a finished field and has to begin with a comma. The text for the
    // second platform starts with its quoted template name and may go on with more fields, such as
    // a position that takes it out of the row.
    void PlayRow(const std::string& settings,
                 const std::string& second = R"("machines/limit_platform", "position": [8, 0, 0])",
                 const std::string& env = "Garden") {
        Play(
            {.machines =
                 R"("machines": [{"name": "limiter", "template": "machines/limiter", "position": [0, 0, 4], "enableByPlayer": true,
                  "followObjectNames": ["first", "second", "third"])" +
                 settings + "}]",
             .objects = R"({"name": "first", "template": "machines/limit_platform", "position": [4, 0, 0]},
                  {"name": "third", "template": "machines/limit_platform", "position": [12, 0, 0]},
                  {"name": "second", "template": )" +
                        second + "}",
             .tiles = "[16, 0, 0], [-4, 0, 0]",
             .envType = env});
    }

    /// The row as it looks, "#" for each platform that is out.
    std::string Row() {
        // The second of waiting lets growing and shrinking finish; a platform still on its way, at
        // a scale of 0.99 or less, would read as ".".
        Drive("wait 1");
        std::string row;
        for (const char* name : {"first", "second", "third"})
            row += The<LimitPlatform>(name).meshGroup->localScale().x > 0.99f ? '#' : '.';
        return row;
    }
};

TEST_F(LimiterTest, SwitchedOnItBringsOutOnePlatformATurnAndThenGoesOff) {
    PlayRow("");
    EXPECT_EQ(Row(), "###");
    // Stepping on the limiter's place at (0, 4) switches it on, and that draws the whole row in.
    Drive("walk 0 4 \n walk 0 0");
    EXPECT_EQ(Row(), "...");
    // With the row in she is held at the entrance's edge. The left turn then brings out the first
    // platform and the right turn the second, so a turn counts whichever way it goes.
    Drive("push 4 0 \n expect player 1.5 0 0 \n turn left \n walk 4 0 \n turn right");
    EXPECT_EQ(Row(), "##.");
    Drive("turn right \n walk 16 0");
    EXPECT_FALSE(The<LimitMachine>("limiter").GetEnabled());
}

TEST_F(LimiterTest, APillarWaitsUntilSheIsOutOfItsWay) {
    // The pillar takes second place in the row but stands at x = -4, on the tile where she will
    // wait.
    PlayRow(R"(, "defaultEnabledState": true)", R"("machines/limit_pillar", "position": [-4, 4, 0])");
    Drive("walk -4 0 \n turn left \n turn left \n turn left");
    // Three turns have brought out just the first platform, because the pillar is next and she is
    // standing where it would come out.
    EXPECT_EQ(Row(), "#..");
    Drive("walk 0 0 \n turn left \n push -4 0");
    EXPECT_EQ(Row(), "##.");
    // Once out, the pillar blocks the tile: pushing towards x = -4 leaves her short of its near
    // edge at -2.
    EXPECT_GT(PlayerPosition().x, -2);
}

TEST_F(LimiterTest, InTheGhostWorldTheRowIsOutWhileSheStandsOnAnyOfIt) {
    PlayRow("", R"("machines/limit_platform", "position": [8, 0, 0])", "WorldB");
    EXPECT_EQ(Row(), "...");
    Drive("turn left \n walk 4 0");
    // Standing on the first platform is enough to bring out all three; at x = 16 she is past the
    // row and it draws in again.
    EXPECT_EQ(Row(), "###");
    Drive("walk 16 0");
    EXPECT_EQ(Row(), "...");
}

TEST_F(LimiterTest, SwitchedBackBeforeItHasShrunkTheRowStillShows) {
    PlayRow("");
    The<LimitMachine>("limiter").SetEnabled(true, {});
    // A tenth of a second catches the platforms while they are still shrinking, so the switch back
    // has to undo a move in progress.
    Drive("wait 0.1");
    The<LimitMachine>("limiter").SetEnabled(false, {});
    EXPECT_EQ(Row(), "###");
}

class VanisherTest : public MachineTest {
protected:
    // Here the settings follow a trailing comma, so they must begin with a field, unlike those of
    // the limiter's row.
    void PlayVanisher(const std::string& settings, const std::string& piece, const std::string& tiles) {
        Play(
            {.machines =
                 R"("visMachines": [{"name": "vanisher", "template": "machines/vanisher", "position": [0, 0, 4], "enableByPlayer": true,
                  "moveSpeed": 0.5, "easeType": "InOutQuad", )" +
                 settings + "}]",
             .objects = R"({"name": "piece", "position": [4, 0, 0], "template": "machines/)" + piece + "\"}",
             .tiles = tiles});
    }

    /// She gets over the piece only after the machine has been switched on and the camera turned.
    void ExpectItOpensTheWay() {
        // The first turn comes before the machine is on and the push before the next turn, so
        // neither the turn nor the switch is enough alone. She then crosses x = 4 both ways, the
        // second time after turning back.
        Drive("turn left \n walk 0 4 \n walk 0 0 \n push 8 0");
        EXPECT_LT(PlayerPosition().x, 2);
        Drive("turn left \n walk 8 0 \n turn right \n walk 0 0");
    }
};

TEST_F(VanisherTest, BringsOutHiddenGround) {
    // There is no tile at x = 4, so the piece itself has to become the ground between the entrance
    // and x = 8.
    PlayVanisher(R"("followObjectNames": ["piece"], "visibleInRotation": false)", "hidden_ground",
                 "[8, 0, 0]");
    ExpectItOpensTheWay();
}

TEST_F(VanisherTest, TakesAWallAway) {
    // The ground is complete this time, and what stops her is the wall standing on the tile at x =
    // 4.
    PlayVanisher(R"("followObjectNames": ["piece"])", "vanishing_wall", "[4, 0, 0], [8, 0, 0]");
    ExpectItOpensTheWay();
}

TEST_F(VanisherTest, AMoveThatChangesNothingEndsSoItCanBeSwitchedAgain) {
    // No object is named to follow, so the turn starts a move with nothing to change. If that move
    // did not end, her step on the machine's place could not switch it off.
    PlayVanisher(R"("defaultEnabledState": true)", "hidden_ground", "");
    Drive("turn left \n walk 0 4 \n wait 0.5");
    EXPECT_FALSE(The<VisMachine>("vanisher").GetEnabled());
}

}  // namespace

}  // namespace karn
