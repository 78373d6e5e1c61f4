/*
 * Adds up finished stretches of the frame clock's real time, plus the open one.
 */
#include "engine/system/clock.h"

namespace karn {

void Stopwatch::Start() {
    if (_running) return;
    _running = true;
    _startedAt = Time().realNow;
}

void Stopwatch::Stop() {
    // Must come before the flag is cleared, or the open stretch would be lost.
    _before = seconds();
    _running = false;
}

void Stopwatch::Restart() {
    *this = {};
    Start();
}

double Stopwatch::seconds() const {
    return _before + (_running ? Time().realNow - _startedAt : 0);
}

int Stopwatch::milliseconds() const {
    constexpr double kRounding = 1e-3;  // twelve sixtieths of a second are 200 ms, not 199
    return static_cast<int>(seconds() * 1000 + kRounding);
}

}  // namespace karn
