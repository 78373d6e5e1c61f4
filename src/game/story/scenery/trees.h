#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace karn {

/// One piece of a tree. A tree grows from the trunk outward and shrinks from the tips inward.
class TreeBranchAnimation : public Behaviour {
public:
    static constexpr int totalPriority = 2;

    float mainDur = 1;       // seconds, for a trunk
    float branchDur = 0.4f;  // and for a branch
    int Priority = 0;        // 0 is the trunk; 1 and 2 are branches, outward
    bool IsEndBranch = false;

    void Describe(Fields& fields) override;

    void SetDefault(Vec3 scale) { object().SetLocalScale(scale); }
    void Grow(float additionalDelay);
    void Shrink(float additionalDelay);
};

/// A tree that grows, sways, shrinks, and bends when the god pulls it. Its pieces lie below it, and those of
/// the trunk have "main" in their names. Swaying overwrites its local rotation, so turn its parent instead.
class TreeBranchesController : public Behaviour {
public:
    bool shouldSwing = false;
    bool shouldShowBranches = true;
    float pulledAngle = 0.3f;  // degrees

    void Describe(Fields& fields) override;

    /// Full-grown and swaying, or gone, at once.
    void SetDefaultState(bool enabled);
    void Grow();
    void Shrink();
    /// Grows or shrinks all but the trunk.
    void ForceBranches(bool state);
    void StartSwinging();
    void StopSwinging();
    void SetPullingAnimation(float dur);
    /// Stops swaying, and bends under the god's hand.
    void Pull();

private:
    std::vector<Ref<TreeBranchAnimation>> Pieces() const;
    void Swing(bool fromAuto);
};

void ShowFullGrown(const std::vector<Ref<TreeBranchesController>>& trees);

/// Background trees that rise and sink together, with their sounds.
class MovingBgTrees : public Behaviour {
public:
    std::vector<Ref<TreeBranchesController>> trees;
    std::vector<Ref<TreeBranchesController>> godHoldedTrees;  // those that the god grips
    bool currentState = false;                                // raised

    void Describe(Fields& fields) override;

    void SetTrees(bool state, bool blend);
    void DoHoldTrees();
    void DoUnholdTrees();
    void ForceBranches(bool state);
};

}  // namespace karn
