/*
 * Names the fields of lights and light beams for content.
 */
#include "engine/graphics/light.h"

#include "engine/content/fields.h"

namespace karn {

void Light::Describe(Fields& fields) {
    // Goes by the names listed with `KARN_ENUM_NAMES`, so those must stay in the order of the
    // enumerators.
    fields("type", type);
    fields("color", color);
    fields("intensity", intensity);
    fields("range", range);
    fields("spotAngle", spotAngle);
    fields("shadows", shadows);
}

void LightBeam::Describe(Fields& fields) {
    fields("color", color);
    fields("fadeEnd", fadeEnd);
    fields("alphaInside", alphaInside);
    fields("alphaOutside", alphaOutside);
    fields("radius", radius);
    fields("spotAngle", spotAngle);
}

}  // namespace karn
