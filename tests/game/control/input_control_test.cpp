/*
 * Feeds raw touches to the input control and checks which events it raises, and in what order. A
 * journal listens to every event from before the first touch, and `PressFor` makes one press and
 * returns what was noted. Taking the lines also empties the journal, so each expectation covers
 * only its own press.
 */
#include "game/control/input_control.h"

#include "control_test.h"

namespace karn {
namespace {

using testing::ElementsAre;

class InputControlTest : public EngineTest {
protected:
    // The members below are made before this body runs, so the journal is there to watch with.
    InputControlTest() {
        journal.Watch(InputControl::regionTouchedEvent, "region");
        journal.Watch(InputControl::touchPressedEvent, "press");
        journal.Watch(InputControl::touchMovingEvent, "move");
        journal.Watch(InputControl::singleTouchedEvent, "tap");
        journal.Watch(InputControl::doubleTouchedEvent, "double tap");
        journal.Watch(InputControl::singleTouchHoldEvent, "hold");
        journal.Watch(InputControl::doubleTouchHoldEvent, "double hold");
        journal.Watch(InputControl::touchReleasedEvent, "release");
        journal.Watch(InputControl::doubleTouchReleasedEvent, "double release");
    }

    // The pause of 0.1 seconds after each press is short enough for the next one to count as the
    // second of a pair, so calls in a row are not independent.
    std::vector<std::string> PressFor(float seconds, bool cancelled = false) {
        fingers.Down(0, {100, 100});
        RunSeconds(seconds);
        cancelled ? fingers.Cancel(0) : fingers.Up(0);
        RunSeconds(0.1f);
        return journal.Take();
    }

    InputControl& input = NewObject("input").Add<InputControl>();
    Journal& journal = NewObject("journal").Add<Journal>();
    Touches& fingers = Service<Touches>();
};

TEST_F(InputControlTest, AnotherDeviceSwitchesTheOnScreenControlsOff) {
    InputDevices& devices = Service<InputDevices>();
    PressFor(0.1f);
    EXPECT_EQ(input.inputDevice, InputDevice::Touch);
    EXPECT_TRUE(devices.onScreenControls);
    // The change is noticed on the next frame, not at once.
    devices.active = InputDevice::Other;
    RunFrames(1);
    EXPECT_FALSE(devices.onScreenControls);
}

TEST_F(InputControlTest, TellsTapsFromDoubleTapsAndLongPresses) {
    const auto tap = ElementsAre("region", "press", "tap", "release");
    EXPECT_THAT(PressFor(0.15f), tap);
    // The second tap raises "double tap" in place of "tap", and the double hold along with it.
    EXPECT_THAT(PressFor(0.15f), ElementsAre("region", "press", "double tap", "double hold", "release"));
    EXPECT_THAT(PressFor(0.15f), tap) << "a third tap starts a new pair";
    // At 0.25 seconds a press is too long for a tap, where 0.15 is not.
    EXPECT_THAT(PressFor(0.25f), ElementsAre("region", "press", "release"));
    EXPECT_THAT(PressFor(0.15f), tap) << "the long press ended the pair";

    input.SetEnabled(false);
    EXPECT_THAT(PressFor(0.15f), ElementsAre());
}

TEST_F(InputControlTest, ATouchTheSystemTakesAwayEndsButIsNeverATap) {
    const auto tap = ElementsAre("region", "press", "tap", "release");
    // Each cancelled touch still ends with "release", so whoever follows the finger is not left
    // waiting; only the tap is missing.
    EXPECT_THAT(PressFor(0.15f, true), ElementsAre("region", "press", "release"));
    EXPECT_THAT(PressFor(0.15f), tap) << "nor the first of a pair";
    EXPECT_THAT(PressFor(0.15f, true), ElementsAre("region", "press", "release")) << "nor the second";
    EXPECT_THAT(PressFor(0.15f), tap) << "and it ends the pair";
}

TEST_F(InputControlTest, OnlyTheFirstOfTwoFingersRaisesEvents) {
    fingers.Down(0, {100, 100});
    fingers.Down(1, {300, 100});
    RunSeconds(0.3f);
    fingers.Move(1, {310, 100});
    RunFrames(1);
    // Two fingers landing together raise a press without a region, and the second one's move
    // raises nothing.
    EXPECT_THAT(journal.Take(), ElementsAre("press"));
    EXPECT_EQ(input.deltaPosition(), (Vec2{10, 0})) << "the resting finger does not count";
    // The point lies midway between the fingers: (100 + 310) / 2 = 205.
    EXPECT_EQ(input.touchPoint(), (Vec2{205, 100}));

    fingers.Move(0, {110, 100});
    RunFrames(1);
    // Lifting the first finger ends both the single and the double touch, although the second is
    // still down.
    fingers.Up(0);
    RunFrames(1);
    EXPECT_THAT(journal.Take(), ElementsAre("move", "double hold", "release", "double release"));
}

}  // namespace
}  // namespace karn
