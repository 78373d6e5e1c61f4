// What lies behind tween.h: for the frame loop, and for whoever adds a kind of tween.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/scalar.h"
#include "engine/tween/tween.h"

namespace karn {

/// What a tween changes. Its functions are called only while the tween's target lives.
class Motion {
public:
    virtual ~Motion() = default;

    /// When the tween first plays: the time to read the start value.
    virtual void Begin() = 0;
    /// 0 is the start and 1 the end. Eases overshoot, and each incremental loop adds 1.
    virtual void Apply(float progress) = 0;
    /// When a tween that has begun completes or is killed.
    virtual void End() {}
};

/// Blends from what `get` first reads to `end`, and arrives there exactly.
template <class T, class Get, class Set>
class ValueMotion final : public Motion {
public:
    ValueMotion(Get get, Set set, T end) : _get(std::move(get)), _set(std::move(set)), _end(end) {}

    void Begin() override { _start = _get(); }
    void Apply(float progress) override { _set(progress == 1 ? _end : Lerp(_start, _end, progress)); }

private:
    Get _get;
    Set _set;
    T _start{};
    T _end;
};

/// Keeps the tweens and plays them, oldest first.
class Tweener {
public:
    struct Track {
        uint64_t number = 0;
        Ref<Entity> target;
        std::unique_ptr<Motion> motion;  // none for a wait or a sequence
        double elapsed = 0;              // including the delay
        float delay = 0;
        float seconds = 0;  // of one loop
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::OutQuad;
        bool realTime = false;
        bool paused = false;
        bool begun = false;
        bool ended = false;
        bool isCall = false;  // lives as long as its completion's owner, in place of a target
        bool isSequence = false;
        bool isStep = false;  // played by its sequence
        std::unique_ptr<Curve> curve;
        Action onUpdate;
        Action onComplete;
        std::string id;
        std::vector<Tween> steps;

        bool running() const { return !ended && (isCall ? bool(onComplete) : bool(target)); }
    };

    /// None, with a warning, when the target is already gone.
    Tween Start(Ref<Entity> target, std::unique_ptr<Motion> motion, float seconds);
    Tween StartCall(Action action, float seconds);

    /// None unless it is running.
    Track* Find(Tween tween) const;
    void Kill(Track& track);
    void Complete(Track& track);

    /// Calls `visit` on each running tween, but not on those that the visits start.
    template <class Visitor>
    void ForEach(Visitor visit) {
        for (size_t i = 0, count = _tracks.size(); i < count; ++i) {
            if (_tracks[i]->running()) visit(*_tracks[i]);
        }
    }

    void Update();

private:
    Tween Add(float seconds);
    /// Returns the time that is left over after the tween's end.
    double Advance(Track& track, double seconds);
    double AdvanceSteps(Track& sequence, double seconds);
    void Show(Track& track, int loop, float time);
    void Finish(Track& track);

    // In rising number. Ended ones are freed only after an update, when no callback is running.
    std::vector<std::unique_ptr<Track>> _tracks;
    uint64_t _lastNumber = 0;
};

Tween StartTween(Ref<Entity> target, std::unique_ptr<Motion> motion, float seconds);

template <class T, class Get, class Set>
Tween StartValueTween(Ref<Entity> target, Get get, Set set, T end, float seconds) {
    return StartTween(target, std::make_unique<ValueMotion<T, Get, Set>>(std::move(get), std::move(set), end),
                      seconds);
}

}  // namespace karn
