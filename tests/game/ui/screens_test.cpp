/*
 * Opens the chapter, album, help and credits screens from the menu on prepared progress and checks
 * their paging, locks and scrolling. Most tests start from the same helper, which saves progress,
 * boots again and presses through to one screen. Others restart the engine for another display
 * shape, or enter the ending's credits from a level.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/text.h"
#include "game/core/progress/progress_manager.h"
#include "game/ui/screens/chapter_scroll_screen.h"
#include "game/ui/screens/collectable_scroll_screen.h"
#include "game/ui/screens/credit_screen.h"
#include "ui_test.h"

namespace karn {
namespace {

using testing::ElementsAre;

class Screens : public UiTest {
protected:
    /// Boots on progress that has reached a level and holds one paper, and opens a screen.
    void OpenWithProgress(std::string_view reached, std::string_view button) {
        // The first boot brings up the progress manager that the next lines write to; the second
        // lets the menus build themselves from what was saved. Without it the screens would have
        // been set up before the progress changed.
        Boot();
        ProgressManager::Instance().SetLastLevel(reached);
        ProgressManager::Instance().SaveBonusCollectable("level_01_01", "chapter_1_paper_2");
        Boot();
        Drive(Format("press Start \n press {}", button));
        Settle();
    }

    // Leftward drags start at x 1800 and rightward ones at 100, which leaves room for the longest:
    // 1300 pixels end at 500 or at 1400. The movement is split into ten even steps, so its speed
    // is steady and depends on the given time.
    void Drag(float distance, float seconds) {
        const Vec2 from{distance < 0 ? 1800.0f : 100.0f, 750};
        driver->Down(0, from);
        for (int step = 1; step <= 10; ++step) {
            driver->Wait(seconds / 10);
            driver->Move(0, from + Vec2{distance * static_cast<float>(step) / 10, 0});
        }
        // Gives the last move a frame of its own before the finger lifts.
        driver->Wait(kFrame);
        driver->Up(0);
        driver->Wait(1);
    }

    static std::vector<std::string> UnlockedLevels() {
        std::vector<std::string> names;
        for (const Ref<LevelData>& level : LevelManager::Instance().AllLevels()) {
            if (InUi(level->levelName).Get<Button>()->switchedOn()) names.push_back(level->levelName);
        }
        return names;
    }

    // Relies on the layout of the chapter pages, where the glow is the first child of the object
    // that holds the level's button.
    static bool Glows(std::string_view levelName) {
        return InUi(levelName).parent()->Child(0).activeByItself();
    }

    // Includes the page's background, so an album page without papers still gives one name, "bg".
    static std::vector<std::string> ShownOnFirstAlbumPage() {
        std::vector<std::string> names;
        for (const Ref<Object>& child : Ui().collectableScreen->GetScreens()[0]->children()) {
            if (child->activeByItself()) names.push_back(child->name);
        }
        return names;
    }
};

TEST_F(Screens, AQuickSwipeTurnsOnePageAndASlowDragSettlesOnTheNearest) {
    OpenWithProgress("level_01_01", "Chapter");
    // Each row starts on the page where the one before it ended, so their order matters. A quick
    // 200 pixels turn a page, while a slow 700 fall back to page 1 and a slow 1300 reach page 2.
    // The first row swipes back from the first page and must stay there.
    const struct {
        float distance, seconds;
        int page;
    } drags[]{{200, 0.2f, 0}, {-200, 0.2f, 1}, {-700, 1, 1}, {-1300, 1, 2}, {1300, 1, 1}, {200, 0.2f, 0}};
    for (const auto& drag : drags) {
        SCOPED_TRACE(Format("{} pixels in {} s", drag.distance, drag.seconds));
        Drag(drag.distance, drag.seconds);
        EXPECT_EQ(Ui().chapterScreen->currentScreenId(), drag.page);
        EXPECT_NEAR(Ui().chapterScreen->GetScreens()[drag.page]->position().x, ScreenSize().x / 2, 0.1f);
        EXPECT_EQ(Below(Ui().chapterScreen->object(), "prev").Get<Button>()->switchedOn(), drag.page > 0);
    }
}

TEST_F(Screens, LevelsAreUnlockedUpToTheOneReachedWhichGlowsOnItsPage) {
    OpenWithProgress("level_02_02", "Chapter");
    EXPECT_THAT(UnlockedLevels(), ElementsAre("level_01_01", "level_02_01", "level_02_02"));
    // Pages count from zero, so the page of chapter 2 has id 1.
    EXPECT_EQ(Ui().chapterScreen->currentScreenId(), 1);
    EXPECT_TRUE(Glows("level_02_02"));
    EXPECT_FALSE(Glows("level_02_01"));

    const auto iconColor = [](int page) {
        return Ui().chapterScreen->GetScreens()[page]->Child(0).Get<Image>()->color;
    };
    EXPECT_EQ(iconColor(1), kWhite);
    EXPECT_EQ(iconColor(2), (Color{0.4f, 0.4f, 0.4f, 0.8f}));

    // The press is answered with a delay: the chapters still show after 1 s, and the loading
    // screen is there 0.2 s later.
    Drive("press level_02_01 \n wait 1 \n expect screen chapters \n wait 0.2 \n expect screen loading");
    Drive("until level level_02_01");
}

TEST_F(Screens, DeletingProgressLocksTheLevelsAndEmptiesTheAlbumOnlyAfterYes) {
    OpenWithProgress("level_02_02", "Chapter");
    // The paper saved by the helper must survive a No, both in the progress and on the album page.
    Drive("press Delete \n press No \n until screen chapters \n expect papers 1");
    EXPECT_THAT(ShownOnFirstAlbumPage(), ElementsAre("bg", "paper_2"));

    // The extra 3 s on the start screen make sure that nothing scheduled by the deletion leads
    // away from it afterwards.
    Drive(
        "press Delete \n press Yes \n until screen start \n wait 3 \n expect screen start \n expect papers "
        "0");
    EXPECT_THAT(UnlockedLevels(), ElementsAre("level_01_01"));
    EXPECT_THAT(ShownOnFirstAlbumPage(), ElementsAre("bg"));
    EXPECT_TRUE(Glows("level_01_01"));
    EXPECT_FALSE(Glows("level_02_02"));
}

TEST_F(Screens, TheAlbumIsOutOfTheSceneInPlayAndOpensOnItsLastPageInTheLastChapter) {
    OpenWithProgress("level_06_01", "Collectable");
    EXPECT_EQ(Ui().collectableScreen->currentScreenId(), 4);
    // Entering play mode has to take the pages out of the scene even though the album was the
    // screen being shown.
    Ui().LoadPlayModeInst();
    EXPECT_FALSE(Ui().collectableScreen->GetScreens()[0]->activeInScene());
}

TEST_F(Screens, HelpMovesInAPauseAndOpensItsLinks) {
    std::vector<std::string> opened;
    // Collects the links instead of opening them, so the test can compare them and their order.
    host.openLink = [&](const std::string& url) { opened.push_back(url); };
    OpenWithProgress("level_01_01", "Tutorial");
    const Object& girl = Below(InUi("walk"), "girl");
    const Vec3 before = girl.position();
    driver->Wait(0.5f);
    // The help is opened from the menu, where game time stands still, so the figure can only move
    // if its animation runs on another clock.
    EXPECT_GT(Distance(girl.position(), before), 10);

    Drive("press Website \n press Community");
    EXPECT_THAT(opened, ElementsAre("https://example.org/karn/support", "https://example.org/karn/chat"));
}

TEST_F(Screens, MouseButtonsAreNamedOnlyWhereThereIsAMouse) {
    for (const bool mouse : {false, true}) {
        host.usesMouse = mouse;
        OpenWithProgress("level_01_01", "Tutorial");
        EXPECT_EQ(Below(InUi("walk"), "mouse").activeInScene(), mouse);
    }
}

TEST_F(Screens, TheCreditsRiseInReadingOrder) {
    OpenWithProgress("level_01_01", "Credits");
    const CreditScreen& credits = *Ui().creditScreen;
    EXPECT_NEAR(credits.duration(), 42, 1);
    EXPECT_TRUE(credits.creditsLable->switchedOn());

    const auto heightOf = [&](std::string_view words) {
        for (const Ref<Text>& text : credits.object().GetAllBelow<Text>()) {
            if (text->text == words) return text->rect().ScreenCenter().y;
        }
        // A missing line stops the test with a fault, so a changed text cannot pass as a height.
        throw Fault("no such credit");
    };
    const float before = heightOf("The Karn developers");
    driver->Wait(1);
    // Heights grow upwards: the line rises with time, and what is read earlier stands higher.
    EXPECT_GT(heightOf("The Karn developers"), before);
    EXPECT_GT(heightOf("A game by"), heightOf("The Karn developers"));
    EXPECT_GT(heightOf("The Karn developers"), heightOf("And you"));
}

TEST_F(Screens, TheCreditsEndJustAsTheListsFarEndLeavesAtTheTopOfNarrowAndWideScreens) {
    // A narrow screen draws the list smaller, so it has less far to go.
    const struct {
        Vec2 display;
        bool smaller;
    } screens[]{{{1440, 1080}, true}, {{1920, 1080}, false}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(Format("{}x{}", screen.display.x, screen.display.y));
        host.displaySize = screen.display;
        // The new display size is set before the restart, so that the engine and its menus start
        // with it.
        RestartEngine();
        OpenWithProgress("level_01_01", "Credits");
        const Rect& list = *Ui().creditScreen->target;
        // Its near end rises first; its far end lies past its last credit.
        const auto heightOf = [&](float end) {
            return list.object().localToWorld().Point(ToVec3(list.area().At({0.5f, end}))).y;
        };
        // Compares the height as drawn with the list's own height. End 0 lies above end 1, so the
        // difference is positive, and the margin of one pixel keeps rounding from counting as
        // shrinking.
        EXPECT_EQ(heightOf(0) - heightOf(1) < list.height() - 1, screen.smaller)
            << "whether it is drawn smaller";

        std::vector<float> rise;  // of its far end, frame by frame until the scroll has ended
        // Each check adds one height, and two equal heights in a row mean the scroll has stopped.
        // At least two entries are needed before they can be compared.
        driver->Await("the scroll to end", [&] {
            rise.push_back(heightOf(1));
            return rise.size() > 1 && rise.back() == rise[rise.size() - 2];
        });
        const auto second = static_cast<size_t>(RoundToInt(1 / kFrame));
        // Guards the next index: with fewer entries than one second of frames, the unsigned
        // subtraction would wrap round.
        ASSERT_GT(rise.size(), second);
        // Looks one second back from the end, where the far end must still be below the top edge.
        // Together with the last check this catches a scroll that finishes early and then idles.
        EXPECT_LT(rise[rise.size() - second], ScreenSize().y) << "it had left a second before the end";
        EXPECT_NEAR(rise.back(), ScreenSize().y, 1) << "it should leave just as the scroll ends";
    }
}

TEST_F(Screens, TheEndingsCreditsGoOnWhereAPauseLeftThem) {
    PlayWalkway();
    LevelManager::Instance().curLevelData->levelName = Constants::LAST_LEVEL;
    CreditScreen& credits = *Ui().creditScreen;
    const auto scrolled = [&] { return -credits.target->anchoredPosition().y; };
    Ui().LoadCreditScreenInst(false, true, false);
    credits.endingCreditStarted = true;
    driver->Wait(10);
    EXPECT_FALSE(credits.creditsLable->switchedOn());
    // Measured over the first 10 s, so later distances can be turned back into seconds of
    // scrolling without knowing the list's length.
    const float speed = scrolled() / 10;

    // A look at the menu's own showing of the credits does not disturb them either.
    Drive(
        "press Pause \n until screen settings \n press Credits \n wait 3 \n press Resume \n press "
        "PlayButton");
    Drive("until screen credits \n wait 5");
    // Expects the 10 s before the pause, the fade back in and the 5 s after it. The seconds spent
    // in the menus must not show; the 3 s on the menu's credits alone would exceed the tolerance
    // of 0.2.
    EXPECT_NEAR(scrolled() / speed, 10 + Constants::UI_FADE_DUR + 5, 0.2f);
    EXPECT_EQ(credits.canvasGroup->alpha, 1);
}

}  // namespace
}  // namespace karn
