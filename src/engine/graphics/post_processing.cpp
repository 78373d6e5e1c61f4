/*
 * Hands the settings of each effect to `Fields` under fixed names. The volume's own `Describe`
 * passes the effects as groups, and each effect has a `Describe` for its members. The names are
 * strings of their own, so renaming a member does not change them.
 */
#include "engine/graphics/post_processing.h"

#include "engine/content/fields.h"

namespace karn {

void PostProcessVolume::Bloom::Describe(Fields& fields) {
    fields("enabled", enabled);
    fields("intensity", intensity);
}

void PostProcessVolume::LensDistortion::Describe(Fields& fields) {
    fields("enabled", enabled);
    fields("intensity", intensity);
}

void PostProcessVolume::ColorGrading::Describe(Fields& fields) {
    fields("enabled", enabled);
    fields("lift", lift);
    fields("saturation", saturation);
}

void PostProcessVolume::Vignette::Describe(Fields& fields) {
    fields("enabled", enabled);
    fields("color", color);
    fields("intensity", intensity);
}

void PostProcessVolume::Describe(Fields& fields) {
    fields("bloom", bloom);
    fields("lensDistortion", lensDistortion);
    fields("colorGrading", colorGrading);
    fields("vignette", vignette);
}

}  // namespace karn
