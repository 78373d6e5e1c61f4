/*
 * Feeds finger movements into the touch service and checks what a button and the scroll area
 * around it make of them. Drag presses and moves, Lift releases, and a listener on the button
 * counts the clicks. The button lies inside the scroll area, so the same finger may end up tapping
 * or scrolling depending on how far it moves. Since Drag leaves the finger down, a test can look
 * at the state in between, and must lift or cancel before the next press.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_area.h"
#include "engine/input/touches.h"
#include "support/engine_test.h"

namespace karn {
namespace {

// The middle of a 1920 by 1080 screen, where the button lies: the row's centre is at x = 1920 and
// the button is 960 to the left of it.
constexpr Vec2 kCenter{960, 540};

/// A button in the middle of the first of two pages, under a label and a blocker that is off.
class PointerTest : public EngineTest {
protected:
    PointerTest() {
        button.listeners.emplace_back(&button, [this] { ++clicks; });
    }

    // Spends one frame on each point, the first included, so the press is seen before any
    // movement. The path must not be empty.
    void Drag(std::initializer_list<Vec2> path) {
        touches.Down(0, *path.begin());
        for (const Vec2 point : path) {
            touches.Move(0, point);
            RunFrames(1);
        }
    }

    void Lift() {
        touches.Up(0);
        RunFrames(1);
    }

    Object& canvas = Make(R"({"Canvas": {}, "children": [
        {"name": "view", "Rect": {"stretch": true}, "ScrollArea": {"content": "row"}, "children": [
            {"name": "row", "Rect": {"anchor": [0, 0.5], "size": [3840, 1080], "position": [1920, 0]}, "children": [
                {"name": "button", "Rect": {"position": [-960, 0], "size": [200, 100]}, "Button": {}}]}]},
        {"name": "label", "Rect": {"stretch": true}, "Image": {}},
        {"name": "blocker", "active": false, "Rect": {"stretch": true},
         "Image": {"color": "#00000000", "catchesTouches": true}}]})");
    Button& button = *canvas.FindChild("view/row/button")->Get<Button>();
    ScrollArea& area = *canvas.Child(0).Get<ScrollArea>();
    Touches& touches = Service<Touches>();
    int clicks = 0;
};

TEST_F(PointerTest, AButtonIsSelectedWhileHeldAndClicksOnRelease) {
    Drag({kCenter, kCenter + Vec2{5, 5}});
    EXPECT_EQ(SelectedElement().get(), &button.object());
    EXPECT_EQ(clicks, 0);
    Lift();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(SelectedElement());
    // The selection outlasts the click by one frame.
    RunFrames(1);
    EXPECT_FALSE(SelectedElement());
}

TEST_F(PointerTest, SlidingOffOrOnOrBeingCancelledDoesNotClick) {
    // With scrolling off, a missing click can come just from the finger leaving the button, not
    // from the area taking over the drag.
    area.Switch(false);
    Drag({kCenter, {100, 100}});
    Lift();
    Drag({{100, 100}, kCenter});
    EXPECT_FALSE(SelectedElement());
    Lift();
    Drag({kCenter});
    touches.Cancel(0);
    RunFrames(2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, ABlockedLockedOrShrunkenButtonCannotBeTapped) {
    // Each entry puts its hindrance on or takes it off again, so that the next one is tested
    // alone.
    const std::function<void(bool)> hindrances[]{
        // The blocker is fully transparent and still stops the tap because it catches touches. The
        // label above the button does not.
        [&](bool on) { canvas.FindChild("blocker")->SetActive(on); },
        [&](bool on) { button.interactable = !on; },
        [&](bool on) { button.Switch(!on); },
        [&](bool on) { button.object().SetLocalScale(on ? kZero : kOne); },
    };
    for (const auto& hinder : hindrances) {
        hinder(true);
        EXPECT_FALSE(IsTappable(button));
        Drag({kCenter});
        Lift();
        hinder(false);
        EXPECT_TRUE(IsTappable(button));
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, ADragFromAButtonScrollsInsteadOfClicking) {
    // The first 30 pixels turn the press into a drag without moving the content. The next 300 move
    // it from 1920 to 1620, where it stays after the release.
    Drag({kCenter, kCenter - Vec2{30, 0}, kCenter - Vec2{330, 0}});
    Lift();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(area.content->anchoredPosition().x, 1620);
    EXPECT_EQ(clicks, 0);

    area.horizontal = false;
    Drag({kCenter, {900, 540}, {100, 540}});
    EXPECT_FLOAT_EQ(area.content->anchoredPosition().x, 1620);
}

TEST_F(PointerTest, ContentPulledPastItsEndResistsAndSpringsBack) {
    // At 1920 the row's left edge is already at the view's left edge. A further pull of 400 pixels
    // may therefore move it by less than 200.
    Drag({{100, 100}, {130, 100}, {530, 100}});
    EXPECT_THAT(area.content->anchoredPosition().x - 1920, testing::AllOf(testing::Gt(50), testing::Lt(200)));
    Lift();
    RunSeconds(1);
    EXPECT_NEAR(area.content->anchoredPosition().x, 1920, 0.01f);
}

TEST_F(PointerTest, AClickSendsTheAuthoredMessageAndSurvivesRewiring) {
    struct Bell : Component {
        // The result tells the sender whether the message was understood. A false one leads to the
        // reported problem below.
        bool Receive(const Message& message) override { return rung = message.name == "Ring"; }
        bool rung = false;
    };
    const Bell& bell = canvas.Add<Bell>();
    button.sendTo = canvas;
    button.message = "Ring";
    // This listener runs first and empties the list while the click is still going through it. The
    // counting listener must nevertheless be called once.
    button.listeners.insert(button.listeners.begin(), Action{&button, [this] { button.listeners.clear(); }});
    button.Click();
    EXPECT_TRUE(bell.rung);
    EXPECT_EQ(clicks, 1);

    button.message = "Rign";
    button.Click();
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("Rign")));
}

}  // namespace
}  // namespace karn
