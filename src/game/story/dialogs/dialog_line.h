#pragma once

#include <cstdint>
#include <string>

#include "engine/content/enum_names.h"
#include "engine/math/vector.h"

namespace karn {

class Fields;

/// Who speaks: nobody, the girl, or the dialog's ghost.
enum class DialogPosition : uint8_t { ScreenCenter, Player, This };
KARN_ENUM_NAMES(DialogPosition, "ScreenCenter", "Player", "This")

/// One line of a conversation: a picture in a bubble.
struct DialogLine {
    bool popUp = false;     // the bubble grows anew; a first line always does
    std::string imageName;  // one of the window's pictures
    DialogPosition position = DialogPosition::ScreenCenter;
    Vec2 posPercentOffset;  // percent of the canvas
    float size = 1;

    void Describe(Fields& fields);
};

/// Whether the camera sees one world point to the left of another.
bool StandsLeftOf(Vec3 point, Vec3 other);

}  // namespace karn
