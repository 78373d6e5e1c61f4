/*
 * Gives decorations their idle motion. The bunting and the plant set up endless back-and-forth
 * tweens once and need no further calls, the rotator works each frame, and the animator trigger
 * waits for the player.
 */
#include "game/story/scenery/decorations.h"

#include "engine/content/fields.h"
#include "engine/math/random.h"
#include "engine/tween/object_tweens.h"
#include "game/story/stagecraft.h"

namespace karn {

void AnimationVillageDecoString::OnCreated() {
    for (const Ref<Object>& flag : object().children()) {
        if (!flag->activeByItself()) continue;
        // The flag starts at one end of its swing and the tween takes it to the mirrored one: 6
        // degrees swings to -6. A draw of 0 leaves it hanging still.
        const Vec3 lean = kRight * static_cast<float>(RandomInt(-8, 8));
        flag->SetLocalEuler(lean);
        TweenLocalRotation(flag, -lean, WholeSeconds(1, 2)).Loops(-1, LoopType::Yoyo);
    }
}

void DecoFxBreathe::OnStarted() {
    const auto draw = [] {
        const auto degrees = static_cast<float>(RandomInt(5, 10));
        return RandomInt(1, 10) < 5 ? degrees : -degrees;
    };
    const Vec3 lean{draw(), 0, draw()};
    object().SetLocalEuler(-lean);
    TweenLocalRotation(object(), lean, 2.4f)
        .Ease(Ease::InOutQuad)
        .Loops(-1, LoopType::Yoyo)
        .Delay(WholeSeconds(0, 2));
}

void AnimatorTrigger::Describe(Fields& fields) {
    fields("animator", animator);
    fields("delay", delay);
}

void AnimatorTrigger::OnCreated() {
    animator->Switch(false);
}

void AnimatorTrigger::OnVolumeEntered(Collider& col) {
    if (IsPlayer(col)) DelayedCall(delay, {this, [this] { animator->Switch(true); }});
}

void SimpleRotator::Describe(Fields& fields) {
    fields("speed", speed);
}

void SimpleRotator::Tick() {
    // The step is multiplied on the left, so it turns about the world's axis even when the object
    // is tilted. Normalizing keeps rounding errors from building up over many frames.
    object().SetRotation(Normalized(Quat::AngleAxis(speed * Time().delta, kUp) * object().rotation()));
}

}  // namespace karn
