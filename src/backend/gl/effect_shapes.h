// The triangles of what has no mesh, made anew for each frame, in world space.
#pragma once

#include "engine/graphics/mesh.h"

namespace karn {

class LightBeam;
class Object;
class ParticleSystem;
class RibbonRenderer;
class SpriteRenderer;

Geometry ShapeOf(const SpriteRenderer& sprite, const Object& eye);
Geometry ShapeOf(const RibbonRenderer& ribbon, const Object& eye);
Geometry ShapeOf(const ParticleSystem& system, const Object& eye);
Geometry ShapeOf(const LightBeam& beam);

}  // namespace karn
