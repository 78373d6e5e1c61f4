#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/enum_names.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"

namespace karn {

/// A colour that the level's `Atmosphere` supplies, so that one model suits every environment.
enum class Paint : uint8_t { None, Floor, Wall, Shade, Accent, Haze };
KARN_ENUM_NAMES(Paint, "none", "floor", "wall", "shade", "accent", "haze")

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color = kWhite;
    float emissive = 0;  // 0 is lit by the scene, 1 shines by itself
    Paint paint = Paint::None;
};

/// Triangles, whose corners run clockwise when seen from the front.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    /// Adds a copy of `other`, moved by `pose`.
    void Append(const Geometry& other, const Affine& pose = {});
    Bounds Measure() const;
};

/// A model, put together from the engine's shapes. docs/graphics.md lists the fields.
class Mesh : public Asset {
public:
    static constexpr std::string_view kFolder = "meshes";
    static constexpr std::string_view kExtension = ".json";

    const Geometry& geometry() const { return _geometry; }
    const Bounds& bounds() const { return _bounds; }
    /// False only while it loads.
    bool complete() const { return _complete; }

    void LoadValue(const Value& value, Fields& fields) override;

private:
    Geometry _geometry;
    Bounds _bounds;
    bool _complete = false;
};

}  // namespace karn
