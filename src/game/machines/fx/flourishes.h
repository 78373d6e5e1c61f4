// Small motions that several machines' looks share.
#pragma once

#include "engine/scene/object.h"

namespace karn {

/// Turns an object about the world's vertical until its tweens are killed.
void SpinEndlessly(Object& object, float degreesPerSecond);

/// Brings each child of `group` to a size drawn from `sizes`, each in its own time.
void ScaleSparks(Object& group, Vec2 sizes);

}  // namespace karn
