/*
 * Searches object trees for names, tags and components. Searches for one object go through
 * `FirstWhere`, while those that collect several run their own walk or read a list of children. A
 * walk's callback returns whether to go on below the object it was given, which is how whole
 * branches are left out. `GetMeshRenderers` supplies the meshes for both the centre and the
 * visibility test.
 */
#include "game/core/utils/search.h"

#include "engine/graphics/renderer.h"
#include "engine/system/log.h"
#include "game/core/constants.h"
#include "game/core/level/level_manager.h"
#include "game/machines/move_blocker.h"
#include "game/story/ghosts/powerwall_ghost.h"

namespace karn::Utils {
namespace {

bool IsNamed(const Object& object, std::string_view name, bool ignoreCase) {
    return ignoreCase ? EqualsIgnoringCase(object.name, name) : object.name == name;
}

template <class Test>
Ref<Object> FirstWhere(Object& top, Test test) {
    Ref<Object> found;
    top.Walk([&](Object& object) {
        // Returning false only stops the descent, and siblings may still be visited. The check of
        // `found` keeps them from replacing the first match.
        if (!found && test(object)) found = object;
        return !found;
    });
    return found;
}

}  // namespace

Ref<Object> FindObject(Object& go, std::string_view name, bool ignoreCase) {
    return FirstWhere(go, [&](const Object& object) { return IsNamed(object, name, ignoreCase); });
}

Ref<Object> FindObject(std::string_view name, Object& refObj, bool quiet, bool ignoreCase) {
    const Ref<Object> found = FindObject(refObj, name, ignoreCase);
    if (!found && !quiet) LogInfo("Object not found under {} (Object): {}", refObj.name, name);
    return found;
}

std::vector<Ref<Object>> FindObjects(Object& go, std::string_view name, bool ignoreCase, bool enabledOnly) {
    std::vector<Ref<Object>> found;
    go.Walk([&](Object& object) {
        // An inactive object takes its whole branch out of the search.
        if (enabledOnly && !object.activeInScene()) return false;
        if (IsNamed(object, name, ignoreCase)) found.emplace_back(object);
        return true;
    });
    return found;
}

std::vector<Ref<Object>> FindNamedObjects(const std::vector<std::string>& names, Object& refObj) {
    std::vector<Ref<Object>> found;
    for (const std::string& name : names) {
        // A miss makes the result shorter than `names`, so the indexes of the two need not line
        // up. A name listed twice gives its object twice.
        if (const Ref<Object> object = FindObject(name, refObj)) found.push_back(object);
    }
    return found;
}

std::vector<std::string> NamesOf(const std::vector<Ref<Object>>& objects) {
    std::vector<std::string> names;
    // Empty slots keep their place, so here each name has the index of its object.
    for (const Ref<Object>& object : objects) names.push_back(object ? object->name : "");
    return names;
}

bool HasObject(const Object& searchRoot, const Object& go) {
    return go.IsWithin(searchRoot);
}

bool HasPlayer(Object& obj) {
    return static_cast<bool>(FirstWhere(
        obj, [&obj](const Object& below) { return &below != &obj && below.tag == Constants::TAG_PLAYER; }));
}

Ref<MoveBlocker> GetMoveBlocker(Object& go) {
    const std::vector<Ref<MoveBlocker>> blockers = go.GetAllBelow<MoveBlocker>(/*includeInactive=*/true);
    // Several blockers may exist; the first in the list is taken, and null stands for none.
    return blockers.empty() ? nullptr : blockers.front();
}

std::vector<Ref<PowerwallGhost>> GetPWGhosts(bool enabledOnly) {
    const Object& levelRoot = *LevelManager::Instance().levelRoot;
    std::vector<Ref<PowerwallGhost>> ghosts;
    // `Child(0)` below needs a child to exist. `levelRoot` itself is dereferenced unchecked, so it
    // must be set before this is called.
    if (levelRoot.childCount() == 0) return ghosts;
    for (const Ref<Object>& child : levelRoot.Child(0).children()) {
        const Ref<PowerwallGhost> ghost = child->Get<PowerwallGhost>();
        if (ghost && (!enabledOnly || ghost->switchedOn())) ghosts.push_back(ghost);
    }
    return ghosts;
}

std::vector<Ref<MeshRenderer>> GetMeshRenderers(Object& go, bool enabledOnly) {
    std::vector<Ref<MeshRenderer>> renderers;
    go.Walk([&](Object& object) {
        // The starting object is exempt, so the meshes of an inactive `go` are still found. Below
        // it, an object switched off by its own flag drops its branch; the state of anything above
        // `go` plays no part.
        if (enabledOnly && &object != &go && !object.activeByItself()) return false;
        const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>();
        if (renderer && (!enabledOnly || renderer->switchedOn())) renderers.push_back(renderer);
        return true;
    });
    return renderers;
}

Vec3 GetMeshCenter(Object& go, bool enabledOnly) {
    const std::vector<Ref<MeshRenderer>> renderers = GetMeshRenderers(go, enabledOnly);
    // Returning here also avoids a division by zero.
    if (renderers.empty()) return go.position();
    Vec3 sum;
    for (const Ref<MeshRenderer>& renderer : renderers) sum += renderer->bounds().center;
    // Each mesh weighs the same whatever its size: centres at x = 0, 0 and 6 give 2, not the
    // midpoint 3.
    return sum / static_cast<float>(renderers.size());
}

bool IsVisible(Object& go) {
    const std::vector<Ref<MeshRenderer>> renderers = GetMeshRenderers(go, true);
    // An object without enabled meshes is not visible, as `any_of` is false for an empty list.
    return std::any_of(renderers.begin(), renderers.end(),
                       [](const Ref<MeshRenderer>& renderer) { return renderer->IsVisible(); });
}

}  // namespace karn::Utils
