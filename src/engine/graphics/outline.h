#pragma once

#include "engine/graphics/tracked.h"
#include "engine/math/color.h"

namespace karn {

/// A line around the meshes of its object and of the subtree.
class Outline : public Tracked<Outline> {
public:
    Color color = kWhite;
    float width = 4;  // in the game's screen pixels

    void Describe(Fields& fields) override;
};

}  // namespace karn
