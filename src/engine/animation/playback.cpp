/*
 * Keeps the running state of one animator: its parameters, the playhead of the current state and,
 * during a fade, what is being left. Advance first takes a transition, then moves time, collects
 * the events passed and writes the pose through the channels. Channels are made at the first Show
 * and outlive a Restart, so the rest values they captured stay the same.
 */
#include "engine/animation/playback.h"

#include <utility>

namespace karn {
namespace {

// In a clip of 0.8 seconds, playedThrough holds from 0.79999, while an event at the end is due at
// 0.79998, so it is passed first.
constexpr double kRounding = 1e-5;  // seconds

}  // namespace

bool Animator::Playback::Playhead::playedThrough() const {
    return !state->clip || seconds + kRounding >= state->clip->length;
}

Animator::Playback::Playback(const AnimatorController& controller, Object& top)
    : _controller(controller), _top(top) {
    Restart();
}

// _parameters runs parallel to the controller's list, so one index serves both. Name and kind must
// both match.
float* Animator::Playback::Parameter(std::string_view name, AnimatorController::Kind kind) {
    for (size_t i = 0; i < _parameters.size(); ++i) {
        const AnimatorController::Parameter& parameter = _controller.parameters[i];
        if (parameter.kind == kind && parameter.name == name) return &_parameters[i];
    }
    LogError("{}: the animator has no {} parameter \"{}\"", _top.name, EnumName(kind), name);
    return nullptr;
}

void Animator::Playback::Restart() {
    _parameters.clear();
    for (const AnimatorController::Parameter& parameter : _controller.parameters)
        _parameters.push_back(parameter.start);
    _current = {&_controller.states[_controller.start]};
    _fresh = true;
    _settled = false;
    _fadeLeft = 0;
}

Animator::Playback::Cues Animator::Playback::Advance(float seconds, float speed) {
    TakeTransition();
    const double before = _current.seconds;
    _current.seconds += seconds * speed * _current.state->speed;
    // The state being left keeps moving while it fades out. The fade itself counts plain seconds,
    // unaffected by either speed.
    if (_leaving.state) _leaving.seconds += seconds * speed * _leaving.state->speed;
    _fadeLeft = std::max(0.0f, _fadeLeft - seconds);

    Cues cues = CuesSince(before);
    const Ref<AnimationClip>& clip = state().clip;
    const bool ended = _fadeLeft == 0 && (!clip || (!clip->loop && _current.seconds >= clip->length));
    // The frame in which the clip ends still shows its last pose. Later frames skip Show until a
    // transition, Restart or Pose clears _settled.
    const bool wasSettled = std::exchange(_settled, ended);
    _fresh = false;
    if (!ended || !wasSettled) Show();
    return cues;
}

void Animator::Playback::Pose(const State& state, float seconds) {
    _current = {&state, seconds};
    _fadeLeft = 0;
    _settled = false;
    Show();
}

bool Animator::Playback::Allows(const AnimatorController::Transition& transition) const {
    if (transition.atEnd && !_current.playedThrough()) return false;
    return std::all_of(
        transition.conditions.begin(), transition.conditions.end(),
        [this](const auto& condition) { return condition.HoldsFor(_parameters[condition.parameter]); });
}

void Animator::Playback::TakeTransition() {
    const auto& transitions = state().transitions;
    const auto taken = std::find_if(transitions.begin(), transitions.end(),
                                    [this](const auto& transition) { return Allows(transition); });
    if (taken == transitions.end()) return;
    // Only triggers tested by the transition taken are used up; others stay set.
    for (const AnimatorController::Condition& condition : taken->conditions) {
        if (_controller.parameters[condition.parameter].kind == AnimatorController::Kind::Trigger)
            _parameters[condition.parameter] = 0;
    }

    // Interrupting a fade leaves a mix that no single playhead can reproduce, so _leaving is
    // emptied and the new fade starts from the pose last shown, frozen in _leftPose. This must
    // precede the change of _current.
    _leaving = _fadeLeft > 0 ? Playhead{} : _current;
    _leftPose.clear();
    for (const AnimationChannel& channel : _channels) _leftPose.push_back(channel.shown());
    // A transition taken in the first Advance after a start cuts straight over, as no earlier pose
    // of this run has been shown.
    _fadeLeft = _fadeSeconds = _fresh ? 0 : taken->fade;
    _current = {&_controller.states[taken->to]};
    _settled = false;
}

Animator::Playback::Cues Animator::Playback::CuesSince(double seconds) const {
    Cues cues;
    const Ref<AnimationClip>& clip = state().clip;
    if (!clip) return cues;
    for (const AnimationClip::Cue& cue : clip->events) {
        // A little early, so that one at the very end is not lost to a transition that waits for the end.
        double due = std::max(0.0, cue.time - 2 * kRounding);
        // Moves the event to the first round not before `seconds`. With a length of 0.8, an event
        // at 0.2 and a step from 0.9 to 1.05, ceil(0.7 / 0.8) = 1 makes it due at about 1.0.
        if (clip->loop && clip->length > 0)
            due += clip->length * std::max(0.0, std::ceil((seconds - due) / clip->length));
        // The start is included and the end is not, so an event on the border of two frames is
        // reported once.
        if (seconds <= due && due < _current.seconds) cues.push_back(&cue);
    }
    return cues;
}

void Animator::Playback::Show() {
    if (_channels.empty()) {
        for (const std::string& name : _controller.channels) _channels.emplace_back(_top, name);
    }
    const State& playing = state();
    const float time = _current.clipTime();
    const float leavingTime = _leaving.state ? _leaving.clipTime() : 0;
    // With 0.05 of 0.15 seconds left, the ease is given about 0.67. Testing _fadeLeft first avoids
    // dividing by a fade of 0.
    const float blend = _fadeLeft > 0 ? Eased(Ease::InOutSine, 1 - _fadeLeft / _fadeSeconds) : 1;
    for (size_t i = 0; i < _channels.size(); ++i) {
        AnimationChannel& channel = _channels[i];
        // A state without a track for this channel has null here and so yields the rest value.
        AnimationChannel::Numbers value = channel.Sample(playing.tracks[i], time);
        if (blend < 1) {
            value = channel.Blend(
                _leaving.state ? channel.Sample(_leaving.state->tracks[i], leavingTime) : _leftPose[i], value,
                blend);
        }
        channel.Show(value);
    }
}

}  // namespace karn
