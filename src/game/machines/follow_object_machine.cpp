/*
 * Finds the objects that a machine carries or is blocked by, moves the carried ones between
 * parents, and answers questions about them. Blockers are looked up in `Init`, followers after the
 * level load, when each follower's parent is stored too. `ParentFollowObjects` and
 * `ResetFollowObjects` pair the two lists by index, so the lists must change together.
 */
#include "game/machines/follow_object_machine.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "game/control/player/char_player.h"
#include "game/core/level/level_manager.h"
#include "game/core/utils/search.h"
#include "game/machines/platforms/base_platform.h"

namespace karn {

void FollowSettings::Describe(Fields& fields) {
    fields("followObjectNames", followObjectNames);
    fields("blockObjectNames", blockObjectNames);
    fields("blockByPlayer", blockByPlayer);
}

void FollowObjectMachine::Describe(Fields& fields) {
    BaseMachine::Describe(fields);
    FollowSettings::Describe(fields);
}

void FollowObjectMachine::OnEnabled() {
    BaseMachine::OnEnabled();
    Listen(LevelManager::levelLoadedEvent, &FollowObjectMachine::UpdateFollowObjects);
}

void FollowObjectMachine::Init() {
    followObjects.clear();
    BaseMachine::Init();
    blockObjects = GetObjectsFromNames(blockObjectNames, true);
}

std::vector<Ref<Object>> FollowObjectMachine::GetObjectsFromNames(const std::vector<std::string>& names,
                                                                  bool addPlayer) {
    std::vector<Ref<Object>> found;
    // The parent is read only when there are names, so a machine without them may sit at the root.
    // The player goes in front of the found objects; with no names she is the only entry.
    if (!names.empty()) found = Utils::FindNamedObjects(names, *object().parent());
    if (blockByPlayer && addPlayer) found.insert(found.begin(), CharPlayer::Instance().object());
    return found;
}

void FollowObjectMachine::UpdateFollowObjects() {
    followObjects = GetObjectsFromNames(followObjectNames, false);
    followObjectParents.clear();
    for (const Ref<Object>& go : followObjects) {
        // A platform keeps one `machine`: if two machines name it, the later one to run this line
        // holds it.
        if (const Ref<BasePlatform> platform = go->Get<BasePlatform>()) platform->machine = this;
        followObjectParents.push_back(go->parent());
    }
}

void FollowObjectMachine::ParentFollowObjects() {
    for (size_t i = 0; i < followObjects.size(); ++i) {
        const Ref<BasePlatform> platform = followObjects[i]->Get<BasePlatform>();
        // A platform that is off goes back to its first parent even if an earlier move took it
        // aboard; a follower without a `BasePlatform` goes aboard regardless.
        followObjects[i]->SetParent(platform && !platform->GetEnabled() ? followObjectParents[i] : moveXform);
        if (platform && platform->canUse()) platform->OnParented(object());
    }
}

void FollowObjectMachine::ResetFollowObjects() {
    for (size_t i = 0; i < followObjects.size(); ++i) followObjects[i]->SetParent(followObjectParents[i]);
}

bool FollowObjectMachine::IsVisible() {
    return Utils::IsVisible(object()) ||
           std::any_of(followObjects.begin(), followObjects.end(),
                       [](const Ref<Object>& go) { return Utils::IsVisible(*go); });
}

bool FollowObjectMachine::HasPlayerExcludeCheck(Object& excludeObject) {
    // `_hasPlayer` covers the machine's own floor, and followers count only if they have a
    // platform. With her on platform A alone, excluding A gives false and excluding B gives true.
    if (&excludeObject != &object() && _hasPlayer) return true;
    return std::any_of(followObjects.begin(), followObjects.end(), [&](const Ref<Object>& go) {
        const Ref<BasePlatform> platform = go->Get<BasePlatform>();
        return go.get() != &excludeObject && platform && platform->HasPlayer();
    });
}

Ref<Object> FollowObjectMachine::GetFollowObjectWithPlayer() {
    for (const Ref<Object>& go : followObjects) {
        if (Utils::HasPlayer(*go)) return go;
    }
    return nullptr;
}

bool FollowObjectMachine::IsBlockedBy(Object& go) const {
    // An empty reference in the list blocks nothing.
    return std::any_of(blockObjects.begin(), blockObjects.end(),
                       [&](const Ref<Object>& blocker) { return blocker && Utils::HasObject(*blocker, go); });
}

void FollowObjectMachineData::DescribeSettings(Fields& fields) {
    BaseMachineData::DescribeSettings(fields);
    FollowSettings::Describe(fields);
}

void FollowObjectMachineData::GetData(Object& go) {
    BaseMachineData::GetData(go);
    const FollowObjectMachine& machine = *go.Get<FollowObjectMachine>();
    // Names are replaced only by a list that holds something: before the level load
    // `followObjects` is empty, and the names then stay as the base call left them.
    if (!machine.followObjects.empty()) followObjectNames = Utils::NamesOf(machine.followObjects);
    if (!machine.blockObjects.empty()) blockObjectNames = Utils::NamesOf(machine.blockObjects);
}

}  // namespace karn
