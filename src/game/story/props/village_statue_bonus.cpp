/*
 * Counts the fires as they are triggered and answers each with a camera shake. Every fire before
 * the last queues an ebb of the water on one shared sequence, and the last one replaces that
 * sequence with the routine that raises the statue. Both ways end in Calm, which also runs when
 * the behaviour is enabled or disabled.
 */
#include "game/story/props/village_statue_bonus.h"

#include "engine/content/fields.h"
#include "engine/tween/object_tweens.h"
#include "game/core/level/level_manager.h"
#include "game/machines/particles/particles_trigger.h"
#include "game/story/stagecraft.h"

namespace karn {

void VillageStatueBonus::Describe(Fields& fields) {
    fields("fires", fires);
    fields("target", target);
    fields("water", water);
    fields("animationCurve", animationCurve);
}

void VillageStatueBonus::OnEnabled() {
    Listen(LevelManager::postLevelLoadedEvent, &VillageStatueBonus::Init);
    Calm();
}

void VillageStatueBonus::OnDisabled() {
    Calm();
}

void VillageStatueBonus::Init() {
    // Only while enabled: a level that is hidden and shown again comes here again.
    for (const Ref<ParticlesTrigger>& fire : fires)
        Listen(fire->OnTriggered, &VillageStatueBonus::SetPosition);
}

void VillageStatueBonus::Calm() {
    tweener.Kill();
    if (const Ref<CameraShake> shake = CameraShake::InstanceOrNone()) shake->SetEnabled(false);
}

void VillageStatueBonus::SetPosition() {
    TheShake().SetEnabled(true);
    TheShake().MassShake({0.2f, 0.2f, 0}, 4);
    if (++count == fires.size()) {
        // A queued ebb would go on pulling the water against the routine's levels, and its
        // completion would call Calm in the middle of the rise.
        tweener.Kill();
        StartRoutine(TriggerAnimation());
        return;
    }
    // A fire that comes during an ebb adds its own to the end, so the two play in turn.
    if (!tweener) tweener = NewSequence(water);
    tweener.Append(TweenLocalPositionY(water, -0.5f, 1).Ease(Ease::InOutQuad))
        .Append(TweenLocalPositionY(water, -1.5f, 2).Delay(1).Ease(Ease::OutBack))
        .OnComplete(this, &VillageStatueBonus::Calm);
}

Routine VillageStatueBonus::TriggerAnimation() {
    constexpr float kRiseDur = 7;
    co_await Seconds(1);
    TheSound().PlayStorySound("statue_moving_302");
    TweenLocalPositionY(target, target->localPosition().y + 9.2f, kRiseDur).Ease(animationCurve);
    // Two steps of 3.5 seconds fill the 7 of the rise: down to -2, then up to -1.
    for (const float level : {-2.0f, -1.0f}) {
        TweenLocalPositionY(water, level, kRiseDur / 2).Ease(Ease::InOutQuad);
        co_await Seconds(kRiseDur / 2);
    }
    Calm();
}

}  // namespace karn
