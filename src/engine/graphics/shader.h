// The ways a surface can be drawn, and the properties that each one reads. docs/graphics.md shows them.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/content/enum_names.h"

namespace karn {

enum class Shader : uint8_t { Toon, Vanishing, Rim, Crystal, Water, Unlit, Glow, Shadow, Screen };
KARN_ENUM_NAMES(Shader, "Toon", "Vanishing", "Rim", "Crystal", "Water", "Unlit", "Glow", "Shadow", "Screen")

/// Colours, then textures, then floats.
enum class Property : uint8_t {
    Color,
    Color2,
    Color3,
    Color4,
    Color5,
    MainTex,
    GlowMaskTex,
    ShadowTex,
    AlphaMap,
    Desat,
    Alpha,
    Speed,
    DistAmt,
    RefractionAmt,
    Limit,
    ShadowSaturation,
    ShadowValue,
    RimStrength,
    Emission,
    Haze,
    Sway,
    Additive,
    Soft,
    Streaks,
    BandTilt,
    Strength,
    Count,
};
KARN_ENUM_NAMES(Property, "_Color", "_Color2", "_Color3", "_Color4", "_Color5", "_MainTex", "_GlowMaskTex",
                "_ShadowTex", "_AlphaMap", "_Desat", "_Alpha", "_speed", "_distAmt", "_refractionAmt",
                "_Limit", "_Shadow_HSV_S", "_Shadow_HSV_V", "_RimStrength", "_Emission", "_Haze", "_Sway",
                "_Additive", "_Soft", "_Streaks", "_BandTilt", "_Strength")

std::optional<Property> PropertyNamed(std::string_view name);
bool HasProperty(Shader shader, Property property);

/// A shader's tag. There is one, "RenderType": "Opaque" or "Transparent". Any other is empty.
std::string_view ShaderTag(Shader shader, std::string_view tag);

}  // namespace karn
