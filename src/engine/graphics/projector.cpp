/*
 * Hands the projector's material and the shape of its beam to `Fields` by name.
 */
#include "engine/graphics/projector.h"

#include "engine/content/fields.h"

namespace karn {

void Projector::Describe(Fields& fields) {
    fields("material", material);
    fields("fieldOfView", fieldOfView);
    fields("aspect", aspect);
    fields("farClip", farClip);
}

}  // namespace karn
