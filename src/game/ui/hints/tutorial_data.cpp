/*
 * Binds the four values of a hint request to their field names.
 */
#include "game/ui/hints/tutorial_data.h"

#include "engine/content/fields.h"

namespace karn {

void TutorialData::Describe(Fields& fields) {
    fields("type", type);
    fields("endType", endType);
    fields("endSeconds", endSeconds);
    fields("delay", delay);
}

}  // namespace karn
