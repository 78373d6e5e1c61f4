#pragma once

#include "engine/content/enum_names.h"

namespace karn {

class Fields;

/// The gesture that a hint teaches.
enum class TutorialStartType { None, WalkRight, WalkDown, RotateRight, RotateLeft };
KARN_ENUM_NAMES(TutorialStartType, "None", "WalkRight", "WalkDown", "RotateRight", "RotateLeft")

/// What ends a hint: time passing, or one or two fingers moving for that long or lifting.
enum class TutorialEndType { WaitForSeconds, TouchHoldForSeconds, DoubleTouchHoldForSeconds };
KARN_ENUM_NAMES(TutorialEndType, "WaitForSeconds", "TouchHoldForSeconds", "DoubleTouchHoldForSeconds")

/// A request for a hint.
struct TutorialData {
    TutorialStartType type = TutorialStartType::None;
    TutorialEndType endType = TutorialEndType::WaitForSeconds;
    float endSeconds = 0;  // real time
    float delay = 0;       // game time, before it starts

    void Describe(Fields& fields);
};

}  // namespace karn
