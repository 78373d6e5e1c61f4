/*
 * Moves a pair of eyes toward the player on every physics step, around the local position they had
 * at the start.
 */
#include "game/story/props/eyes_following.h"

#include "engine/content/fields.h"
#include "engine/scene/scene.h"
#include "engine/system/log.h"

namespace karn {

void TempEyesFollowing::Describe(Fields& fields) {
    fields("eyes", eyes);
}

void TempEyesFollowing::OnStarted() {
    player = FindInScene("PlayerCube");
    startPos = eyes->localPosition();
}

void TempEyesFollowing::PhysicsTick() {
    // The direction has length 1, so the eyes stray at most 3.5 from startPos.
    const Vec3 gaze = startPos + Normalized(player->position() - eyes->position()) * 3.5f;
    LogInfo("({:.1f}, {:.1f}, {:.1f})", gaze.x, gaze.y, gaze.z);
    eyes->SetLocalPosition(gaze.WithZ(0));
}

}  // namespace karn
