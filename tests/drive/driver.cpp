/*
 * Runs the engine frame by frame and turns a script's wishes into touches. The waits here all come
 * down to `Frame`, which times the engine's work and then lets the listener and the viewer take in
 * the result. `_fingersDown` follows the touches sent, so that `LiftAll` knows what to lift, and
 * the timings pile up until `TakeStats` reports and clears them.
 */
#include "drive/driver.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "engine/input/touches.h"
#include "engine/routine/scheduler.h"
#include "engine/tween/tween.h"
#include "game/core/level/level_manager.h"

namespace karn {
namespace {

bool LevelExists() {
    const Ref<LevelManager> levels = LevelManager::InstanceOrNone();
    return levels && levels->curLevelData;
}

// Needs ascending order. The index rounds down: of 200 times, the 99th percentile is element 199 *
// 99 / 100 = 197.
float Percentile(const std::vector<float>& sorted, size_t percent) {
    return sorted.empty() ? 0 : sorted[(sorted.size() - 1) * percent / 100];
}

// Linux gives `ru_maxrss` in kilobytes. It is the peak of the whole process, so unlike the frame
// times it doesn't start afresh with each report.
double PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return std::round(static_cast<double>(usage.ru_maxrss) / 1024);
}

}  // namespace

// Derived from the host's seed, so a run with the same seed has the same whims.
Driver::Driver(Engine& engine) : _engine(engine), _whims(~App().host.seed) {}

void Driver::Frame(float seconds) {
    using Wall = std::chrono::steady_clock;
    const bool hadLevel = LevelExists();
    const Wall::time_point start = Wall::now();
    _engine.Frame(seconds);
    // Taken before the listener and the viewer run, so their work isn't counted as the game's.
    const float ms = std::chrono::duration<float, std::milli>(Wall::now() - start).count();

    _logicMs.push_back(ms);
    // A load leaves one frame without a level, and builds the new one in the next.
    if (!hadLevel && LevelExists()) _levelBuildMsMax = std::max(_levelBuildMsMax, ms);
    if (listener) listener->AfterFrame();
    if (viewer) viewer->AfterFrame();
}

void Driver::Wait(float seconds) {
    // At least one frame, even for zero seconds; 0.3 s at 60 frames a second is 18.
    for (int frames = std::max(RoundToInt(seconds / frameSeconds), 1); frames > 0; --frames) Frame();
}

void Driver::Hide(float seconds) {
    Service<Touches>().CancelAll();
    // Forgotten along with the cancelled touches, or `LiftAll` would later lift fingers that are
    // no longer there.
    _fingersDown.clear();
    _engine.SetPaused(true);
    if (listener) listener->HearHidden(seconds);
    _engine.SetPaused(false);
}

bool Driver::WaitFor(const std::function<bool()>& done, float seconds) {
    const double deadline = Time().realNow + seconds;
    // `done` is asked before the clock, so a condition that already holds costs no frame, and one
    // that comes true in the last frame still counts. It is asked again after each frame and may
    // itself act, as `Press` does.
    while (!done()) {
        if (Time().realNow >= deadline) return false;
        Frame();
    }
    return true;
}

void Driver::Await(std::string_view what, const std::function<bool()>& done, float seconds) {
    if (WaitFor(done, seconds)) return;
    throw DriveFailure(Format("waited {} s for {}, in {}", seconds, what, ReadStatus().Json()));
}

void Driver::Down(int finger, Vec2 point) {
    _fingersDown.insert(finger);
    Service<Touches>().Down(finger, point);
}

void Driver::Move(int finger, Vec2 point) {
    Service<Touches>().Move(finger, point);
}

void Driver::Up(int finger) {
    _fingersDown.erase(finger);
    Service<Touches>().Up(finger);
}

void Driver::Tap(Vec2 point) {
    constexpr int kTappingFinger = 100;  // apart from those that a script holds down
    Down(kTappingFinger, point);
    // The touch needs a frame of its own before it is lifted, as input is seen only by the next
    // frame.
    Frame();
    Up(kTappingFinger);
    Frame();
    Frame();
}

void Driver::LiftAll() {
    while (!_fingersDown.empty()) Up(*_fingersDown.begin());
    while (!CurrentTouches().empty()) Frame();
}

Report Driver::TakeStats() {
    // `Percentile` relies on this. Losing the order of the frames does no harm, as the list is
    // cleared below.
    std::sort(_logicMs.begin(), _logicMs.end());
    Report stats;
    stats.AddNumber("frames", static_cast<double>(_logicMs.size()));
    stats.AddNumber("logicMsMedian", Percentile(_logicMs, 50));
    stats.AddNumber("logicMsP99", Percentile(_logicMs, 99));
    stats.AddNumber("levelBuildMsMax", _levelBuildMsMax);
    stats.AddNumber("objects", static_cast<double>(Service<Scene>().objectCount()));
    stats.AddNumber("tweens", RunningTweenCount());
    stats.AddNumber("routines", static_cast<double>(Service<Scheduler>().count()));
    stats.AddNumber("memoryMbPeak", PeakMemoryMb());
    if (viewer) viewer->TakeStats(stats);
    _logicMs.clear();
    _levelBuildMsMax = 0;
    return stats;
}

}  // namespace karn
