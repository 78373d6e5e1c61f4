/*
 * Shakes the ground, slides the named statues aside and then opens the way past them. The names
 * are resolved once at the start, and the timeline later moves whatever was found. The shake's
 * step is changed twice, so that the jolts grow, hold while the statues slide, and then die down.
 */
#include "game/story/scenes/igc_head_statue.h"

#include "engine/content/fields.h"
#include "engine/tween/object_tweens.h"
#include "game/core/level/level_manager.h"
#include "game/core/utils/search.h"
#include "game/story/stagecraft.h"

namespace karn {

void IGCHeadStatue::Describe(Fields& fields) {
    fields("targetNames", targetNames);
    fields("distance", distance);
}

void IGCHeadStatue::OnStarted() {
    for (const std::string& name : targetNames) {
        // A name that isn't found is passed over without a message, and the scene plays with the
        // rest.
        if (const Ref<Object> statue = FindInScene(name)) targets.push_back(statue);
    }
}

Routine IGCHeadStatue::TriggerRoutine() {
    TheCamera().SetEnabled(false);
    StartRumble(0.03f, false);
    co_await Seconds(0.2f);

    TheGirl().PlayExpression(PlayerExpression::Scared);
    TheSound().PlayStorySound("statue_moving_305");
    co_await Seconds(0.8f);

    // The jolts have grown by 0.03 each so far; a step of 0 keeps them at their present strength
    // during the slide.
    TheShake().SetMassShakeStep(0);
    TheCamera().followEnabled = false;
    FrameBetween(object().right(), object().forward(),
                 {.weight = 0.35f, .tilt = 10, .at = object().position() + distance, .dur = 3, .fov = 60});
    // The same world offset is added to each statue's own position, so their spacing is kept.
    for (const Ref<Object>& statue : targets)
        TweenPosition(statue, statue->position() + distance, 3).Ease(Ease::InOutQuad);
    co_await Seconds(3);

    // The way to the ghost is open. If she has stepped onto a lift meanwhile, the tile is inactive.
    TheShake().SetMassShakeStep(-0.1f);
    Object& level = *LevelManager::Instance().CurLevelTop();
    for (const char* name : {"HeadStatueFloorCollider", "GhostVillage"})
        Utils::FindObject(level, name)->Get<BoxCollider>()->Switch(true);
}

}  // namespace karn
