#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace karn {

class PlatformRotateFx;

/// Draws a turner's preview line. Its points follow indicators, which walk from dot to dot.
class PlatformRotateLineAnimation {
public:
    explicit PlatformRotateLineAnimation(PlatformRotateFx& owner) : platformRotateFx(owner) {}

    /// Grows the line along these dots.
    void ShowLine(std::vector<Vec3> positions);
    /// Runs the line off ahead when the platform has moved, else draws it back in.
    void HideLine(bool platformMoved);
    void RemoveLine();

private:
    enum class Walk { Expand, ShrinkFromEnd, RunOff };

    void ShowHead();
    void HideHead();
    void KillWalks();
    void MoveIndicatorAndLine(int targetIndex, int currentPosIndex, Walk walk);

    PlatformRotateFx& platformRotateFx;
    bool isShowing = false;
    std::vector<Vec3> targetPositions;
};

}  // namespace karn
