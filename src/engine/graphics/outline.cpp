/*
 * Binds the outline's colour and width to their content fields.
 */
#include "engine/graphics/outline.h"

#include "engine/content/fields.h"

namespace karn {

void Outline::Describe(Fields& fields) {
    fields("color", color);
    fields("width", width);
}

}  // namespace karn
