/*
 * Packs a material and its placement into the floats that the shaders read. RecordOf fills the
 * parts common to all shaders first, then gives `first` and `second` a layout chosen by shader.
 * The texture and opacity choices go by the material's own shader, even where a replacement
 * decides that layout.
 */
#include "backend/gl/draw_record.h"

namespace karn {
namespace {

Vec4 TilingOf(const Material::Texture& texture) {
    return {texture.scale.x, texture.scale.y, texture.offset.x, texture.offset.y};
}

/// The plane whose height runs from 0 to 1 through a crystal's bands.
Vec4 BandPlane(const Bounds& shape, float tilt) {
    const Vec3 across = Lerp(kUp, kRight + kForward, tilt);
    // Dividing by the box's extent along `across` makes the height grow by 1 from one side to the
    // other. With tilt 0, size.y 2 and center.y 3, rise is (0, 0.5, 0) and the last part -1, so y
    // = 2 gives 0 and y = 4 gives 1. The floor keeps a flat shape from dividing by zero.
    const Vec3 rise = across / std::max(Dot(Abs(across), shape.size()), 1e-4f);
    return {rise, 0.5f - Dot(rise, shape.center)};
}

}  // namespace

void DrawRecord::SetPose(const Affine& map) {
    // Each row holds one coordinate of the three axes and the origin, so its dot product with
    // (point, 1) is that coordinate of the moved point.
    for (int row = 0; row < 3; ++row) pose[row] = {map.x[row], map.y[row], map.z[row], map.origin[row]};
}

DrawRecord RecordOf(const Material& material, const Placement& placement) {
    using P = Property;
    const auto value = [&material](Property property) { return material.floatOf(property); };
    DrawRecord record{
        .colors = {material.colorOf(P::Color).WithAlpha(OpacityOf(material)), material.colorOf(P::Color2),
                   material.colorOf(P::Color3), material.colorOf(P::Color4), material.colorOf(P::Color5)},
        .mainTiling = TilingOf(MainTextureOf(material)),
        .maskTiling = TilingOf(MaskTextureOf(material)),
        .look = {value(P::Desat), value(P::Emission), value(P::Haze), placement.onGlowLayer ? 1.0f : 0.0f}};
    record.SetPose(placement.pose);

    switch (placement.replacement.value_or(material.shader())) {
        case Shader::Toon:
        case Shader::Vanishing:
        case Shader::Rim: {
            constexpr float kBelowEverything = -1e6f;
            // With a base of 2 and a Limit of 1.5 this is the height 3.5. A Limit of 0 or less
            // puts it far below the scene instead.
            const float dissolvedTo =
                value(P::Limit) > 0 ? placement.base + value(P::Limit) : kBelowEverything;
            record.first = {value(P::RimStrength), value(P::ShadowSaturation), value(P::ShadowValue),
                            dissolvedTo};
            // This asks for the material's own shader, so a Rim material keeps its 1 here when a
            // replacement draws it as Toon.
            record.second = {value(P::Sway), material.shader() == Shader::Rim ? 1.0f : 0.0f,
                             MaskTextureOf(material).picture ? 1.0f : 0.0f, 0};
            break;
        }
        case Shader::Crystal:
            record.first = BandPlane(placement.shape, value(P::BandTilt));
            record.second = {0, value(P::RefractionAmt), value(P::DistAmt), 0};
            break;
        case Shader::Water: record.first = {value(P::Speed), value(P::DistAmt), 0, 0}; break;
        default: record.first = {value(P::Additive), value(P::Soft), value(P::Streaks), value(P::Speed)};
    }
    return record;
}

const Material::Texture& MainTextureOf(const Material& material) {
    return material.textureOf(material.shader() == Shader::Shadow ? Property::ShadowTex : Property::MainTex);
}

const Material::Texture& MaskTextureOf(const Material& material) {
    // A shader that has an AlphaMap uses it as its mask; the others fall back on GlowMaskTex.
    const bool masksAlpha = HasProperty(material.shader(), Property::AlphaMap);
    return material.textureOf(masksAlpha ? Property::AlphaMap : Property::GlowMaskTex);
}

float OpacityOf(const Material& material) {
    const float alpha = material.colorOf(Property::Color).a;
    // Alpha works in opposite directions: with a color alpha of 0.8 and Alpha at 0.25, Vanishing
    // gives 0.6 and Glow 0.2. A Crystal drops to 0 once RefractionAmt reaches 1.
    switch (material.shader()) {
        case Shader::Vanishing: return Clamp01(alpha * (1 - material.floatOf(Property::Alpha)));
        case Shader::Glow: return Clamp01(alpha * material.floatOf(Property::Alpha));
        case Shader::Crystal: return material.floatOf(Property::RefractionAmt) < 1 ? Clamp01(alpha) : 0;
        case Shader::Rim: return 1;
        case Shader::Screen: return 0;
        default: return Clamp01(alpha);
    }
}

}  // namespace karn
