#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/system/service.h"

namespace karn {

/// A touch that the system takes away is `Ended` too, so whatever it began is finished properly; its
/// `cancelled` tells that it was no deliberate release.
enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger as one frame sees it, in screen pixels.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;      // since the last frame
    float deltaTime = 0;     // real seconds since the last frame
    bool cancelled = false;  // `Ended` because the system took it away: it must click or tap nothing
};

/// Turns finger events, which the platform reports at any time, into one list of touches for each frame.
/// A touch is `Began` for one frame and `Ended` for a later one, however quick the tap. Once it has left
/// its starting point it is `Moved` on every frame, so that a resting thumb keeps steering.
class Touches {
public:
    /// This frame's touches, the oldest first.
    const std::vector<Touch>& list() const { return _list; }

    // ---- For the platform. Events of a finger that is not down are ignored.

    void Down(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Up(int id);
    /// The system took the finger away: it ends like any other, marked `cancelled`.
    void Cancel(int id);
    void CancelAll();

    // ---- For the engine

    void BeginFrame();

private:
    struct Finger {
        int id = 0;
        Vec2 shown;   // where the last frame saw it
        Vec2 latest;  // where the platform last saw it
        bool followsRelease = false;
        bool begun = false;
        bool strayed = false;
        bool released = false;
        bool cancelled = false;
        bool ended = false;
    };

    Finger* Held(int id);

    std::vector<Finger> _fingers;
    std::vector<Touch> _list;
};

inline const std::vector<Touch>& CurrentTouches() {
    return Service<Touches>().list();
}

enum class InputDevice { None, Touch, Other };

/// What the player last used, and whether the platform may show touch controls of its own.
struct InputDevices {
    InputDevice active = InputDevice::None;
    bool onScreenControls = true;
};

}  // namespace karn
