/*
 * Answers which properties a shader reads, from one 32-bit set per shader. `HasProperty` picks the
 * set by the shader's number and tests the property's bit; `PropertyNamed` turns a name into a
 * property by its place in the name list. The lookups lean on the order of the enums, so a value
 * added or moved there must be matched in the names and in `kProperties`.
 */
#include "engine/graphics/shader.h"

#include <algorithm>
#include <array>

namespace karn {
namespace {

template <class... Properties>
constexpr uint32_t SetOf(Properties... properties) {
    // `Color` is 0 and `MainTex` is 5, so a set of both is 1 | 32 = 33.
    return ((1U << static_cast<int>(properties)) | ...);
}

using P = Property;

constexpr uint32_t kToon =
    SetOf(P::Color, P::MainTex, P::GlowMaskTex, P::Desat, P::Limit, P::ShadowSaturation, P::ShadowValue,
          P::RimStrength, P::Emission, P::Haze, P::Sway);
constexpr uint32_t kUnlit = SetOf(P::Color, P::MainTex, P::AlphaMap, P::Desat, P::Emission, P::Haze,
                                  P::Additive, P::Soft, P::Streaks);

/// In the order of `Shader`.
constexpr std::array kProperties{
    kToon,
    kToon | SetOf(P::Alpha),
    kToon | SetOf(P::Color2, P::Color3),
    SetOf(P::Color, P::Color2, P::Color3, P::Color4, P::Color5, P::MainTex, P::Desat, P::DistAmt,
          P::RefractionAmt, P::Emission, P::Haze, P::BandTilt),
    SetOf(P::Color, P::Color2, P::Color3, P::Speed, P::DistAmt, P::Haze),
    kUnlit,
    kUnlit | SetOf(P::Alpha, P::Speed),
    SetOf(P::Color, P::ShadowTex, P::Haze),
    SetOf(P::Strength),
};

}  // namespace

std::optional<Property> PropertyNamed(std::string_view name) {
    const auto names = EnumNames(Property{});
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) return std::nullopt;
    return static_cast<Property>(found - names.begin());
}

bool HasProperty(Shader shader, Property property) {
    return (kProperties.at(static_cast<size_t>(shader)) & SetOf(property)) != 0;
}

std::string_view ShaderTag(Shader shader, std::string_view tag) {
    if (tag != "RenderType") return "";
    // Compares places in the enum: `Crystal`, 3, is still opaque, while `Water`, 4, and those
    // after it are transparent.
    return shader < Shader::Water ? "Opaque" : "Transparent";
}

}  // namespace karn
