/*
 * Moves the preview line by chains of short tweens: when an indicator reaches a dot, its
 * completion callback starts the step to the next. Point k of the line copies the position of
 * indicator k as that moves. Showing, hiding and removing the line kill the running chains before
 * they start anything new, so no indicator follows two at once.
 */
#include "game/machines/fx/platform_rotate_line_animation.h"

#include <utility>

#include "engine/graphics/line_renderer.h"
#include "engine/tween/object_tweens.h"
#include "game/machines/fx/platform_rotate_fx.h"

namespace karn {

// Needs at least one position and no more than there are indicators, since both are reached with
// `at`.
void PlatformRotateLineAnimation::ShowLine(std::vector<Vec3> positions) {
    targetPositions = std::move(positions);
    isShowing = true;
    KillWalks();
    // The points begin at the platform, not where the last line left the indicators.
    for (const Ref<Object>& indicator : platformRotateFx.Indicators)
        indicator->SetPosition(targetPositions.at(0));
    platformRotateFx.line->points.assign(targetPositions.size(), targetPositions.at(0));
    ShowHead();
    // Index -1 stands before the first dot, so indicator 5 steps through dots 0 to 5 and stops
    // there.
    for (int k = static_cast<int>(targetPositions.size()) - 1; k >= 0; --k)
        MoveIndicatorAndLine(k, -1, Walk::Expand);
}

void PlatformRotateLineAnimation::HideLine(bool platformMoved) {
    // Only the first call after `ShowLine` starts a walk; a repeat would begin it anew.
    if (!std::exchange(isShowing, false)) return;
    KillWalks();
    for (int k = 0; k < static_cast<int>(targetPositions.size()); ++k) {
        MoveIndicatorAndLine(k, platformMoved ? 0 : k, platformMoved ? Walk::RunOff : Walk::ShrinkFromEnd);
    }
}

void PlatformRotateLineAnimation::RemoveLine() {
    KillWalks();
    HideHead();
    platformRotateFx.line->points.clear();
}

void PlatformRotateLineAnimation::KillWalks() {
    for (const Ref<Object>& indicator : platformRotateFx.Indicators) KillTweens(indicator);
}

void PlatformRotateLineAnimation::ShowHead() {
    const Ref<Object> head = platformRotateFx.FxHead;
    if (!head) return;
    head->SetActive(true);
    // A shrink still running would otherwise finish and switch the head off again.
    KillTweens(head);
    TweenScale(head, kOne, 0.2f);
}

void PlatformRotateLineAnimation::HideHead() {
    const Ref<Object> head = platformRotateFx.FxHead;
    if (!head) return;
    KillTweens(head);
    TweenScale(head, kZero, 0.3f).OnComplete(&platformRotateFx, [head] { head->SetActive(false); });
}

// One step of one indicator. The one with the longest way clears the line when it arrives.
void PlatformRotateLineAnimation::MoveIndicatorAndLine(int targetIndex, int currentPosIndex, Walk walk) {
    constexpr float kStepDur = 0.01f;
    const int count = static_cast<int>(targetPositions.size());
    int next = currentPosIndex + (walk == Walk::ShrinkFromEnd ? -1 : 1);
    switch (walk) {
        case Walk::Expand:
            if (next >= count || next > targetIndex) return;
            break;
        case Walk::ShrinkFromEnd:
            if (next >= 0) break;
            if (targetIndex == count - 1) RemoveLine();
            return;
        case Walk::RunOff:
            // Indicator 3 starts with index 0 and so goes first to its own dot 3, not back to dot
            // 1.
            next = std::max(next, targetIndex);
            if (next < count) break;
            if (targetIndex == 0) RemoveLine();
            return;
    }

    const auto point = static_cast<size_t>(targetIndex);
    const Ref<Object> indicator = platformRotateFx.Indicators.at(point);
    const auto drawPoint = [this, point, indicator] {
        std::vector<Vec3>& points = platformRotateFx.line->points;
        // After `RemoveLine` the list is empty, and an unchecked write would go past its end.
        if (point < points.size()) points[point] = indicator->position();
    };
    TweenPosition(indicator, targetPositions[static_cast<size_t>(next)], kStepDur)
        .Ease(Ease::Linear)
        .OnUpdate(&platformRotateFx, drawPoint)
        .OnComplete(&platformRotateFx,
                    [this, targetIndex, next, walk] { MoveIndicatorAndLine(targetIndex, next, walk); });
}

}  // namespace karn
