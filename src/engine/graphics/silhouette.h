#pragma once

#include "engine/graphics/tracked.h"
#include "engine/math/color.h"

namespace karn {

/// Shows the model of its object as one flat shape wherever something solid hides it.
class Silhouette : public Tracked<Silhouette> {
public:
    Color color = kWhite;
    /// How far in front a thing must stand to be seen through, so that the model may still sink into a floor.
    float clearance = 4;

    void Describe(Fields& fields) override;
};

}  // namespace karn
