#pragma once

#include <array>

#include "engine/graphics/material.h"
#include "engine/math/bounds.h"

namespace karn {

/// Four floats, as a shader reads them.
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    Vec4() = default;
    Vec4(float first, float second, float third, float fourth) : x(first), y(second), z(third), w(fourth) {}
    Vec4(Vec3 v, float fourth) : Vec4(v.x, v.y, v.z, fourth) {}
    Vec4(Color c) : Vec4(c.r, c.g, c.b, c.a) {}
};

/// What the shaders know of one thing drawn: its pose and its material's values. surface.vert reads it texel
/// by texel, in this order.
struct DrawRecord {
    std::array<Vec4, 3> pose;  // the rows of the matrix
    std::array<Vec4, 5> colors;
    Vec4 mainTiling;  // scale, then offset
    Vec4 maskTiling;
    Vec4 look;   // desaturation, emission, haze, whether it shines while the world turns
    Vec4 first;  // these two mean something else to each fragment shader, which names their parts
    Vec4 second;

    void SetPose(const Affine& map);
};

/// Where a material is used.
struct Placement {
    Affine pose;
    Bounds shape;    // of the mesh, in its own space
    float base = 0;  // the height of the renderer's object
    bool onGlowLayer = false;
    std::optional<Shader> replacement;  // draws it in place of the material's own
};

DrawRecord RecordOf(const Material& material, const Placement& placement);

const Material::Texture& MainTextureOf(const Material& material);
const Material::Texture& MaskTextureOf(const Material& material);
/// From 0, unseen, to 1.
float OpacityOf(const Material& material);

}  // namespace karn
