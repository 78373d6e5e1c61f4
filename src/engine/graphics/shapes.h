// The shapes that models are made of. All are white, and have texture coordinates from 0 to 1.
#pragma once

#include <span>

#include "engine/graphics/mesh.h"

namespace karn {

/// How a round shape is divided.
struct Rounding {
    int sides = 8;
    bool smooth = false;
    float sweep = 360;  // degrees, from +z toward +x
};

/// Centred. `bevel` is cut off every edge.
Geometry MakeBox(Vec3 size, float bevel);

/// Centred in the x-y plane, facing -z.
Geometry MakeQuad(Vec2 size);

/// Turns a profile of (radius, height) points about the y axis. An open profile is closed with flat ends.
/// The middle of a side, not an edge, faces +z, so that four sides make an upright box.
Geometry MakeLathe(std::vector<Vec2> profile, Rounding rounding);

/// An outline in the x-y plane, which may be concave, drawn out evenly along z.
Geometry MakeExtrusion(std::vector<Vec2> outline, float depth);

struct TubePoint {
    Vec3 position;
    float radius;
};

/// A pipe or a bough through at least two points.
Geometry MakeTube(std::span<const TubePoint> path, Rounding rounding);

/// Gives every triangle corners of its own and the normal of its plane.
void Flatten(Geometry& geometry);

}  // namespace karn
