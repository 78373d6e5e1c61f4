// Tweens change a value over time. They play after `Tick`, in the order in which they were made:
//
//   TweenLocalPosition(door, open, 2).Ease(Ease::InOutQuad).Delay(0.2f).OnComplete(this, &Gate::OnOpened);
//
// A tween reads its start value when it first plays, after its delay; one of zero length completes on the
// next update. It plays on while its target is inactive, and dies silently with it. Callbacks may start and
// kill tweens, their own too.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/scene/callback.h"
#include "engine/tween/ease.h"

namespace karn {

/// How each loop follows the last: from the start again, there and back, or on from where it got to.
enum class LoopType { Restart, Yoyo, Incremental };
KARN_ENUM_NAMES(LoopType, "Restart", "Yoyo", "Incremental")

/// How a rotation reaches its Euler angles: each angle the shortest way; each angle all the way, however
/// many turns that is; or by adding them about the object's own axes.
enum class RotateMode { Shortest, Beyond360, LocalAxisAdd };
KARN_ENUM_NAMES(RotateMode, "Shortest", "Beyond360", "LocalAxisAdd")

/// Names a tween. It is safe to keep and to use after the tween has ended; `Tween{}` is none.
class Tween {
public:
    Tween() = default;

    // ---- Settings, chained onto the call that makes it

    /// OutQuad unless set.
    Tween Ease(karn::Ease ease) const;
    /// The curve's whole span of time is fitted to the tween's.
    Tween Ease(const Curve& curve) const;
    Tween Delay(float seconds) const;
    /// Any number of tweens may share an id.
    Tween Id(std::string_view id) const;
    /// Plays `count` times in all; -1 is without end.
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    /// Goes on while the game is paused.
    Tween RealTime(bool real = true) const;
    Tween GameTime() const { return RealTime(false); }

    /// Called after the last loop, when the tween no longer counts as running. Killing does not call it.
    Tween OnComplete(Action action) const;
    /// Called after each change of the value.
    Tween OnUpdate(Action action) const;

    /// `code` is a member function of `owner`, or a lambda; it is dropped when `owner` is destroyed.
    template <class Owner, class Code>
    Tween OnComplete(Owner* owner, Code code) const {
        return OnComplete(Action{owner, std::move(code)});
    }
    template <class Owner, class Code>
    Tween OnUpdate(Owner* owner, Code code) const {
        return OnUpdate(Action{owner, std::move(code)});
    }

    // ---- Control

    /// Not yet completed or killed; it may be in its delay, or paused.
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// Leaves the value where it is.
    void Kill() const;
    /// Jumps to the end and calls back, at once. An endless tween has no end, and plays on.
    void Complete() const;
    void Pause() const;
    void Play() const;

private:
    friend class Tweener;

    uint64_t _number = 0;
};

/// Plays tweens one after another, each after its own delay. It completes when it has none left, and may be
/// added to until then. Its clock, pause and death hold for its steps; it takes no ease and no loops.
class Sequence : public Tween {
public:
    Sequence Append(Tween step) const;
    Sequence AppendInterval(float seconds) const;
};

/// An empty sequence in game time, which `target` finds and takes with it.
Sequence NewSequence(Ref<Entity> target);

/// Calls `action` after `seconds` of real time (see `Tween::GameTime`). It has no target: give it an id, or
/// keep it, to kill it.
Tween DelayedCall(float seconds, Action action);

/// Tweens whatever `get` reads and `set` writes. They are called only while `target` lives.
Tween TweenValue(Ref<Entity> target, std::function<float()> get, std::function<void(float)> set, float end,
                 float seconds);
Tween TweenValue(Ref<Entity> target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                 float seconds);
Tween TweenValue(Ref<Entity> target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                 float seconds);
Tween TweenValue(Ref<Entity> target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                 float seconds);

/// Tweens a float, vector or colour that is part of `target`: `TweenField(light, light->range, 6, 0.8f)`.
template <class T>
Tween TweenField(Ref<Entity> target, T& field, std::type_identity_t<T> end, float seconds) {
    return TweenValue(
        target, [&field] { return field; }, [&field](T value) { field = value; }, end, seconds);
}

/// Hands `set` a number that runs from `start` to `end`.
Tween TweenNumber(Ref<Entity> target, float start, float end, float seconds, std::function<void(float)> set);

// ---- Every running tween of a target, or with an id. None and the empty id match nothing.

void KillTweens(Ref<Entity> target);
void KillTweens(std::string_view id);
void CompleteTweens(Ref<Entity> target);
void CompleteTweens(std::string_view id);
void PauseTweens(Ref<Entity> target);
void PauseTweens(std::string_view id);
void PlayTweens(Ref<Entity> target);
void PlayTweens(std::string_view id);
/// A tween in its delay counts, and so does a paused one.
bool IsTweening(Ref<Entity> target);
bool IsTweening(std::string_view id);

int RunningTweenCount();

}  // namespace karn
