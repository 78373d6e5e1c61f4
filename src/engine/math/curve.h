#pragma once

#include <vector>

#include "engine/math/color.h"

namespace karn {

/// A smooth line through keys in rising time, level beyond its ends.
/// In content: `[[time, value], [time, value, slope], ...]`; a slope left out is flat.
struct Curve {
    struct Key {
        float time = 0, value = 0, slope = 0;
    };

    std::vector<Key> keys{{0, 0}, {1, 1}};

    float Evaluate(float time) const;
};

/// Colours blended evenly between keys in rising time. In content: `[[time, colour], ...]`.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    std::vector<Key> keys{{0, kWhite}};

    Color Evaluate(float time) const;
};

}  // namespace karn
