#pragma once

#include "engine/graphics/mesh.h"

namespace karn {

/// Makes the model that a mesh record spells out. Throws a `ContentError` when the record is faulty.
Geometry BuildMesh(const Value& record, Fields& fields);

}  // namespace karn
