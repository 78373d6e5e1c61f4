/*
 * Plays tweens from one list kept in order of number. Starting a tween appends a track; Update
 * advances the tracks that are not steps, a sequence hands its time on to its steps, and Show
 * turns the position in a loop into progress for the motion. Callbacks may start, kill or complete
 * tweens in the middle of this, so ending a track only marks it, and Update frees the marked ones
 * after its loop.
 */
#include "engine/tween/tweener.h"

#include <utility>

#include "engine/system/clock.h"
#include "engine/system/log.h"

namespace karn {
namespace {

constexpr double kRounding = 1e-5;  // sixty sixtieths are a second

// An odd Yoyo loop runs backwards, so two such loops finish at loop 1, time 1, which mirrors to 0,
// the start. A curve is stretched so that its last key falls at the loop's end. With 0.5 from the
// ease in loop 2, Incremental gives 2.5.
float Progress(const Tweener::Track& track, int loop, float time) {
    if (track.loopType == LoopType::Yoyo && loop % 2 == 1) time = 1 - time;
    const bool curved = track.curve && !track.curve->keys.empty();
    const float eased =
        curved ? track.curve->Evaluate(time * track.curve->keys.back().time) : Eased(track.ease, time);
    return track.loopType == LoopType::Incremental ? static_cast<float>(loop) + eased : eased;
}

}  // namespace

Tween StartTween(Ref<Entity> target, std::unique_ptr<Motion> motion, float seconds) {
    return Service<Tweener>().Start(target, std::move(motion), seconds);
}

// The new track does not count as running until the caller gives it a target or a completion
// through `_tracks.back()`.
Tween Tweener::Add(float seconds) {
    Tween tween;
    Track& track = *_tracks.emplace_back(std::make_unique<Track>());
    track.number = tween._number = ++_lastNumber;
    track.seconds = std::max(0.0f, seconds);
    return tween;
}

Tween Tweener::Start(Ref<Entity> target, std::unique_ptr<Motion> motion, float seconds) {
    if (!target) {
        LogWarning("a tween was started without a target");
        return {};
    }
    const Tween tween = Add(seconds);
    _tracks.back()->target = target;
    _tracks.back()->motion = std::move(motion);
    return tween;
}

Tween Tweener::StartCall(Action action, float seconds) {
    const Tween tween = Add(seconds);
    _tracks.back()->isCall = true;
    _tracks.back()->onComplete = std::move(action);
    return tween;
}

Tweener::Track* Tweener::Find(Tween tween) const {
    // The binary search needs rising numbers: Add appends them so, and erasing keeps the order.
    const auto found = std::partition_point(
        _tracks.begin(), _tracks.end(), [tween](const auto& track) { return track->number < tween._number; });
    return found != _tracks.end() && (*found)->number == tween._number && (*found)->running() ? found->get()
                                                                                              : nullptr;
}

void Tweener::Kill(Track& track) {
    track.ended = true;
    // `begun` is set only where there is a motion, and clearing it keeps a second Kill from
    // calling End again.
    if (std::exchange(track.begun, false) && track.target) track.motion->End();
    for (const Tween step : std::exchange(track.steps, {})) step.Kill();
}

void Tweener::Complete(Track& track) {
    if (track.loops < 0) return;
    // Works on a copy, since a completed step's callbacks may change the list or end this track.
    for (const Tween step : std::vector(track.steps)) step.Complete();
    if (track.running()) Finish(track);
}

void Tweener::Update() {
    const Clock& clock = Time();
    bool anyEnded = false;
    // With the count taken first, tweens that callbacks start wait for the next frame. The list
    // may grow meanwhile, but it holds pointers, so `track` stays valid.
    for (size_t i = 0, count = _tracks.size(); i < count; ++i) {
        Track& track = *_tracks[i];
        if (track.running() && !track.isStep) Advance(track, track.realTime ? clock.realDelta : clock.delta);
        if (track.running()) continue;
        Kill(track);
        anyEnded = true;
    }
    if (anyEnded) std::erase_if(_tracks, [](const auto& track) { return track->ended; });
}

double Tweener::Advance(Track& track, double seconds) {
    if (track.paused || (seconds == 0 && track.begun)) return 0;
    track.elapsed += seconds;
    const double played = std::max(0.0, track.elapsed - track.delay);
    if (track.elapsed + kRounding < track.delay) return 0;
    // Steps get only the part of the frame after the delay: with a delay of 1, going from 0.9 to
    // 1.2 passes on 0.2.
    if (track.isSequence) return AdvanceSteps(track, std::min(seconds, played));

    const double whole = static_cast<double>(track.seconds) * track.loops;
    if (track.loops > 0 && played + kRounding >= whole) {
        Finish(track);
        return std::max(0.0, played - whole);
    }
    if (track.seconds == 0) {
        Show(track, 0, 1);
    } else {
        const double loops = played / track.seconds;
        const double done = std::floor(loops);
        // At 0.5 seconds a loop, 1.3 played is 2.6 loops: loop 2 at 0.6. The cap keeps the
        // conversion to int in range.
        Show(track, static_cast<int>(std::min<double>(done, INT32_MAX)), static_cast<float>(loops - done));
    }
    return 0;
}

double Tweener::AdvanceSteps(Track& sequence, double seconds) {
    // Steps that these steps' callbacks append wait for the next frame, so that a frame always ends.
    for (size_t left = sequence.steps.size(); left > 0; --left) {
        if (Track* step = Find(sequence.steps.front())) {
            // What one step leaves over plays the next in the same frame. A paused step leaves
            // nothing and holds up the sequence.
            seconds = Advance(*step, seconds);
            if (step->running()) break;
        }
        // A callback may have killed the sequence, which empties `steps` and leaves nothing to
        // erase.
        if (!sequence.running()) return 0;
        sequence.steps.erase(sequence.steps.begin());
    }
    if (!sequence.running()) return 0;
    if (sequence.steps.empty()) {
        Finish(sequence);
        return seconds;
    }
    Show(sequence, 0, 0);
    return 0;
}

void Tweener::Show(Track& track, int loop, float time) {
    if (track.motion) {
        try {
            if (!std::exchange(track.begun, true)) track.motion->Begin();
            track.motion->Apply(Progress(track, loop, time));
        } catch (const std::exception& fault) {
            if (track.target) LogFault(*track.target, fault.what());
            // Finish calls this after Show, so a failed tween must lose it here.
            track.onComplete = {};
            return Kill(track);
        }
    }
    track.onUpdate();
}

void Tweener::Finish(Track& track) {
    // Marked first, so that Find no longer returns this track to callbacks and it cannot finish
    // twice.
    track.ended = true;
    Show(track, track.loops - 1, 1);
    Kill(track);
    track.onComplete();
}

}  // namespace karn
