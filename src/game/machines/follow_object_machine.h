#pragma once

#include <string>
#include <vector>

#include "game/machines/base_machine.h"

namespace karn {

/// What a level says about what a machine carries, and what blocks it.
struct FollowSettings {
    std::vector<std::string> followObjectNames;
    std::vector<std::string> blockObjectNames;
    bool blockByPlayer = false;

    void Describe(Fields& fields);
};

/// A machine that carries other objects of its level, by putting them under its moving part, and that
/// other objects can block. Both are named in its record and looked for under the machine's parent.
class FollowObjectMachine : public BaseMachine, public FollowSettings {
public:
    std::vector<Ref<Object>> followObjects;        // found when the level has loaded
    std::vector<Ref<Object>> followObjectParents;  // where each of them was found
    std::vector<Ref<Object>> blockObjects;         // found at `Init`

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void Init() override;

    virtual void UpdateFollowObjects();
    /// Takes the follow objects aboard before a move. A platform that is off stays behind.
    virtual void ParentFollowObjects();
    virtual void ResetFollowObjects();

    /// A name that matches nothing is skipped.
    std::vector<Ref<Object>> GetObjectsFromNames(const std::vector<std::string>& names, bool addPlayer);
    /// Whether the machine or anything it carries is on screen.
    bool IsVisible();
    /// Whether the player stands on the machine or one of its platforms, other than `excludeObject`.
    bool HasPlayerExcludeCheck(Object& excludeObject);
    Ref<Object> GetFollowObjectWithPlayer();
    /// Whether `go` is one of the blocking objects, or a part of one.
    bool IsBlockedBy(Object& go) const;
};

class FollowObjectMachineData : public BaseMachineData, public FollowSettings {
public:
    void GetData(Object& go) override;
    using ObjectData::Describe;

protected:
    void DescribeSettings(Fields& fields) override;
    Ref<Component> GetScript(Object& go) override {
        return RequireScript<FollowObjectMachine>(go, "FollowObjectMachine");
    }
};

}  // namespace karn
