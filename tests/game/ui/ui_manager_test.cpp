/*
 * Checks that the menus stay usable through presses, pauses, loads and fades, including ones that
 * overlap. Many tests start a second transition while the first still runs, wait for the script to
 * reach a screen, and then apply one common check that the game is neither blocked, dark nor
 * stopped in play. The last test does the same with random taps and a fixed seed.
 */
#include "engine/canvas/canvas.h"
#include "engine/input/touches.h"
#include "game/control/input_control.h"
#include "game/core/level/level_loader.h"
#include "game/core/progress/progress_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/ui/screens/collectable_scroll_screen.h"
#include "game/ui/title/ui_title_controller.h"
#include "game/ui/ui_anim.h"
#include "ui_test.h"

namespace karn {
namespace {

class Menus : public UiTest {
protected:
    /// Something can be seen and pressed, and time runs exactly when the game is in play.
    static void ExpectAlive() {
        EXPECT_FALSE(Ui().fadeImage->switchedOn());
        EXPECT_FALSE(Ui().clickBlocker->activeByItself());
        EXPECT_FALSE(TappableButtons().empty());
        const std::string screen = Status("screen");
        // The backdrop belongs to the menus, so it must be off in play and on for every other
        // screen.
        EXPECT_EQ(LevelLoader::Instance().IsBGEnabled(), screen != "play") << screen;
        // The time scale is left unchecked on the start screen; on other screens it must be 1 in
        // play and 0 elsewhere.
        if (screen != "start") {
            EXPECT_EQ(Time().scale, screen == "play" ? 1 : 0) << screen;
        }
    }
};

TEST_F(Menus, TheTitleActsAsTheMainButtonAndKeepsItsPlace) {
    Boot();
    Rect& title = Rect::Of(InUi("title"));
    const float rest = title.anchoredPosition().y;
    Drive("press logo \n until screen settings");
    // No level has been started yet, so there is nothing to restart, and the button stays hidden.
    EXPECT_FALSE(InUi("Restart").activeByItself());

    for (const char* visit : {"press Chapter", "press Credits", "press Tutorial"}) {
        Drive(Format("{} \n press Resume \n until screen settings \n wait 1", visit));
        // Measured against the place on the start screen, so an offset that added up from visit to
        // visit would fail on the second round.
        EXPECT_NEAR(title.anchoredPosition().y, rest + 50, 0.01f) << visit;
        EXPECT_THAT(title.object().localScale(), IsAt(kOne)) << visit;
    }
    Drive("press logo \n until level level_01_01");
}

TEST_F(Menus, TheTitleKeepsElevenRaysBusyInAPause) {
    Boot();
    Drive("press Start");
    const UiTitleController& title = *InUi("title").Get<UiTitleController>();
    EXPECT_EQ(title.longRays.at(0), 1);
    std::set<std::vector<int>> longSets;
    for (int second = 0; second < 40; ++second) {
        driver->Wait(1);
        ASSERT_EQ(title.rayCount, UiTitleController::ALLOWED_RAY);
        ASSERT_LE(title.longRays.size(), 4u);
        // Sampled once a second for 40 s. The count of rays has to hold at each sample, while the
        // set of long ones must take at least three different values, or the title would be
        // standing still.
        longSets.insert(title.longRays);
    }
    EXPECT_GT(longSets.size(), 2u);
}

TEST_F(Menus, TheSoundButtonKeepsItsSizeUnderQuickPresses) {
    Boot();
    Drive("press Start \n wait 2 \n press SoundOn");
    EXPECT_FALSE(SoundManager::Instance().IsSoundOn());
    // The sound is off before this loop, and 21 is odd, so it must end switched on. At 0.1 s apart
    // the presses come while the button's animation still runs, which must not leave it at a scale
    // between two states.
    for (int i = 0; i < 21; ++i) Drive("press Sound \n wait 0.1");
    driver->Wait(1);
    EXPECT_TRUE(SoundManager::Instance().IsSoundOn());
    EXPECT_THAT(InUi("SoundOn").localScale(), IsAt(kOne));
}

TEST_F(Menus, TheVersionSitsInTheScreensCornerAtEveryShape) {
    // Narrow screens shrink the menus about their middle, which must not pull the version in with them.
    for (const Vec2 display : {Vec2{1440, 1080}, Vec2{1920, 1080}, Vec2{2520, 1080}}) {
        host.displaySize = display;
        RestartEngine();
        Boot();
        Drive("press Start \n until screen settings \n wait 2");
        const Vec2 at = Rect::Of(InUi("version")).ScreenCenter();
        // The distances, 70 from the right edge and 40 from the bottom, are the same for all three
        // shapes, so they may not be scaled with the menus.
        EXPECT_NEAR(at.x, ScreenSize().x - 70, 1) << display.x;
        EXPECT_NEAR(at.y, 40, 1) << display.x;
    }
}

TEST_F(Menus, ElementsAreTheOutermostActiveOnesAndTheTitleCanBeSkipped) {
    Boot();
    Object& top = Make(R"({"children": [
        {"name": "outer", "layer": "uiAnim", "children": [{"name": "inner", "layer": "uiAnim"}]},
        {"active": false, "children": [{"name": "hidden", "layer": "uiAnim"}]},
        {"name": "title", "layer": "uiAnim", "tag": "uiTitle", "children": [{"name": "part", "layer": "uiAnim"}]}]})");
    // An element inside another is left out, because it moves along with the outer one, and so is
    // one below an inactive parent.
    EXPECT_EQ(UIAnim::GetEnabledElements(top, false),
              (UIAnim::Elements{Below(top, "outer"), Below(top, "title")}));
    // Skipping the title does not drop what is below it: its part now counts as the outermost
    // element.
    EXPECT_EQ(UIAnim::GetEnabledElements(top, true),
              (UIAnim::Elements{Below(top, "outer"), Below(top, "part")}));
}

TEST_F(Menus, AFadeTakesOverFromTheOneThatRuns) {
    Boot();
    const Image& fade = *Ui().fadeImage;
    Ui().FadeOut({.duration = 0.2f, .color = kWhite});
    driver->Wait(0.3f);
    EXPECT_EQ(fade.color, kWhite);

    Ui().FadeIn(0.5f);
    driver->Wait(0.3f);
    // The fade-in still has 0.2 s to go when this starts. Had it carried on, it could have hidden
    // the image or changed its alpha; the image must instead end opaque, in the loader's
    // background colour, since no colour is given.
    Ui().FadeOut({.duration = 0.8f});
    driver->Wait(1);
    EXPECT_TRUE(fade.switchedOn());
    EXPECT_NEAR(fade.color.r, LevelLoader::Instance().bgColor.r, 1e-4f);
    EXPECT_EQ(fade.color.a, 1);
}

TEST_F(Menus, GoingBackDuringATransitionDoesNotResumeTheGame) {
    PlayWalkway();
    Drive("press Pause");
    // Called right after the press, while the change to the pause menu is still under way. The
    // menu must win, with the game paused and its buttons in place.
    StateMachine::Instance().LoadLastUI();
    Settle();
    Drive("expect screen settings \n expect play Paused");
    EXPECT_TRUE(InUi("Restart").activeByItself());
    ExpectAlive();
}

TEST_F(Menus, ALoadAndAPauseNeverLeaveTheGameStoppedInPlayMode) {
    PlayWalkway();
    LevelManager& levels = LevelManager::Instance();
    const auto reload = [&] {
        // Goes through a delayed call of zero seconds, so the load starts from the game's own
        // update and not from the middle of the test's code.
        DelayedCall(0, {&levels, [&] { levels.LoadLevelAndFadeIn(levels.curLevelData, 0, 0, {}, false); }});
        driver->Wait(0.1f);
    };

    reload();  // as after the fall: no fade, and nothing blocks the pause button
    Drive("press Pause \n expect play Playing \n until screen play");
    ExpectAlive();

    // Here the pause comes first and has a second to take hold before the load begins. The load
    // must end it and set time running again.
    Drive("press Pause \n wait 1");
    reload();
    Drive("until screen play \n expect play Playing");
    ExpectAlive();
}

TEST_F(Menus, APageShownByItselfOffersNoWayIntoTheMenus) {
    PlayWalkway();
    Ui().LoadCollectableScreenInst();
    Ui().collectableScreen->SetContentOnly(true);
    driver->Wait(0.1f);
    EXPECT_TRUE(TappableButtons().empty());
    // With no button to press, the page must still follow a finger: the drag of 700 pixels to the
    // left brings up page 1.
    Drive("down 0 1200 500 \n move 0 900 500 \n wait 0.1 \n move 0 500 500 \n wait 0.1 \n up 0 \n wait 1");
    EXPECT_EQ(Ui().collectableScreen->currentScreenId(), 1);
}

TEST_F(Menus, TheEndScreenWaitsItsTurnAndOnlyOneTouchLeavesIt) {
    PlayWalkway();
    Drive("press Pause \n press PlayButton");
    LevelManager::Instance().ResetCurLevelData();
    // Asked for right after the press that returns to play, so the end screen has to wait until
    // that change is over.
    Ui().LoadEndScreen();
    Drive("until screen credits 3");
    // The saved level has gone back to the first one, which is also the one that Play loads at the
    // end.
    EXPECT_EQ(ProgressManager::Instance().LastLevelPlayed(), "level_01_01");
    // A second request while the credits already show must not leave a second listener behind. The
    // single tap has to lead to the start screen, and the later 2 s in the settings show that
    // nothing else acts on it.
    Ui().LoadEndScreen();
    Drive(
        "wait 3 \n tap \n until screen start 2 \n press Start \n until screen settings \n wait 2 \n expect "
        "screen settings");
    Drive("press PlayButton \n until level level_01_01");
}

TEST_F(Menus, TheEndScreenOutlastsTouchesThatTheSystemTakesAway) {
    PlayWalkway();
    LevelManager::Instance().ResetCurLevelData();
    Ui().LoadEndScreen();
    Drive("until screen credits 3 \n wait 1");
    // A brief touch and a long one are both taken away, and neither may count as the tap that
    // leaves.
    for (const char* held : {"0.1", "1"}) {
        Drive(Format("down 0 640 360 \n wait {}", held));
        Service<Touches>().Cancel(0);
        Drive("wait 2 \n expect screen credits");
    }
    // The same long touch, lifted properly, does leave, so only the cancelling made the difference
    // above.
    Drive("down 0 640 360 \n wait 1 \n up 0 \n until screen start 2");
}

TEST_F(Menus, HammeringEveryButtonLeavesNoDeadOrDarkScreen) {
    PlayWalkway();
    // The fixed seed makes each run draw the same numbers, so a failing round can be repeated.
    RandomSequence whims(7);
    std::set<std::string> seen;
    for (int round = 0; round < 40; ++round) {
        // Taps go where the buttons are, whether or not they can be reached just now.
        for (int taps = whims.Int(5, 90); taps > 0; --taps) {
            const std::vector<Ref<Button>> buttons = FindAll<Button>();
            if (buttons.empty()) {
                driver->Wait(0.05f);
                continue;
            }
            // The index stays within the list only because the upper bound given to Int is left
            // out of the draw.
            const Button& button = *buttons[whims.Int(0, static_cast<int>(buttons.size()))];
            const Vec2 point = Rect::Of(button.object()).ScreenCenter();
            if (point.x > 0 && point.x < ScreenSize().x) driver->Tap(point);
            seen.insert(Status("screen"));
        }
        // Lets every transition begun by the taps run out, since the check that follows holds only
        // for a screen at rest.
        driver->Wait(7);
        SCOPED_TRACE(round);
        ExpectAlive();
    }
    // Makes sure the taps really reached these screens; a run stuck in one place would otherwise
    // pass every round.
    EXPECT_THAT(
        seen, testing::IsSupersetOf({"play", "settings", "loading", "chapters", "album", "help", "credits"}));
}

}  // namespace
}  // namespace karn
