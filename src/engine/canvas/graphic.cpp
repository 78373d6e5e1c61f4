/*
 * Gives content the two fields that Image and Text read before their own.
 */
#include "engine/canvas/graphic.h"

#include "engine/content/fields.h"

namespace karn {

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields("catchesTouches", catchesTouches);
}

}  // namespace karn
