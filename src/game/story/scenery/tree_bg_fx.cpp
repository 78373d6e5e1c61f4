/*
 * Hangs a particle effect on the camera at level start, then starts or stops it each frame by
 * comparing its position with the last one. It lives only as long as a background tree can be
 * found.
 */
#include "game/story/scenery/tree_bg_fx.h"

#include "engine/content/fields.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/scene.h"
#include "game/core/level/level_manager.h"

namespace karn {

void TreeBgFx::Describe(Fields& fields) {
    fields("ps", ps);
}

void TreeBgFx::OnEnabled() {
    Listen(LevelManager::levelInitEvent, &TreeBgFx::Init);
}

void TreeBgFx::Init() {
    // The parent comes first, since the position and angles below are relative to it.
    object().SetParent(FindInScene("Persp Camera"));
    object().SetLocalPosition({0, 0, 91});
    object().SetLocalEuler(object().localEuler().WithY(90));
}

void TreeBgFx::LateTick() {
    const Vec3 here = object().position();
    if (here.x != lastPosition.x && here.y != lastPosition.y) {
        ps->Stop();
    } else if (!ps->IsPlaying()) {
        ps->Play();
    }
    lastPosition = here;

    // The search is repeated only when the known tree is gone or inactive.
    if (!_tree || !_tree->activeInScene()) _tree = FindInScene("BgTree");
    if (!_tree) Destroy(object());
}

}  // namespace karn
