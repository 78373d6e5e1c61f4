/*
 * Reads a controller's content into parameters, states and transitions that refer to one another
 * by index. Parameters and states are read first, because the start state and the transitions look
 * them up by name. ListChannels runs last and gives each state a table of track pointers, all in
 * one shared channel order, so that playback can sample and blend any two states index by index.
 */
#include "engine/animation/animator_controller.h"

#include <cstdlib>

#include "engine/content/fields.h"

namespace karn {
namespace {

constexpr float kDefaultFade = 0.15f;

/// The place of what `name` names; `where` is the content that asked for it.
template <class Named>
size_t PlaceOf(const std::vector<Named>& all, std::string_view name, std::string_view field,
               const Value& where) {
    // The first match wins when a name is declared twice.
    const auto found =
        std::find_if(all.begin(), all.end(), [name](const Named& one) { return one.name == name; });
    if (found == all.end()) Fields({}, field).Fail(where, Format("\"{}\" is not declared", name));
    return static_cast<size_t>(found - all.begin());
}

// Strips spaces only, and returns a view into the caller's text, which must outlive it.
std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

/// One name or a list of them.
std::vector<std::string> ReadNames(std::string_view field, const Value& value, Fields& fields) {
    if (value.kind == Value::kText) return {value.text};
    std::vector<std::string> names;
    if (value.kind != Value::kNone) fields.ReadNamed(field, value, names);
    return names;
}

}  // namespace

// Only the first clipCount states are searched, so a state from "states" is not found here. The
// pointer leads into the states vector and does not survive its growth.
const AnimatorController::State* AnimatorController::FindClip(std::string_view name) const {
    for (size_t i = 0; i < clipCount; ++i) {
        if (states[i].name == name) return &states[i];
    }
    return nullptr;
}

void AnimatorController::LoadValue(const Value& value, Fields& fields) {
    // Each section starts as an empty map, so one that is left out passes the kMap checks and adds
    // nothing.
    Value declared{.kind = Value::kMap};
    Value defaults = declared;
    Value clips = declared;
    Value extraStates = declared;
    std::string startName;
    std::vector<Value> transitions;
    // The sections are only collected here and interpreted afterwards, so their order in the
    // content does not matter.
    fields.ReadMap(value, [&](Fields& field) {
        field("parameters", declared);
        field("defaults", defaults);
        field("clips", clips);
        field("states", extraStates);
        field("start", startName);
        field("transitions", transitions);
    });

    ReadParameters(declared, defaults);
    ReadStates(clips, extraStates);
    // Without a name, start stays 0, which is the first clip because clips are stored ahead of the
    // other states.
    if (!startName.empty()) start = PlaceOf(states, startName, "start", value);
    for (const Value& transition : transitions) ReadTransition(transition);
    ListChannels();
}

void AnimatorController::ReadParameters(const Value& value, const Value& defaults) {
    Fields({}, "parameters").ReadMap(value, [this](Fields& fields) {
        for (const Kind kind : {Kind::Bool, Kind::Int, Kind::Float, Kind::Trigger}) {
            std::vector<std::string> names;
            fields(EnumName(kind), names);
            for (const std::string& name : names) parameters.push_back({name, kind});
        }
    });

    const Fields errors({}, "defaults");
    errors.Expect(defaults, Value::kMap);
    for (size_t i = 0; i < defaults.keys.size(); ++i) {
        Parameter& parameter = parameters[PlaceOf(parameters, defaults.keys[i], "defaults", defaults)];
        // A trigger takes a bool default, like a bool does. Either way the value is read from
        // `number` and kept as a float.
        const bool isNumber = parameter.kind == Kind::Int || parameter.kind == Kind::Float;
        errors.Expect(defaults.items[i], isNumber ? Value::kNumber : Value::kBool);
        parameter.start = static_cast<float>(defaults.items[i].number);
    }
}

void AnimatorController::ReadStates(const Value& clips, const Value& extraStates) {
    Fields clipFields({}, "clips");
    clipFields.Expect(clips, Value::kMap);
    for (size_t i = 0; i < clips.keys.size(); ++i) {
        State state{clips.keys[i]};
        clipFields.ReadNamed(state.name, clips.items[i], state.clip);
        if (!state.clip) clipFields.Fail(clips.items[i], Format("\"{}\" is not a clip", state.name));
        states.push_back(std::move(state));
    }
    // Must be set before the loop below, which uses FindClip to refuse a state that bears a clip's
    // name.
    clipCount = states.size();

    Fields stateFields({}, "states");
    stateFields.Expect(extraStates, Value::kMap);
    for (size_t i = 0; i < extraStates.keys.size(); ++i) {
        State state{extraStates.keys[i]};
        if (FindClip(state.name))
            stateFields.Fail(extraStates, Format("\"{}\" is a clip's name", state.name));
        std::string clipName;
        stateFields.ReadMap(extraStates.items[i], [&](Fields& fields) {
            fields("clip", clipName);
            fields("speed", state.speed);
        });
        if (!clipName.empty())
            state.clip = states[PlaceOf(states, clipName, "states.clip", extraStates)].clip;
        states.push_back(std::move(state));
    }
    // Keeps index 0 valid for `start` even with empty content: the one nameless state has no clip
    // and shows the rest pose.
    if (states.empty()) states.emplace_back();
}

// Stores a copy of the transition in every state that it leaves. Since transitions are read in
// content order, each state's list keeps that order, and playback takes the first that applies.
void AnimatorController::ReadTransition(const Value& value) {
    Transition transition{.fade = kDefaultFade};
    Value from;
    Value except;
    std::string to;
    std::string when;
    Fields fields({}, "transitions");
    fields.ReadMap(value, [&](Fields& field) {
        field("from", from);
        field("except", except);
        field("to", to);
        field("when", when);
        field("atEnd", transition.atEnd);
        field("fade", transition.fade);
    });
    transition.to = PlaceOf(states, to, "transitions.to", value);
    // "Speed > 1 && !Wave" yields the tests "Speed > 1" and "!Wave". An empty "when" yields no
    // conditions, which counts as fulfilled.
    for (std::string_view rest = when; !rest.empty();) {
        const size_t joint = rest.find("&&");
        transition.conditions.push_back(ReadCondition(Trimmed(rest.substr(0, joint)), value));
        rest = joint == std::string_view::npos ? "" : rest.substr(joint + 2);
    }

    // The order of these steps decides who wins. With no "from", all states start as true and the
    // target is then cleared, or a condition that stays true would restart it every frame. A state
    // named in "from" is set after that, so it may lead to itself, and "except" has the last word.
    // For {"to": "wave", "except": "run"} among idle, walk, wave, run and still, that leaves idle,
    // walk and still.
    std::vector<bool> leaves(states.size(), from.kind == Value::kNone);
    leaves[transition.to] = false;
    for (const std::string& name : ReadNames("from", from, fields))
        leaves[PlaceOf(states, name, "transitions.from", value)] = true;
    for (const std::string& name : ReadNames("except", except, fields))
        leaves[PlaceOf(states, name, "transitions.except", value)] = false;
    for (size_t i = 0; i < states.size(); ++i) {
        if (leaves[i]) states[i].transitions.push_back(transition);
    }
}

AnimatorController::Condition AnimatorController::ReadCondition(std::string_view text,
                                                                const Value& where) const {
    constexpr std::string_view kField = "transitions.when";
    constexpr std::string_view kSigns = "=!<>";
    const auto parameter = [&](std::string_view name) {
        return PlaceOf(parameters, Trimmed(name), kField, where);
    };
    // "!Wave" accepts only a value equal to the default number 0. A bare "Wave" accepts either
    // side of 0, so anything but 0.
    if (text.starts_with('!')) return {.parameter = parameter(text.substr(1)), .equal = true};
    const size_t signAt = text.find_first_of(kSigns);
    if (signAt == std::string_view::npos) return {.parameter = parameter(text), .below = true, .above = true};

    // "Speed >= -1" splits into the sign ">=" and the digits " -1", whose leading space strtof
    // skips. With nothing after the sign, numberAt is the text's size and digits is empty, which
    // the check below refuses.
    const size_t numberAt = std::min(text.find_first_not_of(kSigns, signAt), text.size());
    const std::string_view sign = text.substr(signAt, numberAt - signAt);
    const std::string digits(text.substr(numberAt));
    char* end = nullptr;
    const float number = std::strtof(digits.c_str(), &end);
    const bool known =
        sign == "==" || sign == "!=" || sign == "<" || sign == ">" || sign == "<=" || sign == ">=";
    // strtof stops at the first character it can't use, so an end short of the terminator means
    // that something besides a number follows the sign, as in "1x".
    if (!known || digits.empty() || *end != '\0')
        Fields({}, kField).Fail(where, Format("\"{}\" is not a test such as \"Speed > 1\"", text));
    // "!=" also ends in '=', so it needs its own flag to keep `equal` off and to accept both
    // sides. For "<=" the first character sets `below` and the last sets `equal`.
    const bool differs = sign == "!=";
    return {parameter(text.substr(0, signAt)), number, differs || sign.front() == '<',
            !differs && sign.back() == '=', differs || sign.front() == '>'};
}

// If idle keys arm and head, and walk keys head and leg, the channels are arm, head, leg. Idle's
// table is then arm, head, null and walk's is null, head, leg. The pointers lead into each clip's
// own tracks, so those vectors must not change afterwards.
void AnimatorController::ListChannels() {
    for (State& state : states) {
        if (!state.clip) continue;
        for (const AnimationClip::Track& track : state.clip->tracks) {
            const auto channel = static_cast<size_t>(std::find(channels.begin(), channels.end(), track.name) -
                                                     channels.begin());
            if (channel == channels.size()) channels.push_back(track.name);
            state.tracks.resize(channels.size());
            state.tracks[channel] = &track;
        }
    }
    // States handled early have tables as short as the channel list was then. Padding them with
    // nulls lets playback index every table by any channel.
    for (State& state : states) state.tracks.resize(channels.size());
}

}  // namespace karn
