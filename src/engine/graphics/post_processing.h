#pragma once

#include "engine/graphics/tracked.h"
#include "engine/math/color.h"

namespace karn {

/// What is done to the finished picture of every screen camera. The volume that became live last holds.
class PostProcessVolume : public Tracked<PostProcessVolume> {
public:
    /// Whatever shines spills its light around it.
    struct Bloom {
        bool enabled = true;
        float intensity = 1;

        void Describe(Fields& fields);
    };

    struct LensDistortion {
        bool enabled = false;
        float intensity = 0;  // -100 pinches, 100 bulges

        void Describe(Fields& fields);
    };

    struct ColorGrading {
        bool enabled = true;
        Color lift = kBlack;   // what black becomes
        float saturation = 0;  // -100 is grey, 100 twice as vivid

        void Describe(Fields& fields);
    };

    struct Vignette {
        bool enabled = true;
        Color color{0.34f, 0.34f, 0.34f};
        float intensity = 0.35f;

        void Describe(Fields& fields);
    };

    Bloom bloom;
    LensDistortion lensDistortion;
    ColorGrading colorGrading;
    Vignette vignette;

    void Describe(Fields& fields) override;
};

}  // namespace karn
