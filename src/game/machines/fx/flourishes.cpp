/*
 * Starts self-running tweens on scene objects and keeps no handle to them.
 */
#include "game/machines/fx/flourishes.h"

#include "engine/math/random.h"
#include "engine/tween/object_tweens.h"

namespace karn {

void SpinEndlessly(Object& object, float degreesPerSecond) {
    // One loop lasts one second, so 90 degrees per second turns 0 to 90, then 90 to 180.
    TweenRotation(object, object.euler() + kUp * degreesPerSecond, 1, RotateMode::Beyond360)
        .Ease(Ease::Linear)
        .Loops(-1, LoopType::Incremental);
}

void ScaleSparks(Object& group, Vec2 sizes) {
    for (const Ref<Object>& spark : group.children()) {
        const float size = RandomFloat(sizes.x, sizes.y);
        TweenScale(spark, Vec3::All(size), 0.3f).Delay(RandomFloat(0, 0.2f));
    }
}

}  // namespace karn
