#pragma once

#include "engine/graphics/mesh.h"
#include "engine/graphics/tracked.h"

namespace karn {

/// An environment's palette, sky and haze. The one that became live last holds.
class Atmosphere : public Tracked<Atmosphere> {
public:
    Color sky{0.42f, 0.25f, 0.43f};   // at the top of the screen
    Color haze{0.97f, 0.70f, 0.42f};  // lower down, and what far and deep things sink into
    float horizon = 0.42f;            // the height on the screen, 0 to 1, below which the sky is all haze

    Color floor{0.96f, 0.86f, 0.68f};
    Color wall{0.85f, 0.52f, 0.36f};
    Color shade{0.49f, 0.27f, 0.38f};  // `wall` where no light falls; every other colour shifts alike
    Color accent{1, 0.94f, 0.66f};
    float ambient = 1;  // scales the shade

    float hazeTop = -5;        // the height at which things begin to sink into the haze
    float hazeBottom = -30;    // and at which they are gone
    bool hazeFollows = true;   // those heights count from the camera's focus
    float distanceStart = 16;  // how far behind the focus things begin to pale
    float distanceEnd = 50;
    float distanceHaze = 0.86f;  // how pale they are from `distanceEnd` on

    static Ref<Atmosphere> Current();

    Color ColorOf(Paint paint) const;
    void Describe(Fields& fields) override;
};

}  // namespace karn
