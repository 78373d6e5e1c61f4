/*
 * Plays ghost dialogs and paper pages in small levels and checks what shows on screen, who has
 * control and which level or saved state follows. Each fixture builds its level from JSON;
 * scripted steps then bring her to the trigger and tap through it. Taps made too early are
 * ignored, so the waits before them matter. RequestLongHint and HintShows serve both fixtures: a
 * hint is started, seen, and looked for again while a dialog or page is open and after it has
 * closed.
 */
#include <set>

#include "engine/canvas/draw_list.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "engine/input/touches.h"
#include "game/core/level/level_loader.h"
#include "game/core/state_machine.h"
#include "game/core/utils/canvas.h"
#include "game/story/dialogs/ghost_dialog_trigger.h"
#include "game/story/dialogs/ghost_dialog_window.h"
#include "game/story/dialogs/ghost_mask_manager.h"
#include "game/story/dialogs/paper_dialog_pillar.h"
#include "game/story/dialogs/paper_dialog_trigger.h"
#include "game/story/ghosts/statue_ghost.h"
#include "game/ui/hints/tutorial_manager.h"
#include "story_test.h"

namespace karn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A turn hint that ends only long after the test.
void RequestLongHint() {
    TutorialManager::Instance().PlayTutorial({.type = TutorialStartType::RotateLeft, .endSeconds = 100});
}

/// Whether anything of the gesture hints is drawn now: one of their pictures, or their dimming.
bool HintShows() {
    // Works from the quads in the draw list, not from flags: a quad with a picture counts if the
    // hints own that picture, a plain one if its colour is that of their background. Alpha is set
    // to 1 on both sides, so a half-faded dimming is still found.
    const TutorialManager& hints = TutorialManager::Instance();
    std::set<const Picture*> pictures;
    for (const Ref<Image>& image : hints.object().GetAllBelow<Image>(true))
        pictures.insert(image->picture.get());
    pictures.erase(nullptr);
    const Color dim = hints.bg->color.WithAlpha(1);
    const DrawList drawn = DrawList::OfCanvases();
    for (const DrawList::Quad& quad : drawn.quads()) {
        const DrawList::Fill& fill = quad.fill;
        if (fill.picture ? pictures.contains(fill.picture.get()) : fill.color.WithAlpha(1) == dim)
            return true;
    }
    return false;
}

class GhostDialog : public StoryTest {
protected:
    // Settings go inside the dialog record and records before its list, so a text passed for
    // either must end in a comma. The three lines cover her bubble, the ghost's with a negative
    // size, and a picture that does not exist.
    void PlayDialog(const std::string& settings = "", const std::string& records = "",
                    const std::string& objects = "") {
        PlayStage(records + R"("ghostDialogs": [{"name": "ghost", "template": "story/ghost_dialog", )" +
                      settings + R"(
            "position": [12, 0, 0], "rotation": [0, 90, 0], "lines": [
                {"imageName": "ask_father", "position": "Player"},
                {"imageName": "father_taken", "position": "This", "popUp": true, "size": -1.5},
                {"imageName": "no_such_picture", "posPercentOffset": [10, -5]}]}])",
                  objects);
    }

    void AwaitBubble() {
        // The window has zero scale while no bubble is open, so this returns as soon as growth
        // begins, not when the bubble is ready for a tap.
        driver->Await("the bubble", [] { return Window().localScale().x > 0; });
    }

    static Object& Window() { return GhostDialogWindow::Instance().object(); }
    static Vec2 Placement() { return Utils::CanvasPosToPercent(Rect::Of(Window()).anchoredPosition()); }
    static float AcrossScreen(Vec3 point) { return Utils::WorldToCanvasPercent(point).x; }

    static std::vector<std::string> Showing() {
        std::vector<std::string> names;
        for (const Ref<Image>& image : Window().GetAllBelow<Image>()) names.push_back(image->object().name);
        return names;
    }
};

TEST_F(GhostDialog, GoesLineByLineOnTapsAndEndsTheChapter) {
    PlayDialog();
    Drive("approach 12 0");
    AwaitBubble();
    Drive("tap \n wait 1");  // too early: the bubble is still growing
    EXPECT_THAT(PlayerPosition(), IsAt({8.6f, 0, 0}, 0.1f));
    EXPECT_FALSE(TheCamera().cameraEnabled);
    EXPECT_TRUE(InLevel("flatGhost").Get<StatueGhost>()->GetEnabled());

    // She stands on the left, and each speaks away from the other.
    EXPECT_THAT(Showing(), ElementsAre("bubble_right", "ask_father"));
    // Both sides are percentages of the canvas: her bubble sits 6 to the left of her, the ghost's
    // 6 to the right of it.
    EXPECT_NEAR(Placement().x, AcrossScreen(TheGirl().refCollider->bounds().center) - 6, 0.2f);
    Drive("tap \n wait 1");
    EXPECT_THAT(Showing(), ElementsAre("bubble_left", "father_taken"));
    EXPECT_NEAR(Placement().x, AcrossScreen(InLevel("flatGhost").position()) + 6, 0.2f);
    EXPECT_FLOAT_EQ(Window().localScale().x, 1.5f);

    Drive("tap \n wait 1");
    // A missing picture is logged and shown as "question", and the dialog goes on.
    EXPECT_THAT(Showing(), ElementsAre("bubble_left", "question"));
    EXPECT_TRUE(Logged("Dialog image not found: no_such_picture"));
    // The offset (10, -5) counts from the middle of the canvas: 50 + 10 and 50 - 5.
    EXPECT_THAT(ToVec3(Placement()), IsAt({60, 45, 0}));

    Drive("tap \n wait 1 \n expect control false");
    EXPECT_EQ(Window().localScale(), kZero);
    EXPECT_TRUE(TheCamera().cameraEnabled);
    Drive("until level level_03_01 15");
}

TEST_F(GhostDialog, HidesAHintWhileItSpeaksAndGivesItBackAfter) {
    PlayDialog();
    RequestLongHint();
    Drive("wait 1");
    ASSERT_TRUE(HintShows());
    Drive("approach 12 0");
    AwaitBubble();
    for (int line = 0; line < 3; ++line) {
        // Lets each bubble finish growing, so that the tap below moves on by one line.
        Drive("wait 1");
        EXPECT_FALSE(HintShows()) << line;
        Drive("tap");
    }
    Drive("wait 1");
    EXPECT_TRUE(HintShows());
}

TEST_F(GhostDialog, RaisesItsExitUnderHer) {
    PlayDialog(R"("moveExitName": "lift",)", R"("moveExits": [{"name": "lift", "template": "exits/move_exit",
        "position": [8, 0, 0], "speed": 0.2, "destination": "level_04_03"}],)");
    // The lift waits switched off near the place where she stops, and its own destination replaces
    // the next chapter's level.
    EXPECT_FALSE(InLevel("lift").activeByItself());
    Drive("approach 12 0 \n tap-until level level_04_03 40");
}

TEST_F(GhostDialog, HandsOverToThePortalSceneWhichEndsTheLevel) {
    PlayDialog("", "", R"({"template": {"IGCPortalIn": {}}})");
    Drive("approach 12 0");
    AwaitBubble();
    EXPECT_NEAR(TheCamera().GetPerspFOV(), 27, 0.01f);
    Drive("wait 1 \n tap \n wait 1 \n tap \n wait 1 \n tap \n wait 4.1");
    EXPECT_TRUE(Sounding("portal_in_405"));
    // Unlike the plain ending, the portal scene keeps the camera switched off after the last line,
    // and the level changes only later.
    EXPECT_FALSE(TheCamera().cameraEnabled);
    Drive("expect level test_level \n until level level_03_01 20");
}

TEST_F(GhostDialog, CapturingItsRecordFindsMissingPictures) {
    PlayDialog();
    GhostDialogData record;
    record.GetData(InLevel("ghost"));
    // All three lines are still copied into the record; only the status and the reported problem
    // tell that a picture is missing.
    EXPECT_EQ(record.lines.size(), 3);
    EXPECT_FALSE(record.GetStatus());
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Image not found: ghost - no_such_picture")));
}

TEST_F(GhostDialog, MasksAreFoundByName) {
    Boot();
    Make(R"({"GhostMaskManager": {"maskSprites": ["story/ghost", "story/ghost_father"]}})");
    EXPECT_TRUE(GhostMaskManager::Instance().getMask("ghost_father"));
    EXPECT_FALSE(GhostMaskManager::Instance().getMask("ghost_mother"));
}

class Paper : public StoryTest {
protected:
    void PlayPaper(const std::string& page = "chapter_2", const std::string& picture = "paper_3") {
        PlayStage(
            R"("paperDialogs": [{"name": "paper", "template": "story/paper_pillar", "position": [8, 0, 0],
            "chapterName": ")" +
            page + R"(", "imageName": ")" + picture + R"("}])");
    }
};

TEST_F(Paper, IsSavedAsItShowsAndStaysTakenInTheNextRun) {
    PlayPaper();
    // The paper is counted as soon as the album opens, before any tap has closed it.
    Drive("approach 8 0 \n until screen album 5 \n expect papers 1");
    Drive("tap \n wait 3 \n expect screen album \n expect control false");  // the tap came too early
    const Rect& picture = Rect::Of(*FindInScene("paper_3"));
    EXPECT_NEAR(picture.ScreenCenter().x, ScreenSize().x / 2, 500);
    EXPECT_NEAR(picture.ScreenCenter().y, ScreenSize().y / 2, 300);

    Drive("tap \n until control true 1 \n expect screen play \n turn left \n expect direction Left");
    EXPECT_EQ(LevelLoader::Instance().background->color, LevelLoader::Instance().bgColor);
    EXPECT_FALSE(InLevel("balloon").activeByItself());

    // A second run on the same save: the balloon is gone from the start, and she can walk up
    // without opening the album or raising the count.
    PlayPaper();
    EXPECT_FALSE(InLevel("balloon").activeByItself());
    Drive("walk 7 0 \n wait 3 \n expect screen play \n expect control true \n expect papers 1");
}

TEST_F(Paper, ATouchThatTheSystemTakesAwayDoesNotPutItAway) {
    PlayPaper();
    Drive("approach 8 0 \n until screen album 5 \n wait 3 \n down 0 640 360 \n wait 0.1");
    // A cancelled touch must not count as a tap, so only the full tap afterwards closes the album.
    Service<Touches>().Cancel(0);
    Drive("wait 1 \n expect screen album \n tap \n until control true 1");
}

TEST_F(Paper, AHintUnderItEndsWithTheTapThatPutsItAwayAndNotBefore) {
    PlayPaper();
    Drive("approach 8 0 \n until screen album 5");
    TutorialManager& hints = TutorialManager::Instance();
    hints.PlayTutorial({.type = TutorialStartType::WalkDown,
                        .endType = TutorialEndType::TouchHoldForSeconds,
                        .endSeconds = 0.2f});
    // The finger is down for 0.1 s of the 0.2 s that the hint asks for and is then cancelled, so
    // the hint must not end yet.
    Drive("wait 3 \n down 0 640 360 \n wait 0.1");
    Service<Touches>().Cancel(0);
    Drive("wait 1");
    EXPECT_TRUE(hints.IsPlaying());
    Drive("tap \n until control true 1 \n wait 0.5");
    EXPECT_FALSE(hints.IsPlaying());
    EXPECT_FALSE(HintShows());
}

TEST_F(Paper, HidesAHintWhileItIsOpenAndGivesItBackAfter) {
    PlayPaper();
    RequestLongHint();
    Drive("wait 1");
    ASSERT_TRUE(HintShows());
    Drive("approach 8 0 \n until screen album 5 \n wait 0.5");
    EXPECT_FALSE(HintShows()) << "as the album rises";
    Drive("wait 2.5");
    EXPECT_FALSE(HintShows());
    Drive("tap \n until control true 1 \n wait 0.5");
    EXPECT_TRUE(HintShows());
}

TEST_F(Paper, LeftOpenByARestartHidesNothingOfTheNextRun) {
    PlayPaper();
    Drive("approach 8 0 \n until screen album 5 \n wait 3");
    StateMachine::Instance().PauseGame();  // as when the player leaves the game
    // The restart leaves the album without the usual tap, so whatever hid the hints must be undone
    // on this way out too.
    Drive("press Restart \n until control true 20");
    RequestLongHint();
    Drive("wait 1");
    EXPECT_TRUE(HintShows());
}

TEST_F(Paper, ForAMissingPageSavesNothingButGivesControlBack) {
    PlayPaper("chapter_9");
    Drive("approach 8 0 \n tap-until control true 10 \n expect papers 0 \n expect screen play");
    EXPECT_TRUE(Logged("chapterName 'chapter_9' not found!"));
}

TEST_F(Paper, CapturingItsRecordChecksTheAlbum) {
    PlayPaper();
    PaperDialogData record;
    record.GetData(InLevel("paper"));
    EXPECT_TRUE(record.GetStatus());

    InLevel("paper").Get<PaperDialogTrigger>()->imageName = "paper_9";
    // The same record object is filled again, so its status must be worked out afresh and turn
    // from true to false.
    record.GetData(InLevel("paper"));
    EXPECT_FALSE(record.GetStatus());
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("imageName not found: paper - paper_9")));
}

TEST_F(Paper, PillarAndBlockerFollowTheLastCall) {
    PlayPaper();
    Drive("walk 5.5 0 \n wait 1");
    EXPECT_FLOAT_EQ(InLevel("pillar").localScale().y, 0.15f);
    EXPECT_FALSE(InLevel("blocker").activeByItself());

    PaperDialogPillar& stand = *InLevel("stand").Get<PaperDialogPillar>();
    stand.SetPillar(false, 0.8f);
    RunSeconds(0.1f);
    // The first call would run until 0.8 s and this one until 0.6 s, so if the first were not
    // dropped it would have the last word. The check comes at 1.1 s, after both.
    stand.SetPillar(true, 0.5f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(InLevel("pillar").localScale().y, 1);
    EXPECT_TRUE(InLevel("blocker").activeByItself());
}

}  // namespace
}  // namespace karn
