/*
 * Sends finger events to the touch service between frames and checks the touches each frame then
 * shows. Phases turns a run of frames into a short string, so that a whole sequence can be
 * compared at once.
 */
#include "engine/input/touches.h"

#include "support/engine_test.h"

namespace karn {
namespace {

class TouchesTest : public EngineTest {
protected:
    /// One word for each frame, with one letter for each touch's phase.
    std::string Phases(int frames) {
        std::string words;
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            if (i > 0) words += ' ';
            // The letters must stand in the order of the TouchPhase values, which index them.
            for (const Touch& touch : CurrentTouches()) words += "BMSE"[static_cast<int>(touch.phase)];
            if (CurrentTouches().empty()) words += '-';
        }
        return words;
    }

    Touches& touches = Service<Touches>();
};

TEST_F(TouchesTest, TapsBetweenTwoFramesComeOutOneAfterTheOther) {
    // Each tap needs one frame to begin and one to end, so three taps given at once take six
    // frames.
    for (const int id : {0, 0, 7}) {
        touches.Down(id, {10, 10});
        touches.Up(id);
    }
    EXPECT_EQ(Phases(7), "B E B E B E -");
}

TEST_F(TouchesTest, AFingerThatLeftItsStartKeepsMovingWhileItRests) {
    touches.Down(0, {100, 100});
    EXPECT_EQ(Phases(2), "B S");

    // Moves between two frames add up to one: from {100, 100} to {130, 90} is {30, -10}.
    touches.Move(0, {110, 100});
    touches.Move(0, {130, 90});
    EXPECT_EQ(Phases(1), "M");
    EXPECT_EQ(CurrentTouches()[0].deltaPosition, (Vec2{30, -10}));

    // The resting finger still counts as moved, with no distance covered.
    RunFrames(1, 0.04f);
    EXPECT_EQ(CurrentTouches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(CurrentTouches()[0].deltaPosition, Vec2{});
    EXPECT_FLOAT_EQ(CurrentTouches()[0].deltaTime, 0.04f);
}

TEST_F(TouchesTest, FingersKeepTheirOrderAndEndWhenTakenAway) {
    touches.Down(5, {1, 1});
    touches.Down(2, {2, 2});
    EXPECT_EQ(Phases(1), "BB");
    touches.Up(5);
    // Finger 9 never went down, so its move must not create a touch.
    touches.Move(9, {3, 3});
    EXPECT_EQ(Phases(2), "ES S");
    touches.CancelAll();
    EXPECT_EQ(Phases(2), "E -");
}

}  // namespace
}  // namespace karn
