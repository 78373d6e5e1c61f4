/*
 * Lists the fields of a dialog line and compares two points from the camera's view.
 */
#include "game/story/dialogs/dialog_line.h"

#include "engine/content/fields.h"
#include "game/core/utils/geometry.h"
#include "game/story/stagecraft.h"

namespace karn {

void DialogLine::Describe(Fields& fields) {
    fields("popUp", popUp);
    fields("imageName", imageName);
    fields("position", position);
    fields("posPercentOffset", posPercentOffset);
    fields("size", size);
}

bool StandsLeftOf(Vec3 point, Vec3 other) {
    // Heights are dropped first. Looking along +z, an offset of 2 toward -x crosses to (0, 2, 0),
    // along up; toward +x it gives (0, -2, 0).
    return Utils::IsParallel(Cross((point - other).WithY(0), TheCamera().GetPerspForward().WithY(0)), kUp,
                             false);
}

}  // namespace karn
