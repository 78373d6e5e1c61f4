/*
 * Checks what is laid over the game: the chapter card, the eye shown while loading, the blink
 * after a refused turn and the debug display. The tests call the interface directly or play the
 * walkway level, then read colours, pictures and active flags once the animations have had time to
 * run.
 */
#include "engine/canvas/text.h"
#include "engine/graphics/picture.h"
#include "game/core/level/level_loader.h"
#include "game/core/progress/progress_manager.h"
#include "game/ui/debug/debug_display.h"
#include "game/ui/overlays/loading_animation.h"
#include "ui_test.h"

namespace karn {
namespace {

using Overlays = UiTest;

TEST_F(Overlays, TheChapterCardIsLightOrDarkAndKeepsItsIconForAnUnknownChapter) {
    Boot();
    const auto image = [](std::string_view name) {
        return Below(*Ui().chapterTitleScreen, name).Get<Image>();
    };
    Ui().LoadChapterTitleScreen(5, true);
    Drive("wait 2 \n expect screen title");
    EXPECT_EQ(image("icon")->picture->name(), "worldb");
    EXPECT_EQ(image("bg")->color, kWhite);
    EXPECT_LT(image("icon")->color.r, 0.1f);
    EXPECT_NEAR(image("image")->color.a, 0.2f, 1e-4f);

    // No chapter 99 exists, so the icon set by the call for chapter 5 has to stay, while the
    // colours still follow the dark setting.
    Ui().LoadChapterTitleScreen(99, false);
    EXPECT_EQ(image("icon")->picture->name(), "worldb");
    EXPECT_LT(image("bg")->color.r, 0.1f);
    EXPECT_GT(image("icon")->color.r, 0.9f);
}

TEST_F(Overlays, TheEyeLoadsItsLevelOnlyIfItGetsToBlendIn) {
    Boot();
    LoadingAnimation& eye = *LevelLoader::Instance().loadingScreen;
    eye.SetEnabled(true, true, "level_01_01");
    driver->Wait(0.1f);
    // Switched off after 0.1 s, the eye is still active because it has to blend out first. The 3 s
    // that follow show that the level named in the first call is not loaded late.
    eye.SetEnabled(false, true, "");
    EXPECT_TRUE(eye.target->activeByItself());
    Drive("wait 3 \n expect level none");
    EXPECT_FALSE(eye.target->activeByItself());

    eye.SetEnabled(true, true, "level_01_01");
    Drive("until level level_01_01 3");
}

TEST_F(Overlays, TheScreenBlinksOnlyWhenATurnBouncesBack) {
    PlayWalkway();  // it may not be seen from the right
    const Image& blink = *InUi("blink").Get<Image>();
    const auto blinksAfter = [&](std::string_view side) {
        Drive(Format("hold turn {} 80", side));
        driver->Up(0);
        driver->Up(1);
        // The blink is short, so it is watched for from the moment both fingers are up. The wait
        // after it lets the view come to rest before the other side is tried.
        const bool blinked = driver->WaitFor([&] { return blink.switchedOn() && blink.color.a > 0.6f; }, 1);
        driver->Wait(2);
        EXPECT_FALSE(blink.switchedOn());
        return blinked;
    };
    EXPECT_TRUE(blinksAfter("right"));
    EXPECT_FALSE(blinksAfter("left"));
}

TEST_F(Overlays, TheDebugDisplayKeepsUpWhileHiddenAndUnlocksEveryLevel) {
    PlayWalkway(R"("subName": "walkway")");
    const DebugDisplay& debug = DebugDisplay::Instance();
    EXPECT_FALSE(debug.root->activeByItself());
    // The root is inactive at this point, so the texts must be kept current by something that does
    // not depend on it being shown.
    EXPECT_EQ(debug.levelInfo->text, "Chapter 2 : Level: walkway");
    for (const char* key : {"a", "b"}) ProgressManager::Instance().SaveBonusCollectable("test_level", key);
    EXPECT_EQ(debug.collectableInfo->text, "Collectables [test_level]: a, b");

    const Button& last = *InUi("level_06_02").Get<Button>();
    EXPECT_FALSE(last.switchedOn());
    debug.root->SetActive(true);
    Drive("press Unlock");
    EXPECT_TRUE(last.switchedOn());
}

}  // namespace
}  // namespace karn
