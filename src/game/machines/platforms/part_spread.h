#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace karn {

/// The children of a group, and the way each of them goes when they spread out from a centre.
struct PartSpread {
    struct Part {
        Ref<Object> object;
        Vec3 start;   // its local position when measured
        Vec3 offset;  // level, in its own space; the longest has length one

        Vec3 Offset(float x, float z) const { return offset * Vec3{x, 1, z}; }
    };

    std::vector<Part> parts;

    static PartSpread Measure(Object& group, Vec3 center);
};

}  // namespace karn
