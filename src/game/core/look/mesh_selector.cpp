/*
 * Switches groups of meshes by environment. The level-loaded event leads to UpdateMesh, which asks
 * LevelManager for the current environment and goes through meshSets once. AutoFill builds those
 * sets from object names.
 */
#include "game/core/look/mesh_selector.h"

#include "engine/content/fields.h"
#include "game/core/level/level_manager.h"
#include "game/core/utils/search.h"

namespace karn {

void MeshSelector::MeshSet::Describe(Fields& fields) {
    fields("envType", envType);
    fields("meshGroups", meshGroups);
}

void MeshSelector::Describe(Fields& fields) {
    fields("meshSets", meshSets);
}

void MeshSelector::OnEnabled() {
    Listen<MeshSelector, void>(LevelManager::levelLoadedEvent, &MeshSelector::UpdateMesh);
}

void MeshSelector::UpdateMesh() {
    UpdateMesh(LevelManager::Instance().CurEnvType());
}

void MeshSelector::UpdateMesh(EnvType env) {
    const auto show = [](const MeshSet& set, bool shown) {
        for (const Ref<Object>& group : set.meshGroups) group->SetActive(shown);
    };
    bool found = false;
    for (const MeshSet& set : meshSets) {
        // Sets are applied in list order, so a group listed in two of them ends up as the later
        // one leaves it.
        show(set, set.envType == env);
        found = found || set.envType == env;
    }
    // The loop has just hidden the first set along with the rest, so it has to be shown again.
    if (!found && !meshSets.empty()) show(meshSets.front(), true);
}

void MeshSelector::AutoFill() {
    const std::vector<Ref<Object>> holders =
        Utils::FindObjects(object(), "mesh", /*ignoreCase=*/true, /*enabledOnly=*/false);
    meshSets.clear();
    for (size_t env = 0; env < StateMachine::EnvTypeStrings.size(); ++env) {
        // The index becomes the EnvType, so EnvTypeStrings has to keep the order of the enum.
        MeshSet set{.envType = static_cast<EnvType>(env)};
        for (const Ref<Object>& holder : holders) {
            for (const Ref<Object>& group :
                 Utils::FindObjects(*holder, StateMachine::EnvTypeStrings.at(env), true, false))
                set.meshGroups.push_back(group);
        }
        // An empty set would count as found in UpdateMesh and show nothing, where a missing one
        // falls back to the first set.
        if (!set.meshGroups.empty()) meshSets.push_back(std::move(set));
    }
}

}  // namespace karn
