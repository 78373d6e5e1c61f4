#pragma once

#include <vector>

#include "engine/input/touches.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/single.h"
#include "engine/system/clock.h"

namespace karn {

/// The game's one touch layer. Once a frame it turns the phase of the first touch into events; other fingers
/// raise nothing and show only in the queries. Taps and holds are timed in real time.
class InputControl : public Behaviour, public Single<InputControl> {
public:
    enum class TouchRegion : uint8_t { None, Left, Right };

    using TouchEvent = Event<>;
    using GoTouchEvent = Event<Ref<Object>>;
    using TouchHoldEvent = Event<float>;  // seconds
    using RegionTouchEvent = Event<TouchRegion>;

    static inline TouchEvent touchPressedEvent;
    static inline TouchEvent touchMovingEvent;
    static inline TouchEvent touchReleasedEvent;
    static inline TouchEvent doubleTouchReleasedEvent;  // after the release, while two fingers are down
    static inline GoTouchEvent singleTouchedEvent;      // a tap
    static inline TouchEvent doubleTouchedEvent;        // the second tap of a quick pair
    static inline RegionTouchEvent regionTouchedEvent;  // a one-finger press, with its half of the screen
    static inline TouchHoldEvent singleTouchHoldEvent;  // one finger moved: the time since its press
    static inline TouchHoldEvent doubleTouchHoldEvent;  // the same for two; or a double tap, and its gap

    int touchElapse = 200;  // the longest tap, and the longest gap in a double tap, in milliseconds

    InputDevice inputDevice = InputDevice::None;  // the one in use, as of this frame

    void Describe(Fields& fields) override;

    /// Switches the events. The queries always answer.
    void SetEnabled(bool state) { _enabled = state; }

    const std::vector<Touch>& touches() const;
    int touchCount() const { return static_cast<int>(touches().size()); }
    bool touched() const { return touchCount() > 0; }
    bool doubleTouched() const { return touchCount() >= 2; }
    /// The average place of the fingers.
    Vec2 touchPoint() const;
    /// The average motion of the fingers that moved in this frame.
    Vec2 deltaPosition() const;

    Ref<Object> hitClickable() const { return _hitClickable; }
    /// The interface element under a lone finger.
    Ref<Object> hitUIObject() const;
    /// The half of the screen that a lone finger is in.
    TouchRegion touchRegion() const;
    /// The same, but only in the frame of its press.
    TouchRegion TouchPressed() const;
    /// In the frame of its release: the first touch ended because the system took it away. What a release
    /// finishes, such as a walk or a turn, ends as ever; what a release would ask for, nobody asked.
    bool touchCancelled() const { return touched() && touches()[0].cancelled; }

private:
    void OnCreated() override { RegisterInstance(); }
    void Tick() override;

    void Press();
    void Release();
    void Drag();

    bool _enabled = true;
    Stopwatch singleTouchedTimer;  // since the press
    Stopwatch doubleTouchedTimer;  // from the end of a tap to the next press
    bool checkDouble = false;      // this press may complete a double tap
    Ref<Object> _hitClickable;
};

}  // namespace karn
