/*
 * Aims ghosts at a wall by raycast. `FindStartPoints` refreshes `targets` and rebuilds
 * `startPoints` in the same order, and `UpdateAngle` pairs the two lists by index. `Tick` stands
 * apart from this and draws the component's own ray through the same `CastFrom`.
 */
#include "game/story/ghosts/wall_ghost_mesh.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/graphics/line_renderer.h"
#include "engine/scene/scene.h"
#include "engine/system/log.h"
#include "game/story/ghosts/powerwall_ghost.h"

namespace karn {

namespace {

constexpr float kStartDistance = 20;  // from a ghost to its ray's start

}  // namespace

void WallGhostMesh::Describe(Fields& fields) {
    fields("rayDirection", rayDirection);
    fields("parent", parent);
    fields("targets", targets);
    fields("startPoints", startPoints);
    fields("RayStartPointTemplate", RayStartPointTemplate);
    fields("auto", automatic);
}

std::optional<RayHit> WallGhostMesh::CastFrom(const Object& start) const {
    // The direction turns with the start object, so rotating a start point re-aims its ray.
    return Raycast(start.position(), start.rotation() * rayDirection);
}

void WallGhostMesh::Tick() {
    const Ref<LineRenderer> line = object().Get<LineRenderer>();
    if (!line) return;
    const std::optional<RayHit> hit = CastFrom(object());
    line->Switch(hit.has_value());
    if (!hit) return;
    line->colorAlong = {{{0, {1, 0, 0}}}};
    line->points = {object().position(), hit->point};
}

void WallGhostMesh::CheckTargets() {
    std::vector<Ref<PowerwallGhost>> found = parent->GetAllBelow<PowerwallGhost>();
    // A change in number replaces the list; with an equal count the present entries and their
    // order stay.
    if (found.size() != targets.size()) targets = std::move(found);
}

void WallGhostMesh::ClearStartPoints() {
    for (const Ref<Object>& start : std::exchange(startPoints, {})) DestroyNow(start);
}

void WallGhostMesh::FindStartPoints() {
    CheckTargets();
    ClearStartPoints();
    for (const Ref<PowerwallGhost>& target : targets) {
        const Object& ghost = target->object();
        Object& start = Instantiate(*RayStartPointTemplate);
        start.name = "startPoint" + ghost.name;
        // Backs off against the ray: with the default direction, a ghost at z = 3 gets its start
        // at z = 23.
        start.SetPosition(ghost.position() - rayDirection * kStartDistance);
        start.SetParent(ghost.parent());
        start.MoveAmongSiblings(ghost.siblingIndex() + 1);
        startPoints.emplace_back(start);
    }
}

void WallGhostMesh::UpdateAngle() {
    if (automatic) CheckTargets();
    for (size_t i = 0; i < targets.size(); ++i) {
        // Needs a start point for every target, as `at` throws when one is lacking. Automatic mode
        // empties the list at the end, so `FindStartPoints` has to run before each aiming.
        const std::optional<RayHit> hit = CastFrom(*startPoints.at(i));
        if (!hit) continue;
        LogInfo("Did Hit {}", hit->collider->object().name);
        // The normal points out of the wall, so its opposite turns the ghost's forward into it.
        targets[i]->object().SetRotation(Quat::Look(-hit->normal));
    }
    if (automatic) ClearStartPoints();
}

}  // namespace karn
