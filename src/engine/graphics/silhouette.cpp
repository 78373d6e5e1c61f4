/*
 * Hands the flat shape's two settings to the field visitor by name.
 */
#include "engine/graphics/silhouette.h"

#include "engine/content/fields.h"

namespace karn {

void Silhouette::Describe(Fields& fields) {
    fields("color", color);
    fields("clearance", clearance);
}

}  // namespace karn
