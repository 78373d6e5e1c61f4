#pragma once

#include <optional>

#include "engine/canvas/rect.h"

namespace karn {

class Camera;
class Object;

/// Where the meshes below `object` show through `camera`, from the points of the meshes, in shares of the
/// screen's width and height from the bottom left: boxes round the parts of a rig stand well out of them.
/// None when any point lies behind the camera, or nothing is drawn.
std::optional<Area> OnScreen(Object& object, const Camera& camera);

}  // namespace karn
