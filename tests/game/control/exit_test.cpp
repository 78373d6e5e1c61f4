/*
 * Walks the girl into each kind of exit and checks when it lets her through and which level
 * follows. Papers found are saved under the name of the test level, and locked lifts and altars
 * compare their number with what they need. Many tests first show that the exit does nothing too
 * early, then meet its condition and wait for the next level.
 */
#include "control_test.h"
#include "engine/canvas/text.h"
#include "game/control/exits/move_exit.h"
#include "game/core/level/level_manager.h"
#include "game/core/progress/progress_manager.h"
#include "game/core/utils/search.h"
#include "game/ui/screens/collectable_scroll_screen.h"
#include "game/ui/ui_manager.h"

namespace karn {
namespace {

class ExitTest : public ControlTest {
protected:
    static void FindPapers(int count) {
        // Counts from `paper_0` each time, so the argument is a total and not an addition: 1 and
        // then 2 leaves two papers found, not three.
        for (int i = 0; i < count; ++i)
            ProgressManager::Instance().SaveBonusCollectable("test_level", Format("paper_{}", i));
    }

    static int TokensShown() {
        return static_cast<int>(Utils::FindObjects(*FindInScene("tokens"), "token", false, true).size());
    }
};

TEST_F(ExitTest, ALiftTakesHerOnlyWhenSheStopsOnIt) {
    PlayTiles("[8, 0, 0]", R"("moveExits": [
        {"name": "lift", "template": "exits/move_exit", "position": [4, 0, 0], "speed": 0.2, "destination": "level_02_03"}])");
    // Held across the load, because by then the current level is another one. The old level must
    // still exist, but switched off.
    const Ref<Object> left = LevelManager::Instance().CurLevelTop();
    // Walking across the lift to the far tile must not start it, even after five seconds. Stopping
    // on it does, and two seconds later she is more than 5 below.
    Drive("walk 8 0 \n wait 5 \n expect player 8 0 0 \n approach 4 0 \n wait 2");
    EXPECT_LT(PlayerPosition().y, -5);
    Drive("until level level_02_03 3 \n wait 0.5");
    EXPECT_FALSE(Player().moveEnabled) << "the end of the trip gave control back during the load";
    ASSERT_TRUE(left);
    EXPECT_FALSE(left->activeByItself());
}

TEST_F(ExitTest, AShortLiftWithNoDestinationLeadsToTheNextChapter) {
    PlayTiles("[8, 0, 0]",
              R"("moveExits": [{"template": "exits/move_exit", "position": [4, 0, 0], "speed": 0.05}])");
    Drive("approach 4 0 \n until screen title 5 \n until level level_03_01 10");
}

TEST_F(ExitTest, ALockedLiftWarnsAndOpensWhenSwitchedOnWithThePapers) {
    PlayTiles(
        "[8, 0, 0]",
        R"("moveExits": [{"name": "lift", "template": "exits/move_exit", "position": [4, 0, 0], "speed": 0.2,
        "destination": "level_02_03", "collectablesNeeded": 2}])");
    Text& warning = NewObject("warning").Add<Text>();
    InLevel("lift").Get<MoveExit>()->displayText = warning;
    // One paper of the two needed: she can stand on the lift, but it stays where it is and says
    // so.
    FindPapers(1);
    Drive("walk 4 0 \n wait 1 \n expect player 4 0 0");
    EXPECT_EQ(warning.text, "Need Symbol turn this on: 1 / 2");
    EXPECT_TRUE(InLevel("locked").activeByItself());

    // The warning goes away once she steps off.
    Drive("walk 0 0 \n wait 2");
    EXPECT_EQ(warning.text, "");
    FindPapers(2);
    // The second paper alone does not open the lift here; it is switched off and on again, after
    // which the lock is gone.
    InLevel("lift").SetActive(false);
    InLevel("lift").SetActive(true);
    EXPECT_FALSE(InLevel("locked").activeByItself());
    Drive("approach 4 0 \n until level level_02_03 5");
}

TEST_F(ExitTest, TheGateLeadsToTheNextChapter) {
    PlayTiles("[8, 0, 0]", R"("chapterExits": [{"template": "exits/chapter_exit", "position": [0, 0, 4]}])");
    Drive("approach 0 4 \n until level level_03_01 10");
}

TEST_F(ExitTest, AnAltarWithoutABonusLevelOpensToAnyone) {
    PlayTiles(
        "[0, 0, 4]",
        R"("blendExits": [{"template": "exits/altar_exit", "position": [0, 0, 8], "destination": "level_02_03"}])");
    // Without a bonus level the altar has no pillars, so papers found must neither show tokens nor
    // cause a failure.
    FindPapers(2);  // and no pillars for their tokens
    // Pushes her towards the well from the start; she has to be held back at a z below 6 until the
    // platform has risen.
    Steer({0, 150});
    driver->Wait(2);
    driver->Release();
    EXPECT_LT(PlayerPosition().z, 6) << "the well is barred until its platform is up";
    EXPECT_EQ(TokensShown(), 0);
    Drive("wait 3 \n approach 0 8 \n until level level_02_03 6");
}

TEST_F(ExitTest, AnAltarWithABonusLevelWantsEveryPaper) {
    PlayTiles("[0, 0, 4]", R"(
        "blendExits": [{"name": "altar", "template": "exits/altar_exit", "position": [0, 0, 8], "destination": "level_02_03", "bonusLevel": "level_02_04"}],
        "paperDialogs": [{"template": "story/paper", "position": [20, 0, 0]}, {"template": "story/paper", "position": [24, 0, 0]}])");
    // The altar sets up one pillar for each paper of the level, here two.
    EXPECT_EQ(Utils::FindObjects(InLevel("altar"), "pillar", false, true).size(), 2u);
    FindPapers(1);
    // With one paper of two the well stays barred even after four seconds, though a token is shown
    // for the one she has.
    Drive("walk 0 4 \n wait 4 \n push 0 8");
    EXPECT_EQ(TokensShown(), 1);
    EXPECT_LT(PlayerPosition().z, 6);
    Drive("walk 0 0 \n wait 2");
    EXPECT_EQ(TokensShown(), 0);

    // `paper_2` has no pillar to go to; the tokens must stop at two and the altar must still open.
    FindPapers(3);  // more than it has pillars
    Drive("walk 0 4");
    EXPECT_EQ(TokensShown(), 2);
    Drive("wait 4 \n approach 0 8 \n until level level_02_03 6");
}

TEST_F(ExitTest, TheRoofFallsOnlyOnceTheLastPaperOfTheMineIsFound) {
    PlayTiles("[4, 0, 0]");
    // The hand's shadow and the rock are built by hand beside the trigger, which lies on the tile
    // at 4.
    Make(R"({"children": [
        {"name": "PrinceHand", "Projector": {"material": {"shader": "Shadow"}},
         "AnimatedTexture": {"_material": {"shader": "Shadow"}, "_textures": ["story/hand_shadow_0"]}},
        {"name": "FallingRock", "SpriteRenderer": {"enabled": false}},
        {"FallTrigger": {}, "position": [4, 1, 0], "BoxCollider": {"size": 2}}]})");
    // Until the last page is found, walking through the trigger must do nothing and leave her in
    // control.
    Drive("walk 4 0 \n wait 8 \n expect control true");

    const Ref<Object> page = UIManager::Instance().collectableScreen->GetScreens().at(0);
    // Shows the last page as found, while she is already standing in the trigger. The roof then
    // takes between 5.5 and 6.5 seconds to lead to the next chapter.
    page->children().back()->SetActive(true);
    Drive("wait 5.5 \n expect level test_level \n until level level_03_01 1");
}

}  // namespace
}  // namespace karn
