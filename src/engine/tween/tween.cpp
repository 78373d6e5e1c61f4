/*
 * Carries out what callers ask of their tweens by changing the tracks that the `Tweener` service
 * keeps. A `Tween` is only a number, looked up again at each call, so a call on one that has ended
 * does nothing. Settings hand the same tween back for chaining. Calls for a target or an id go
 * through the tracks and apply the same small functions as the calls on a single tween.
 */
#include "engine/tween/tween.h"

#include "engine/system/service.h"
#include "engine/tween/tweener.h"

namespace karn {
namespace {

using Track = Tweener::Track;

template <class Change>
Tween IfRunning(Tween tween, Change change) {
    if (Track* track = Service<Tweener>().Find(tween)) change(*track);
    return tween;
}

bool Matches(const Track& track, Ref<Entity> target) {
    // Without the first test, an empty target would match the tweens that have none, such as
    // delayed calls.
    return target && track.target == target;
}
bool Matches(const Track& track, std::string_view id) {
    // Likewise, an empty id must not match the tweens that were given no id.
    return !id.empty() && track.id == id;
}

// The type of the key picks the `Matches` overload, so targets and ids share this loop.
template <class Key, class Change>
void ForMatching(Key key, Change change) {
    Service<Tweener>().ForEach([&](Track& track) {
        if (Matches(track, key)) change(track);
    });
}

template <class Key>
bool AnyMatches(Key key) {
    bool found = false;
    ForMatching(key, [&found](Track&) { found = true; });
    return found;
}

void KillTrack(Track& track) {
    Service<Tweener>().Kill(track);
}
void CompleteTrack(Track& track) {
    Service<Tweener>().Complete(track);
}
void PauseTrack(Track& track) {
    track.paused = true;
}
void PlayTrack(Track& track) {
    track.paused = false;
}

}  // namespace

Tween Tween::Ease(karn::Ease ease) const {
    return IfRunning(*this, [ease](Track& track) {
        track.ease = ease;
        // Drops a curve set earlier, so the ease asked for last is not left beside it.
        track.curve.reset();
    });
}

Tween Tween::Ease(const Curve& curve) const {
    // The track gets its own copy, so the caller's curve need not outlive this call.
    return IfRunning(*this, [&](Track& track) { track.curve = std::make_unique<Curve>(curve); });
}

Tween Tween::Delay(float seconds) const {
    // A negative delay counts as none.
    return IfRunning(*this, [seconds](Track& track) { track.delay = std::max(0.0f, seconds); });
}

Tween Tween::Id(std::string_view id) const {
    return IfRunning(*this, [id](Track& track) { track.id = id; });
}

Tween Tween::Loops(int count, LoopType type) const {
    return IfRunning(*this, [=](Track& track) {
        // Zero would mean no play at all and becomes one; negative counts are stored as they come.
        track.loops = count == 0 ? 1 : count;
        track.loopType = type;
    });
}

Tween Tween::RealTime(bool real) const {
    return IfRunning(*this, [real](Track& track) { track.realTime = real; });
}

Tween Tween::OnComplete(Action action) const {
    // Captured by reference, as the change runs before this call returns. The action is moved only
    // if the tween is still running.
    return IfRunning(*this, [&](Track& track) { track.onComplete = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
    return IfRunning(*this, [&](Track& track) { track.onUpdate = std::move(action); });
}

bool Tween::IsRunning() const {
    return Service<Tweener>().Find(*this) != nullptr;
}
void Tween::Kill() const {
    IfRunning(*this, KillTrack);
}
void Tween::Complete() const {
    IfRunning(*this, CompleteTrack);
}
void Tween::Pause() const {
    IfRunning(*this, PauseTrack);
}
void Tween::Play() const {
    IfRunning(*this, PlayTrack);
}

Sequence Sequence::Append(Tween step) const {
    // If the sequence has ended, the step is neither marked nor added, and plays on as a tween of
    // its own.
    IfRunning(*this, [step](Track& sequence) {
        // Marks the step as belonging to a sequence. One that has ended already cannot be marked,
        // but still joins the list.
        IfRunning(step, [](Track& track) { track.isStep = true; });
        sequence.steps.push_back(step);
    });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // A pause is a step without a motion, with the sequence's own target. `Append` looks the
    // sequence up again, so the reference held here is not used once the new tween has been made.
    IfRunning(*this, [&](Track& sequence) { Append(StartTween(sequence.target, nullptr, seconds)); });
    return *this;
}

Sequence NewSequence(Ref<Entity> target) {
    // A sequence is itself a tween, with no motion and no length of its own; the flag sets it
    // apart, and its steps come later.
    return {IfRunning(StartTween(target, nullptr, 0), [](Track& track) { track.isSequence = true; })};
}

Tween DelayedCall(float seconds, Action action) {
    // Real time is set before the tween is handed back, so `GameTime` chained onto the result
    // overrides it.
    return Service<Tweener>().StartCall(std::move(action), seconds).RealTime();
}

Tween TweenValue(Ref<Entity> target, std::function<float()> get, std::function<void(float)> set, float end,
                 float seconds) {
    // The four overloads differ only in the type of the value and share one template.
    return StartValueTween(target, std::move(get), std::move(set), end, seconds);
}

Tween TweenValue(Ref<Entity> target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                 float seconds) {
    return StartValueTween(target, std::move(get), std::move(set), end, seconds);
}

Tween TweenValue(Ref<Entity> target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                 float seconds) {
    return StartValueTween(target, std::move(get), std::move(set), end, seconds);
}

Tween TweenValue(Ref<Entity> target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                 float seconds) {
    return StartValueTween(target, std::move(get), std::move(set), end, seconds);
}

Tween TweenNumber(Ref<Entity> target, float start, float end, float seconds, std::function<void(float)> set) {
    // The start is fixed by this call; the `TweenValue` overloads get theirs from the caller's
    // `get`.
    return StartValueTween(
        target, [start] { return start; }, std::move(set), end, seconds);
}

void KillTweens(Ref<Entity> target) {
    ForMatching(target, KillTrack);
}
void KillTweens(std::string_view id) {
    ForMatching(id, KillTrack);
}
void CompleteTweens(Ref<Entity> target) {
    // Completing calls back at once, so the callbacks of the matching tweens may run inside this
    // call.
    ForMatching(target, CompleteTrack);
}
void CompleteTweens(std::string_view id) {
    ForMatching(id, CompleteTrack);
}
void PauseTweens(Ref<Entity> target) {
    ForMatching(target, PauseTrack);
}
void PauseTweens(std::string_view id) {
    ForMatching(id, PauseTrack);
}
void PlayTweens(Ref<Entity> target) {
    ForMatching(target, PlayTrack);
}
void PlayTweens(std::string_view id) {
    ForMatching(id, PlayTrack);
}
bool IsTweening(Ref<Entity> target) {
    return AnyMatches(target);
}
bool IsTweening(std::string_view id) {
    return AnyMatches(id);
}

int RunningTweenCount() {
    int count = 0;
    // The tweens are counted afresh at each call, so there is no stored total to keep right.
    Service<Tweener>().ForEach([&count](Track&) { ++count; });
    return count;
}

}  // namespace karn
