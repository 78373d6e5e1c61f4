#pragma once

#include <cstdint>

#include "engine/system/service.h"

namespace karn {

/// The loop's two clocks, in seconds. Game time runs at `scale` and stands still in a pause; real time
/// never stops. Both advance only with the frames, so a run can be repeated.
struct Clock {
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr float kLongestFrame = 0.1f;

    float scale = 1;
    float delta = 0;  // this frame's game time
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    uint64_t frame = 0;
};

inline Clock& Time() {
    return Service<Clock>();
}

/// Measures real time.
class Stopwatch {
public:
    /// Goes on from what it shows.
    void Start();
    void Stop();
    /// Starts from zero.
    void Restart();

    bool running() const { return _running; }
    double seconds() const;
    /// Whole milliseconds.
    int milliseconds() const;

private:
    bool _running = false;
    double _startedAt = 0;
    double _before = 0;
};

}  // namespace karn
