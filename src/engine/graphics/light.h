#pragma once

#include "engine/content/enum_names.h"
#include "engine/graphics/tracked.h"
#include "engine/math/color.h"

namespace karn {

/// Directional and spot lights shine along their object's forward axis.
class Light : public Tracked<Light> {
public:
    enum class Type { Directional, Point, Spot };

    Type type = Type::Point;
    Color color = kWhite;
    float intensity = 1;
    float range = 10;
    float spotAngle = 45;  // the whole cone, in degrees
    bool shadows = true;   // only the strongest directional light casts them

    void Describe(Fields& fields) override;
};
KARN_ENUM_NAMES(Light::Type, "Directional", "Point", "Spot")

/// A shaft of light in the air, along its object's forward axis. It lights nothing.
class LightBeam : public Tracked<LightBeam> {
public:
    Color color = kWhite;
    float fadeEnd = 6;       // the distance at which it has faded out
    float alphaInside = 1;   // of its core
    float alphaOutside = 1;  // of its mantle
    float radius = 0.5f;     // at the source
    float spotAngle = 20;    // the whole cone, in degrees

    void Describe(Fields& fields) override;
};

}  // namespace karn
