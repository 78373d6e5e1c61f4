/*
 * Turns a clip's content into tracks of timed keys and a list of events, and samples those tracks.
 * LoadValue settles the length before it computes slopes, because a looping track is closed at
 * that length. In play, TimeAfter turns elapsed seconds into a time within the clip, and Track::At
 * interpolates between the two keys around it.
 */
#include "engine/animation/animation_clip.h"

#include "engine/content/fields.h"

namespace karn {
namespace {

using Key = AnimationClip::Key;
using Numbers = AnimationClip::Numbers;
using Track = AnimationClip::Track;

Numbers ReadNumbers(const Value& value, std::string_view track, Fields& fields) {
    if (value.kind == Value::kBool || value.kind == Value::kNumber) {
        const auto number = static_cast<float>(value.number);
        return {number, number, number, number};
    }
    if (value.kind == Value::kList && value.items.size() == 2) {
        Vec2 pair;
        fields.ReadNamed(track, value, pair);
        return {pair.x, pair.y};
    }
    Color parts;  // a vector is spelt as a colour's three numbers are
    fields.ReadNamed(track, value, parts);
    return {parts.r, parts.g, parts.b, parts.a};
}

Track ReadTrack(const std::string& name, const Value& value, Fields& fields) {
    Track track{name};
    // Only a list whose first item is itself a list holds keys: [10, 0, 0] is one held value,
    // stored as a single key at time 0.
    if (value.kind != Value::kList || value.items.empty() || value.items[0].kind != Value::kList) {
        track.keys.push_back({.value = ReadNumbers(value, name, fields)});
        return track;
    }
    for (const Value& item : value.items) {
        if (item.kind != Value::kList || item.items.size() < 2 || item.items.size() > 3)
            Fields({}, name).Fail(item, "expected [seconds, value] or [seconds, value, ease]");
        Key key{.value = ReadNumbers(item.items[1], name, fields)};
        fields.ReadNamed(name, item.items[0], key.time);
        if (item.items.size() == 3) fields.ReadNamed(name, item.items[2], key.ease);
        // Strictly rising times let Track::At search by halves, and keep the time differences that
        // it and SlopeAt divide by above zero.
        if (!track.keys.empty() && key.time <= track.keys.back().time)
            Fields({}, name).Fail(item,
                                  Format("the key at {} is not later than the one before it", key.time));
        track.steps = item.items[1].kind == Value::kBool;
        track.keys.push_back(key);
    }
    return track;
}

std::vector<AnimationClip::Cue> ReadEvents(const Value& value) {
    Fields fields({}, "events");
    fields.Expect(value, Value::kList);
    std::vector<AnimationClip::Cue> events;
    for (const Value& item : value.items) {
        if (item.kind != Value::kList || item.items.size() < 2 || item.items.size() > 3)
            fields.Fail(item, "expected [seconds, name] or [seconds, name, number]");
        AnimationClip::Cue& event = events.emplace_back();
        fields.ReadNamed("seconds", item.items[0], event.time);
        fields.ReadNamed("name", item.items[1], event.name);
        if (item.items.size() == 3) fields.ReadNamed("number", item.items[2], event.number);
    }
    return events;
}

Key Shifted(Key key, float seconds) {
    key.time += seconds;
    return key;
}

/// The harmonic mean of the slopes on either side, and level at a turning point: so nothing overshoots.
Numbers SlopeAt(const Key& before, const Key& key, const Key& after) {
    // Slopes of 10 in and 30 out give 2 * 10 * 30 / 40 = 15. Opposite signs or a flat side leave
    // 0, which also keeps the divisor from being zero.
    Numbers slope{};
    for (size_t i = 0; i < slope.size(); ++i) {
        const float in = (key.value[i] - before.value[i]) / (key.time - before.time);
        const float out = (after.value[i] - key.value[i]) / (after.time - key.time);
        if (in * out > 0) slope[i] = 2 * in * out / (in + out);
    }
    return slope;
}

void Smooth(std::vector<Key>& keys) {
    for (size_t i = 1; i + 1 < keys.size(); ++i) keys[i].slope = SlopeAt(keys[i - 1], keys[i], keys[i + 1]);
}

/// Smooths a track whose end runs on into its start.
void SmoothLoop(std::vector<Key>& keys, float length) {
    // With keys at 0 and 0.4 and a length of 0.8, a copy of the first key lands at 0.8, so the way
    // back to the start is interpolated too.
    if (keys.back().time < keys.front().time + length) keys.push_back(Shifted(keys.front(), length));
    Smooth(keys);
    // In that example the key at 0.4 moves to -0.4 and serves as the first key's left neighbour.
    // It is copied after Smooth so that it carries its finished slope.
    const Key beforeSeam = Shifted(keys[keys.size() - 2], keys.front().time - keys.back().time);
    if (keys.front().value == keys.back().value)
        keys.front().slope = keys.back().slope = SlopeAt(beforeSeam, keys.front(), keys[1]);
    // Keys at 0.2 and 0.6 gain one at -0.2, so time 0.1 falls between two keys instead of holding
    // the first.
    if (keys.front().time > 0) keys.insert(keys.begin(), beforeSeam);
}

}  // namespace

Numbers Track::At(float seconds) const {
    const auto next =
        std::partition_point(keys.begin(), keys.end(), [=](const Key& key) { return key.time <= seconds; });
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || steps) return last.value;

    const float span = next->time - last.time;
    const float t = (seconds - last.time) / span;
    // Without an ease this is a cubic Hermite curve: blend joins the values and bend adds the
    // slopes, which are per second and so are scaled by span. An ease replaces both.
    const float blend = next->ease ? Eased(*next->ease, t) : t * t * (3 - 2 * t);
    const float bend = next->ease ? 0 : span * t * (1 - t);
    Numbers value;
    for (size_t i = 0; i < value.size(); ++i)
        value[i] = Lerp(last.value[i], next->value[i], blend) +
                   bend * (last.slope[i] * (1 - t) - next->slope[i] * t);
    return value;
}

float AnimationClip::TimeAfter(double seconds) const {
    // At 2 seconds a 0.8 second loop gives 2 - 0.8 * 2 = 0.4, and floor also brings a negative
    // time into range. A loop of length 0 takes the clamp below instead.
    if (loop && length > 0) return static_cast<float>(seconds - length * std::floor(seconds / length));
    return std::clamp(static_cast<float>(seconds), 0.0f, length);
}

void AnimationClip::LoadValue(const Value& value, Fields& fields) {
    fields.Expect(value, Value::kMap);
    std::optional<float> givenLength;
    for (size_t i = 0; i < value.keys.size(); ++i) {
        const std::string& key = value.keys[i];
        const Value& item = value.items[i];
        if (key == "length") {
            fields.ReadNamed(key, item, givenLength);
            if (givenLength < 0.0f) Fields({}, key).Fail(item, "expected 0 seconds or more");
        } else if (key == "loop") {
            fields.ReadNamed(key, item, loop);
        } else if (key == "events") {
            events = ReadEvents(item);
        } else if (Contains(key, ".")) {
            tracks.push_back(ReadTrack(key, item, fields));
        } else {
            Fields({}, key).Fail(item, "unknown field; a track is named like \"arm.rotation\"");
        }
    }

    // Must come before smoothing, since SmoothLoop can add a key that lies past the end of the
    // clip.
    for (const Track& track : tracks) length = std::max(length, track.keys.back().time);
    for (const Cue& event : events) length = std::max(length, event.time);
    length = givenLength.value_or(length);
    for (Track& track : tracks)
        loop&& track.keys.size() > 1 ? SmoothLoop(track.keys, length) : Smooth(track.keys);
}

}  // namespace karn
