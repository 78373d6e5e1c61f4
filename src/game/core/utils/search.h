// Searches of a subtree: the object itself, then its children in order, depth first. Inactive objects count
// unless `enabledOnly` is asked for.
#pragma once

#include "engine/scene/object.h"

namespace karn {
class MeshRenderer;
class MoveBlocker;
class PowerwallGhost;
}  // namespace karn

namespace karn::Utils {

Ref<Object> FindObject(Object& go, std::string_view name, bool ignoreCase = false);
/// The same, with a log line for a miss unless `quiet`.
Ref<Object> FindObject(std::string_view name, Object& refObj, bool quiet = false, bool ignoreCase = false);
std::vector<Ref<Object>> FindObjects(Object& go, std::string_view name, bool ignoreCase, bool enabledOnly);
/// The objects that a level names, in the order of the names. A miss is logged and left out.
std::vector<Ref<Object>> FindNamedObjects(const std::vector<std::string>& names, Object& refObj);
/// The way back, for capturing a record. An empty slot gives an empty name.
std::vector<std::string> NamesOf(const std::vector<Ref<Object>>& objects);

bool HasObject(const Object& searchRoot, const Object& go);
/// Whether the player is somewhere below `obj`.
bool HasPlayer(Object& obj);
Ref<MoveBlocker> GetMoveBlocker(Object& go);
/// The wall ghosts among the direct children of the oldest level.
std::vector<Ref<PowerwallGhost>> GetPWGhosts(bool enabledOnly);

std::vector<Ref<MeshRenderer>> GetMeshRenderers(Object& go, bool enabledOnly);
/// The average of the meshes' centres; the object's position when it has none.
Vec3 GetMeshCenter(Object& go, bool enabledOnly);
/// Whether a camera sees one of its meshes.
bool IsVisible(Object& go);

}  // namespace karn::Utils
