/*
 * Describes the group's `alpha`, which `DrawList` multiplies into everything below the object.
 */
#include "engine/canvas/canvas_group.h"

#include "engine/content/fields.h"

namespace karn {

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
}

}  // namespace karn
