/*
 * Scales and turns tree objects with tweens, so that background trees can sprout, sway, bend and
 * vanish. A controller gathers the pieces below it and starts their scale tweens together, while
 * each piece works out its own turn from Priority. The sway runs on the controller's own rotation
 * and renews itself for as long as shouldSwing holds. MovingBgTrees passes one command on to a
 * whole list of controllers.
 */
#include "game/story/scenery/trees.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/math/random.h"
#include "engine/system/text.h"
#include "engine/tween/object_tweens.h"
#include "game/story/stagecraft.h"

namespace karn {

namespace {

/// The trees of a group do not move as one.
float Stagger() {
    return RandomFloat(0, 1.5f);
}

bool IsTrunk(const TreeBranchAnimation& piece) {
    return Contains(piece.object().name, "main");
}

}  // namespace

void TreeBranchAnimation::Describe(Fields& fields) {
    fields("mainDur", mainDur);
    fields("branchDur", branchDur);
    fields("Priority", Priority);
    fields("IsEndBranch", IsEndBranch);
}

void TreeBranchAnimation::Grow(float additionalDelay) {
    if (Priority == 0) {
        TweenScale(object(), kOne, mainDur).Ease(Ease::OutBack).Delay(additionalDelay);
        return;
    }
    constexpr float kOverlap = 0.4f;  // the first branches start before the trunk is done
    // With the default durations, Priority 1 starts at 1 + 0 - 0.4 = 0.6 s and Priority 2 at 1 +
    // 0.4 - 0.4 = 1 s, each on top of additionalDelay. The clamp keeps very short durations from
    // giving a negative turn.
    const float turn = std::max(mainDur + static_cast<float>(Priority - 1) * branchDur - kOverlap, 0.0f);
    TweenScale(object(), kOne, branchDur)
        .Ease(IsEndBranch ? Ease::OutBack : Ease::InQuad)
        .Delay(turn + additionalDelay);
}

void TreeBranchAnimation::Shrink(float additionalDelay) {
    // By default Priority 2 goes at 0 s, Priority 1 at 0.4 s and the trunk at 0.8 - 0.1 = 0.7 s,
    // just before the last branches are gone. A Priority above totalPriority is clamped to 0 and
    // goes with the tips.
    const float delay =
        std::max(branchDur * static_cast<float>(totalPriority - Priority), 0.0f) + additionalDelay;
    if (Priority == 0) {
        TweenScale(object(), kZero, mainDur).Ease(Ease::InQuad).Delay(delay - 0.1f);
    } else {
        TweenScale(object(), kZero, branchDur).Ease(IsEndBranch ? Ease::InBack : Ease::InQuad).Delay(delay);
    }
}

void TreeBranchesController::Describe(Fields& fields) {
    fields("shouldSwing", shouldSwing);
    fields("shouldShowBranches", shouldShowBranches);
    fields("pulledAngle", pulledAngle);
}

std::vector<Ref<TreeBranchAnimation>> TreeBranchesController::Pieces() const {
    return object().GetAllBelow<TreeBranchAnimation>(true);
}

void TreeBranchesController::SetDefaultState(bool enabled) {
    for (const Ref<TreeBranchAnimation>& piece : Pieces()) piece->SetDefault(enabled ? kOne : kZero);
    shouldSwing = enabled;
    Swing(false);
}

void TreeBranchesController::Grow() {
    // One delay is drawn for the whole tree, so its pieces keep their order among themselves.
    // Swaying starts after the same delay, as the trunk begins to rise.
    const float delay = Stagger();
    for (const Ref<TreeBranchAnimation>& piece : Pieces()) {
        if (shouldShowBranches || IsTrunk(*piece)) piece->Grow(delay);
    }
    DelayedCall(delay, {this, &TreeBranchesController::StartSwinging});
}

void TreeBranchesController::Shrink() {
    const float delay = Stagger();
    for (const Ref<TreeBranchAnimation>& piece : Pieces()) piece->Shrink(delay);
    // Clearing the flag lets a sway in progress run out; Swing then returns instead of starting
    // another.
    DelayedCall(delay, {this, [this] { shouldSwing = false; }});
}

void TreeBranchesController::ForceBranches(bool state) {
    const float delay = Stagger();
    // Remembered, so that a later Grow also leaves the branches out or brings them in.
    shouldShowBranches = state;
    for (const Ref<TreeBranchAnimation>& piece : Pieces()) {
        if (IsTrunk(*piece)) continue;
        if (state) {
            piece->Grow(delay);
        } else {
            piece->Shrink(delay);
        }
    }
}

void TreeBranchesController::StartSwinging() {
    shouldSwing = true;
    Swing(false);
}

void TreeBranchesController::StopSwinging() {
    KillTweens(object());
    shouldSwing = false;
}

void TreeBranchesController::Swing(bool fromAuto) {
    if (!shouldSwing) return;
    KillTweens(object());
    const float angle = RandomFloat(-0.5f, 0.5f);
    // A wider swing takes longer: 0.4 degrees gives 0.4 * 3 + 1.8 = 3 s for each of the two
    // tweens.
    const float dur = std::abs(angle) * 3 + 1.8f;
    NewSequence(object())
        .Append(TweenLocalRotation(object(), {0, 0, angle}, dur).Delay(fromAuto ? RandomFloat(0, 0.5f) : 0))
        .Append(TweenLocalRotation(object(), {0, 0, -angle}, dur))
        .OnComplete(this, [this] { Swing(true); });
}

void TreeBranchesController::SetPullingAnimation(float dur) {
    const Vec3 angles = object().localEuler();
    // With the default angle and the 0.2 s from Pull, the tree leans to -0.15 degrees in 0.04 s,
    // then to 0.3 in 0.16 s, and stays bent until swaying starts again.
    NewSequence(object())
        .Append(TweenLocalRotation(object(), angles.WithZ(-0.5f * pulledAngle), 0.2f * dur))
        .Append(TweenLocalRotation(object(), angles.WithZ(pulledAngle), 0.8f * dur));
}

void TreeBranchesController::Pull() {
    StopSwinging();
    SetPullingAnimation(0.2f);
}

void ShowFullGrown(const std::vector<Ref<TreeBranchesController>>& trees) {
    for (const Ref<TreeBranchesController>& tree : trees) tree->SetDefaultState(true);
}

void MovingBgTrees::Describe(Fields& fields) {
    fields("trees", trees);
    fields("godHoldedTrees", godHoldedTrees);
    fields("currentState", currentState);
}

void MovingBgTrees::SetTrees(bool state, bool blend) {
    // Only a blended call is skipped as a repeat; an unblended one sets the scales again whatever
    // currentState says.
    if (blend && state == currentState) return;
    currentState = state;
    if (blend) {
        TheSound().PlayTreesSound(state ? "tree_up" : "tree_down", true, 0);
        TheSound().PlayTreesSound(state ? "tree_idle" : "", false, 1);
    }
    for (const Ref<TreeBranchesController>& tree : trees) {
        if (!blend) {
            tree->SetDefaultState(state);
        } else if (state) {
            tree->Grow();
        } else {
            tree->Shrink();
        }
    }
}

void MovingBgTrees::DoHoldTrees() {
    for (const Ref<TreeBranchesController>& tree : godHoldedTrees) tree->Pull();
}

void MovingBgTrees::DoUnholdTrees() {
    for (const Ref<TreeBranchesController>& tree : godHoldedTrees) tree->StartSwinging();
}

void MovingBgTrees::ForceBranches(bool state) {
    for (const Ref<TreeBranchesController>& tree : godHoldedTrees) tree->ForceBranches(state);
}

}  // namespace karn
