#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/tween/ease.h"

namespace karn {

/// Keyed motion for the objects below an animator. In content:
///
///   {"length": 0.8, "loop": true,
///    "armL.rotation": [[0, [0, 0, 0]], [0.4, [-70, 0, 10]]],
///    "head.rotation": [10, 0, 0],
///    "wheel.rotation": [[0, [0, 0, 0]], [0.8, [0, 360, 0], "Linear"]],
///    "events": [[0.2, "Step"], [0.6, "Shake", 0.5]]}
///
/// A track is named "joint.what". The joint is an object's name or path anywhere below the animator; with
/// none (".position") it is the animator's own object. What it keys is one of:
///   rotation, position   Euler degrees about the joint's own axes, and an offset, from its rest pose
///   scale                a factor on its rest scale, as one number or three
///   active               true or false
///   Light.intensity      a component's authored number, vector, colour or bool, or its "enabled"
///   material._Alpha      a number of its renderer's own material
/// Whatever the playing clip leaves out goes back to how the animator first found it.
///
/// A track is one value, held throughout, or keys of [seconds, value] in rising time. The line through them
/// is smooth and never overshoots a key; a key may name an ease for the way into it instead. A bool changes
/// at its key. A loop runs on from its last key to its first, so the first need not be repeated. "length" is
/// the time of the last key or event unless given.
///
/// An event is [seconds, name] or [seconds, name, number]: a `Message` to the animator's object or, if
/// nothing there answers, to each parent in turn.
class AnimationClip : public Asset {
public:
    static constexpr std::string_view kFolder = "animations";
    static constexpr std::string_view kExtension = ".json";

    /// Any value that can be keyed, or a rotation, in up to four numbers.
    using Numbers = std::array<float, 4>;

    struct Key {
        float time = 0;
        Numbers value{};
        Numbers slope{};
        std::optional<Ease> ease;
    };

    struct Track {
        std::string name;
        std::vector<Key> keys;  // never empty
        bool steps = false;

        Numbers At(float seconds) const;
    };

    struct Cue {
        float time = 0;
        std::string name;
        float number = 0;
    };

    float length = 0;  // seconds
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Cue> events;

    /// The time within the clip after playing for `seconds`.
    float TimeAfter(double seconds) const;

    void LoadValue(const Value& value, Fields& fields) override;
};

}  // namespace karn
