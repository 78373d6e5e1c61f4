/*
 * Starts the whole camera move at once as tweens whose delays lay them out in time, from 0 to 19
 * seconds.
 */
#include "game/story/ending/temp_ending.h"

#include "engine/content/fields.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_tweens.h"
#include "engine/tween/object_tweens.h"

namespace karn {

void TempEnding::Describe(Fields& fields) {
    fields("all", all);
    fields("endAll", endAll);
    fields("playerWithCam", playerWithCam);
    fields("endPlayerWithCam", endPlayerWithCam);
    fields("player", player);
    fields("endPlayer", endPlayer);
    fields("cam", cam);
}

void TempEnding::OnStarted() {
    TweenPosition(all, endAll->position(), 10);
    TweenLocalPosition(cam->object(), {3, 0, 0}, 7).Delay(3);
    TweenFieldOfView(*cam, 42, 7).Delay(3);
    TweenPosition(playerWithCam, endPlayerWithCam->position(), 3).Delay(11);
    // The camera's first move ends at 3 + 7 = 10 seconds, so this one starts from its end point
    // without overlapping it.
    TweenLocalPosition(cam->object(), {-2, 0, 0}, 3).Delay(11);
    TweenPosition(player, endPlayer->position(), 3).Delay(16);
}

}  // namespace karn
