/*
 * Records where a group's parts start and the level direction of each away from a centre, scaled
 * so that callers can choose the distance with plain multipliers.
 */
#include "game/machines/platforms/part_spread.h"

#include "engine/graphics/renderer.h"

namespace karn {

PartSpread PartSpread::Measure(Object& group, Vec3 center) {
    PartSpread spread;
    float longest = 0;
    for (const Ref<Object>& child : group.children()) {
        const Vec3 outward = (child->Get<MeshRenderer>()->bounds().center - center).WithY(0);
        spread.parts.push_back({child, child->localPosition(), child->rotation().inverse() * outward});
        longest = std::max(longest, Length(outward));
    }
    // Lengths 2 and 4 become 0.5 and 1. Parts all on the centre keep zero offsets, which avoids
    // dividing by zero.
    if (longest > 0) {
        for (Part& part : spread.parts) part.offset = part.offset / longest;
    }
    return spread;
}

}  // namespace karn
