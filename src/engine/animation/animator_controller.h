#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace karn {

/// What an animator plays, and when. In content:
///
///   {"parameters": {"float": ["Speed"], "bool": ["Wave"], "int": ["Stage"], "trigger": ["Blink"]},
///    "defaults": {"Stage": -1},
///    "clips": {"idle": {...}, "walk": "girl/walk", "wave": {...}},
///    "states": {"run": {"clip": "walk", "speed": 1.5}, "still": {}},
///    "transitions": [
///      {"to": "wave", "when": "Wave", "except": "run"},
///      {"from": "idle", "to": "walk", "when": "Speed > 1 && !Wave", "fade": 0.1},
///      {"from": ["walk", "run"], "to": "idle", "when": "Speed < 1"},
///      {"from": "wave", "to": "idle", "when": "!Wave", "atEnd": true}]}
///
/// A clip (see animation_clip.h) is written in place or names its file, and is also a state of the same name.
/// "states" adds others; one without a clip is the rest pose. It begins in "start", or else in the first
/// clip.
///
/// Each frame, the first transition that applies is taken, even during a fade. With no "from" it leaves any
/// state but its own "to" and those in "except". "when" joins tests with &&: a bool or trigger, !bool, or a
/// parameter, one of == != < > <= >=, and a number. "atEnd" also waits until the clip has played through
/// once. "fade" is the cross-fade in seconds, 0.15 unless given, whatever the animator's speed.
class AnimatorController : public Asset {
public:
    static constexpr std::string_view kFolder = "animations";
    static constexpr std::string_view kExtension = ".json";

    enum class Kind { Bool, Int, Float, Trigger };

    struct Parameter {
        std::string name;
        Kind kind = Kind::Bool;
        float start = 0;
    };

    /// Holds when the parameter lies on an accepted side of `number`.
    struct Condition {
        size_t parameter = 0;
        float number = 0;
        bool below = false, equal = false, above = false;

        bool HoldsFor(float value) const { return value < number ? below : value > number ? above : equal; }
    };

    struct Transition {
        size_t to = 0;
        std::vector<Condition> conditions;
        bool atEnd = false;
        float fade = 0;
    };

    struct State {
        std::string name;
        Ref<AnimationClip> clip;
        float speed = 1;
        std::vector<const AnimationClip::Track*> tracks;  // for each channel; none leaves it at rest
        std::vector<Transition> transitions;
    };

    std::vector<Parameter> parameters;
    std::vector<State> states;  // never empty; the clips come first
    size_t clipCount = 0;
    size_t start = 0;
    /// The name of every track of any clip.
    std::vector<std::string> channels;

    /// The state that a clip of that name is, if any.
    const State* FindClip(std::string_view name) const;

    void LoadValue(const Value& value, Fields& fields) override;

private:
    void ReadParameters(const Value& value, const Value& defaults);
    void ReadStates(const Value& clips, const Value& extraStates);
    void ReadTransition(const Value& value);
    Condition ReadCondition(std::string_view text, const Value& where) const;
    void ListChannels();
};

KARN_ENUM_NAMES(AnimatorController::Kind, "bool", "int", "float", "trigger")

}  // namespace karn
