/*
 * Turns the camera and checks how machines with target offsets move, raise or stretch platforms,
 * with her on them or not. The slider tests share a level with a ferry at x = 4 and a landing at x
 * = 16, so the ferry has to be at 12 for her to cross. The two tests at the end build their own
 * levels from the base fixture. Scripted steps do the driving, and positions, materials and
 * machine state are read from the live level afterwards.
 */
#include "game/machines/kinds/offset_machine.h"
#include "engine/graphics/renderer.h"
#include "game/control/player/char_player.h"
#include "game/core/level/level_manager.h"
#include "game/machines/kinds/translate_machine.h"
#include "game/machines/platforms/base_platform.h"
#include "machine_test.h"

namespace karn {
namespace {

class SliderTest : public MachineTest {
protected:
    /// A ferry beside the entrance, and a landing beyond its first offset.
    void PlaySlider(const std::string& settings, const std::string& objects = "",
                    const std::string& env = "Garden") {
        // The settings follow a trailing comma and must begin with a field; further objects follow
        // a finished record and must begin with a comma.
        Play(
            {.machines =
                 R"("offsetMachines": [{"name": "slider", "template": "machines/slider", "position": [4, 0, 0],
                  "easeType": "InOutQuad", )" +
                 settings + "}]",
             .objects =
                 R"({"name": "ferry", "template": "machines/slider_platform", "position": [4, 0, 0]})" +
                 objects,
             .tiles = "[16, 0, 0], [0, 0, -4]",
             .envType = env});
    }

    // Two stops, x = 4 and 4 + 8 = 12, visited in turn.
    static inline const std::string kFerry =
        R"("followObjectNames": ["ferry"], "indexLoop": "Bounce", "targetOffsets": [[8, 0, 0]])";
    // Begins with a comma, so it can be added after other settings but cannot come first.
    static inline const std::string kOn = R"(, "defaultEnabledState": true)";
};

TEST_F(SliderTest, FerriesHerAcrossAndComesBackWithoutHer) {
    PlaySlider(kFerry + kOn);
    // The right turn comes when she is already on the landing: the ferry goes home and she stays
    // at 16.
    Drive("walk 4 0 \n turn left \n expect player 12 0 0 \n walk 16 0 \n turn right \n expect player 16 0 0");
    EXPECT_THAT(At("ferry"), IsAt({4, 0, 0}));
}

TEST_F(SliderTest, EachStepOnTheSwitchTileSwitchesItOver) {
    PlaySlider(kFerry + R"(, "enableByPlayer": true)");
    // A reference to the live material, so the later checks see the hull change colour as the
    // machine is switched.
    const Material& hull = The<Renderer>("hull").material();
    Drive("turn left");
    EXPECT_THAT(At("ferry"), IsAt({4, 0, 0}));
    EXPECT_FLOAT_EQ(hull.GetFloat("_Desat"), 0.8f);

    // The switch tile is at (4, -4). She steps on it once and leaves before turning, since one
    // step on switches the machine over; the next step on it switches it back.
    Drive("walk 0 -4 \n walk 4 -4 \n walk 0 -4 \n turn left");
    EXPECT_THAT(At("ferry"), IsAt({12, 0, 0}));
    EXPECT_FLOAT_EQ(hull.GetFloat("_Desat"), 0);

    Drive("walk 4 -4 \n turn left");
    EXPECT_THAT(At("ferry"), IsAt({12, 0, 0}));
}

TEST_F(SliderTest, CountsItsStopsByItsLoopMethod) {
    const struct {
        // The stops are x = 4, 8 and 12, as offsets count from the start and not from each other.
        // A third left turn wraps to 4, bounces back to 8 or stays at 12.
        std::string loop;
        // Right turns retrace the left ones. At the screw's end the extra left turn is not
        // counted, so the first right turn goes straight to 8.
        std::vector<float> afterTurns;  // left, left, left, right, right
    } cases[] = {{"Linear", {8, 12, 4, 12, 8}}, {"Bounce", {8, 12, 8, 12, 8}}, {"Screw", {8, 12, 12, 8, 4}}};

    for (const auto& test : cases) {
        PlaySlider(
            R"("followObjectNames": ["ferry"], "targetOffsets": [[4, 0, 0], [8, 0, 0]], "indexLoop": ")" +
            test.loop + '"' + kOn);
        for (size_t turn = 0; turn < test.afterTurns.size(); ++turn) {
            Drive(turn < 3 ? "turn left" : "turn right");
            EXPECT_NEAR(At("ferry").x, test.afterTurns[turn], 1e-3f) << test.loop << " turn " << turn;
        }
    }
}

TEST_F(SliderTest, ABlockedMoveBringsHerBackAndCostsNoStop) {
    // The stone stands on the ferry's destination, so the move cannot be completed.
    PlaySlider(kFerry + kOn + R"(, "blockObjectNames": ["stone"])",
               R"(, {"name": "stone", "template": "machines/blocker", "position": [12, 0, 0]})");
    Drive("walk 4 0 \n turn left \n wait 1 \n expect player 4 0 0 \n walk 0 0");
    // The index has to remain at the first stop; had the blocked move been counted, the next turn
    // would start from a stop the ferry is not at.
    EXPECT_EQ(The<TranslateMachine>("slider").TargetIndex(), 0);
    EXPECT_FALSE(The<TranslateMachine>("slider").IsMoving());
}

TEST_F(SliderTest, APauseHoldsItInMidMove) {
    PlaySlider(kFerry + kOn + R"(, "moveSpeed": 0.2)");
    Drive("walk 4 0");
    // The slow speed leaves time to pause in mid-move, and the helper returns just after the
    // slider has set off instead of after the turn has been played out.
    TurnUntilMoving(The<TranslateMachine>("slider"), "left");
    Drive("press Pause \n until play Paused \n wait 1");
    const Vec3 held = PlayerPosition();
    // Being short of 11 shows that she had not arrived at 12, so standing still afterwards is due
    // to the pause.
    EXPECT_LT(held.x, 11);
    Drive("wait 5");
    EXPECT_THAT(PlayerPosition(), IsAt(held));
    Drive("press Play \n until player 12 0 0 \n wait 1 \n walk 16 0");
}

TEST_F(SliderTest, ItsTrackShowsTheRealMoveAfterATurnTakenBackAndGoesWithTheLevel) {
    PlaySlider(kFerry + kOn);
    // The first turn is let go at 20 degrees and falls back to the front, which must leave nothing
    // behind that spoils the track of the full turn after it.
    Drive("hold turn left 20 \n wait 0.6 \n release \n expect direction Front \n hold turn left \n wait 0.5");
    // The handle can be tested after the object is destroyed, which the check after the restart
    // relies on; a plain reference would dangle there.
    const Ref<Object> piece = InLevel("expand");
    EXPECT_GT(piece->Get<Renderer>()->bounds().max().x, 12);

    Drive("release \n restart");
    EXPECT_FALSE(piece);
    EXPECT_EQ(LevelManager::Instance().levelRoot->childCount(), 1);
}

TEST_F(SliderTest, InTheGhostWorldThePlatformUnderHerStaysBehind) {
    PlaySlider(
        R"("followObjectNames": ["ferry", "twin"], "targetOffsets": [[8, 0, 0]], "enableByPlayer": true)",
        R"(, {"name": "twin", "template": "machines/slider_platform", "position": [4, 0, 8]})", "WorldB");
    // She stands on the ferry, so it stays with her at 4 while its twin makes the move to 12.
    Drive("walk 4 0 \n turn left \n expect player 4 0 0");
    EXPECT_THAT(At("twin"), IsAt({12, 0, 8}));

    Drive("walk 4 -4 \n turn left");  // on the switch tile: everything stops
    EXPECT_THAT(At("twin"), IsAt({12, 0, 8}));

    Drive("walk 0 -4 \n turn left");
    EXPECT_THAT(At("twin"), IsAt({4, 0, 8}));
    // The ferry missed the first move but takes part in this one by the same step as its twin, -8,
    // and so goes from 4 to -4 rather than to a fixed stop.
    EXPECT_THAT(At("ferry"), IsAt({-4, 0, 0}));
}

TEST_F(SliderTest, APlatformLetGoOfDuringAMoveIsNotTakenAboardHalfway) {
    PlaySlider(
        R"("followObjectNames": ["ferry", "twin"], "targetOffsets": [[8, 0, 0]], "moveSpeed": 0.3)" + kOn,
        R"(, {"name": "twin", "template": "machines/slider_platform", "position": [4, 0, 8]})", "WorldB");
    Drive("walk 4 0");
    const auto& slider = The<OffsetMachine>("slider");
    TurnUntilMoving(slider, "left");
    // Takes her off the ferry in mid-move. The ferry was left out when the move began and must not
    // join for the rest of it.
    CharPlayer::Instance().object().SetPosition(kZero);  // `walk` would wait for the slider
    Drive("wait 1");
    // If the move were already over, the check on the ferry would prove nothing, so the test stops
    // here in that case.
    ASSERT_TRUE(slider.IsMoving());
    Drive("swipe left \n wait 4");
    EXPECT_THAT(At("ferry"), IsAt({4, 0, 0}));
}

TEST_F(SliderTest, ItsDeckDarkensUnderHerInTheGhostWorldOnly) {
    for (const std::string env : {"Garden", "WorldB"}) {
        PlaySlider(kFerry + kOn, "", env);
        // Fetched anew on each pass, because every pass plays a new level with its own ferry.
        const Material& deck = InLevel("ferry").FindChild("body/deck")->Get<Renderer>()->material();
        Drive("walk 4 0 \n wait 1");
        // Compares two conditions, so one line demands a dark deck in "WorldB" and a light one in
        // "Garden".
        EXPECT_EQ(deck.GetColor("_Color5").r < 0.5f, env == "WorldB");
        Drive("walk 0 0 \n wait 1");
        EXPECT_GT(deck.GetColor("_Color5").r, 0.9f);
    }
}

TEST_F(SliderTest, ItsCapturedRecordNamesOnlyTheObjectsThatWereFound) {
    PlaySlider(
        R"("followObjectNames": ["missing", "ferry"], "blockByPlayer": true, "targetOffsets": [[8, 0, 0]], "priority": 2)");
    OffsetMachineData record;
    // Reads the record back from the machine in the level. The name that matched no object is
    // gone, and blocking by the player comes back as an entry named "player".
    record.GetData(InLevel("slider"));
    EXPECT_THAT(record.followObjectNames, testing::ElementsAre("ferry"));
    EXPECT_THAT(record.blockObjectNames, testing::ElementsAre("player"));
    EXPECT_EQ(record.priority, 2);
}

using OffsetMachineTest = MachineTest;

// The alias gives these tests a suite name of their own while they use the base fixture unchanged.
TEST_F(OffsetMachineTest, AScrewLiftsHerStopByStopAndRestsAtItsEnds) {
    Play(
        {.machines =
             R"("offsetMachines": [{"name": "screw", "template": "machines/screw", "position": [4, 0, 0], "indexLoop": "Screw",
              "targetOffsets": [[0, 4, 0], [0, 8, 0]], "defaultEnabledState": true, "easeType": "InOutQuad", "moveSpeed": 0.6}])",
         .tiles = "[8, 8, 0]"});
    // The first right turn asks for a stop below the lowest, so nothing moves. Three left turns
    // then raise her by 4 and 4 again to y = 8, level with the tile she walks to, and a right turn
    // brings her down one stop.
    Drive(R"(walk 4 0
             turn right
             expect player 4 0 0
             turn left
             expect player 4 4 0
             turn left
             turn left
             walk 8 0
             expect player 8 8 0
             walk 4 0
             turn right
             expect player 4 4 0)");
    EXPECT_THAT(At("nut"), IsAt({4, 4, 0}, 0.01f));
}

TEST_F(OffsetMachineTest, AScalerBridgesAGapAndDoesNotDrawInUnderHer) {
    // The yaw of 90 degrees points the machine's own z axis along x, so the offset of 2 in z
    // stretches the bridge towards the tile at 16.
    Play(
        {.machines =
             R"("offsetMachines": [{"name": "scaler", "template": "machines/scaler", "position": [4, 0, 0], "rotation": [0, 90, 0],
              "indexLoop": "Bounce", "targetOffsets": [[0, 0, 2]], "defaultEnabledState": true, "blockByPlayer": true, "easeType": "InOutQuad"}])",
         .tiles = "[16, 0, 0]"});
    // The second turn comes while she is on the stretched part at x = 10, and as the player blocks
    // this machine it stays out. It draws in at the third turn, when she is on the far tile.
    Drive(
        "walk 4 0 \n turn left \n expect player 4 0 0 \n walk 10 0 \n turn left \n wait 1 \n walk 16 0 \n "
        "turn left");
    EXPECT_THAT(InLevel("move").localScale(), IsAt(kOne));
    // With the bridge gone she is stopped near the edge of the far tile, about x = 14.5, instead
    // of reaching 10.
    Drive("push 10 0 \n expect player 14.5 0 0 0.5");
}

}  // namespace

}  // namespace karn
