#pragma once

#include <vector>

#include "engine/animation/animation_channel.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"

namespace karn {

/// One animator's way through its controller.
class Animator::Playback {
public:
    using State = AnimatorController::State;
    using Cues = std::vector<const AnimationClip::Cue*>;

    Playback(const AnimatorController& controller, Object& top);

    const AnimatorController& controller() const { return _controller; }
    const State& state() const { return *_current.state; }

    /// None, with an error in the log, unless the controller declares it as that kind.
    float* Parameter(std::string_view name, AnimatorController::Kind kind);

    /// Back to the start state and the parameters' defaults.
    void Restart();
    /// Plays for `seconds` and poses the joints. Returns the events that it passed.
    Cues Advance(float seconds, float speed);
    void Pose(const State& state, float seconds);

private:
    struct Playhead {
        const State* state = nullptr;
        double seconds = 0;

        float clipTime() const { return state->clip ? state->clip->TimeAfter(seconds) : 0; }
        bool playedThrough() const;
    };

    void TakeTransition();
    bool Allows(const AnimatorController::Transition& transition) const;
    Cues CuesSince(double seconds) const;
    void Show();

    const AnimatorController& _controller;
    Object& _top;
    std::vector<float> _parameters;
    std::vector<AnimationChannel> _channels;  // found at the first pose

    Playhead _current;
    bool _fresh = true;     // nothing has been shown since the restart
    bool _settled = false;  // the last pose of a clip that has ended is on show

    // A fade leaves a state that plays on; one that cuts into another leaves the pose as it stood.
    Playhead _leaving;
    std::vector<AnimationChannel::Numbers> _leftPose;
    float _fadeSeconds = 0;
    float _fadeLeft = 0;
};

}  // namespace karn
