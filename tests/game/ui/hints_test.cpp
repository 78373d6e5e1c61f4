/*
 * Plays tutorial hints on the walkway level, asking the manager for them directly or through a
 * trigger, and ending them by time, touches, turns or a pause. The tests share one way in, which
 * requests a hint and waits for it to settle, and one way of reading the outcome, which finds the
 * single page that plays. The last test does without the manager and drives a page of its own.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/input/touches.h"
#include "game/ui/hints/tutorial_manager.h"
#include "game/ui/hints/tutorial_page_kinds.h"
#include "ui_test.h"

namespace karn {
namespace {

using Gesture = TutorialStartType;
using End = TutorialEndType;

class Hints : public UiTest {
protected:
    static TutorialManager& Manager() { return TutorialManager::Instance(); }

    // The wait of 0.7 s counts towards a timed hint, so tests that measure time have to add it in.
    // The default of 100 s outlasts every test here, so such a hint ends for some other reason
    // than its time.
    void Request(Gesture type, End end = End::WaitForSeconds, float seconds = 100) {
        Manager().PlayTutorial({type, end, seconds});
        driver->Wait(0.7f);
    }

    /// The hint that plays, after checking that the backdrop is dim exactly then.
    static Gesture Playing() {
        Gesture playing = Gesture::None;
        for (const Ref<TutorialPage>& page : Manager()._pages) {
            if (!page->IsPlaying()) continue;
            // Fails when a second page is found playing, so a hint that was not put away shows up
            // even if the newest one plays as well.
            EXPECT_EQ(playing, Gesture::None);
            playing = page->type;
        }
        EXPECT_EQ(Manager().bg->color.a, playing == Gesture::None ? 0 : 0.5f);
        return playing;
    }
};

TEST_F(Hints, EachTakesThePlaceOfTheLastWhicheverComesFirstInTheList) {
    PlayWalkway();
    for (const Gesture type : {Gesture::WalkRight, Gesture::RotateLeft, Gesture::RotateRight,
                               Gesture::WalkDown, Gesture::WalkRight}) {
        Request(type);
        EXPECT_EQ(Playing(), type);
    }
    Drive("press Pause \n press PlayButton \n wait 1");
    EXPECT_EQ(Playing(), Gesture::None);
}

TEST_F(Hints, ATimedOneEndsOnTimeThoughAskedForAgain) {
    PlayWalkway();
    Request(Gesture::WalkDown, End::WaitForSeconds, 2);
    // The first request runs for 2 s and this one asks for 100. After both waits 1.4 s have gone
    // and the hint still plays; 1.2 s later, at 2.6 s, it must be over, which it would not be had
    // the second request replaced the time.
    Request(Gesture::WalkDown);
    EXPECT_EQ(Playing(), Gesture::WalkDown);
    driver->Wait(1.2f);
    EXPECT_EQ(Playing(), Gesture::None);
}

TEST_F(Hints, AHoldCountsFromTheNextTouchAndEndsTheHintWhileTheFingerIsStillDown) {
    PlayWalkway();
    // This finger is down before the hint is asked for, so holding it for a further second, far
    // beyond the 0.2 s needed, must not count, and neither must lifting it.
    Drive("down 0 900 500 \n wait 0.1");
    Request(Gesture::WalkDown, End::TouchHoldForSeconds, 0.2f);
    Drive("move 0 900 560 \n wait 1 \n up 0 \n wait 1");
    EXPECT_EQ(Playing(), Gesture::WalkDown);

    Drive("down 0 900 500 \n move 0 900 560 \n wait 1");
    EXPECT_EQ(Playing(), Gesture::None);
}

TEST_F(Hints, FingersThatTheSystemTakesAwayEndNone) {
    const struct {
        Gesture type;
        End end;
        const char* down;
        const char* up;
    } rules[]{{Gesture::WalkDown, End::TouchHoldForSeconds, "down 0 900 500", "up 0"},
              {Gesture::RotateRight, End::DoubleTouchHoldForSeconds, "down 0 900 500 \n down 1 600 500",
               "up 0 \n wait 0.1 \n up 1"}};
    PlayWalkway();
    for (const auto& rule : rules) {
        Request(rule.type, rule.end, 5);
        Drive(Format("{} \n wait 0.1", rule.down));
        Service<Touches>().CancelAll();
        driver->Wait(1);
        EXPECT_EQ(Playing(), rule.type) << rule.down;
        // The same fingers now go down and are lifted after about 0.1 s, long before the 5 s are
        // up. That ends the hint, so what kept it alive before was the cancelling and not the
        // short hold.
        Drive(Format("{} \n wait 0.1 \n {} \n wait 1", rule.down, rule.up));
        EXPECT_EQ(Playing(), Gesture::None) << rule.down;
    }
}

TEST_F(Hints, ATurnEndsATurnHintWhichThenNoLongerStarts) {
    PlayWalkway();
    Request(Gesture::RotateLeft, End::DoubleTouchHoldForSeconds, 5);
    Drive("tap \n wait 1");
    EXPECT_EQ(Playing(), Gesture::RotateLeft);
    Drive("turn left \n turn right \n wait 1");
    EXPECT_EQ(Playing(), Gesture::None);
    // This request would last 100 s, so an absent hint means it was refused, not that it ran out.
    Request(Gesture::RotateLeft);
    EXPECT_EQ(Playing(), Gesture::None);
}

TEST_F(Hints, ATriggerForOneUseAsksOnceGoingInAndOnceGoingOut) {
    PlayWalkway(
        R"("tutorialTriggers": [{"template": "triggers/tutorial", "position": [4, 0, 0], "useOnce": true,
        "enterTtutorial": {"type": "RotateRight", "endSeconds": 100},
        "exitTtutorial": {"type": "RotateLeft", "endSeconds": 100}}])");
    Drive("walk 4 0 \n wait 1");
    EXPECT_EQ(Playing(), Gesture::RotateRight);
    Drive("walk 8 0 \n wait 1");
    EXPECT_EQ(Playing(), Gesture::RotateLeft);
    // Clears the hint from going out, so that anything playing after the walk back through the
    // volume could only come from the trigger firing again.
    Manager().ExitAll();
    Drive("walk 0 0 \n wait 1");
    EXPECT_EQ(Playing(), Gesture::None);
}

TEST_F(Hints, ACuedHandThatIsInterruptedGoesBackToWhereItBegan) {
    PlayWalkway();
    Object& page =
        Make(R"({"CanvasGroup": {}, "TutorialCustomPage": {"canvasGroup": ".", "_images": ["hand"]},
                            "children": [{"name": "hand", "Rect": {"position": [30, 0]}, "Image": {}}]})");
    const Rect& hand = Rect::Of(page.Child(0));
    page.Get<TutorialPage>()->PlayPage();
    EXPECT_TRUE(page.Send({"OnWalkDown"}));
    driver->Wait(1.8f + 0.6f + 1);  // well into the second showing
    EXPECT_LT(hand.anchoredPosition().y, -100);

    page.Get<TutorialPage>()->ExitPage();
    driver->Wait(3);
    // The x of 30 matters: a hand put back to zero rather than to its own starting place would
    // fail here.
    EXPECT_THAT(ToVec3(hand.anchoredPosition()), IsAt({30, 0, 0}));
    EXPECT_EQ(page.Get<CanvasGroup>()->alpha, 0);
}

}  // namespace
}  // namespace karn
