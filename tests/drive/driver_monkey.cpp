/*
 * Acts at random until the time is up, lifting all fingers after each act and then checking that
 * she has ground under her. The choices come from `_whims`, so their sequence follows from the
 * seed.
 */
#include "drive/driver.h"
#include "engine/canvas/button.h"
#include "engine/system/clock.h"

namespace karn {
namespace {

/// She is rightly on nothing for a moment: as an entrance lowers her, or while the floors are off.
constexpr float kLongestOnNothing = 5;  // seconds

}  // namespace

void Driver::Monkey(float seconds) {
    // Without control she counts as safe, since a scene or an entrance may be carrying her.
    const auto standsSafely = [] { return !PlayerHasControl() || GroundUnderHer(); };
    // The time is checked only between acts, so the last one may run past the end.
    for (const double end = Time().realNow + seconds; Time().realNow < end;) {
        // In a level it mostly plays; in the menus it mostly presses buttons.
        const std::vector<Ref<Button>> buttons = TappableButtons();
        const int pressingPercent = CurrentScreen() == "play" ? 3 : 75;
        if (!buttons.empty() && _whims.Int(0, 100) < pressingPercent) {
            Tap(*buttons[_whims.Int(0, static_cast<int>(buttons.size()))]);
        } else {
            PlayAtRandom();
        }
        LiftAll();
        if (!WaitFor(standsSafely, kLongestOnNothing)) throw DriveFailure("she is left at " + Whereabouts());
    }
}

void Driver::PlayAtRandom() {
    const int whim = _whims.Int(0, 100);
    // Of 100 draws, about 50 drag one finger, 20 turn, 10 tap, 10 fumble and 10 wait.
    if (whim < 50) {
        Down(0, RandomPoint());
        // One to three legs, as `Int` leaves out its upper bound.
        for (int legs = _whims.Int(1, 4); legs > 0; --legs) {
            Frame();
            Move(0, RandomPoint());
            Wait(_whims.Float(0.1f, 1.5f));
        }
    } else if (whim < 70) {
        const Side side = _whims.Int(0, 2) == 0 ? Side::Left : Side::Right;
        const float degrees = _whims.Float(0, 140);
        DragTwoFingers(side, degrees, _whims.Float(0.05f, 1));
    } else if (whim < 80) {
        Tap(RandomPoint());
    } else if (whim < 90) {
        FumbleAtRandom();
    } else {
        Wait(_whims.Float(0, 2));
    }
}

void Driver::FumbleAtRandom() {
    for (int events = _whims.Int(3, 20); events > 0; --events) {
        const int finger = _whims.Int(0, 4);
        // A finger goes down only when it is up; once down, it is lifted one time in three and
        // otherwise moved.
        if (!_fingersDown.contains(finger)) {
            Down(finger, RandomPoint());
        } else if (_whims.Int(0, 3) == 0) {
            Up(finger);
        } else {
            Move(finger, RandomPoint());
        }
        // May be no frames at all, so several events can reach the game in the same one.
        for (int frames = _whims.Int(0, 6); frames > 0; --frames) Frame();
    }
}

Vec2 Driver::RandomPoint() {
    return ScreenSize() * Vec2{_whims.Float(0, 1), _whims.Float(0, 1)};
}

}  // namespace karn
