// The tokens of the papers she has found, which fly from her hand to an altar's pillars and back.
#include "engine/tween/object_tweens.h"
#include "game/control/player/char_player.h"
#include "game/core/progress/progress_manager.h"
#include "game/core/utils/walks.h"

namespace karn {

void CharPlayer::ResetBonusCollectables() {
    for (const Ref<Object>& token : _bonusCollectables) {
        // The spin begun in BonusCollectablesMoveToExit loops without end, so it would go on
        // turning a hidden token.
        KillTweens(token);
        token->SetActive(false);
        token->SetParent(_bonusCollectableGroup);
        token->SetLocalScale(kOne);
    }
}

void CharPlayer::BonusCollectablesMoveToExit(const std::vector<Ref<Object>>& holders, float dur) {
    constexpr float kAbovePillar = 3;
    // A running chase would pull the tokens back to her hand.
    _bcChase = false;
    const auto found = static_cast<size_t>(ProgressManager::Instance().BonusCollecetableCount());
    // The smallest count keeps the index valid in both lists: with 5 found, 6 tokens and 3
    // holders, 3 tokens fly.
    for (size_t i = 0; i < std::min({found, _bonusCollectables.size(), holders.size()}); ++i) {
        Object& token = *_bonusCollectables[i];
        token.SetParent(_bonusCollectableGroup);
        token.SetActive(true);
        Utils::MoveObjectToPosition(token, {.startPos = lightMesh->position(),
                                            .targetPos = holders[i]->position() + kUp * kAbovePillar,
                                            .startScale = Vec3::All(0.3f),
                                            .dur = dur});
        token.SetRotation({});
        // Each loop adds 90 degrees in 2 s to where the last one ended, which makes a steady full
        // turn every 8 s.
        TweenRotation(token, {0, 90, 0}, 2, RotateMode::Beyond360)
            .Ease(Ease::Linear)
            .Loops(-1, LoopType::Incremental);
    }
}

void CharPlayer::EnableBonusCollectableChase() {
    for (const Ref<Object>& token : _bonusCollectables) {
        KillTweens(token);
        KillTweens(token->name + "PARENT_TWEEN");
        token->SetParent(_bonusCollectableGroup);
    }
    _bcChase = true;
    // The share starts at nothing and grows by 0.005 a call, so the tokens set off gently and the
    // chase lasts about 200 calls at most.
    _bcChaseLerp = 0;
}

void CharPlayer::ChaseWithTokens() {
    constexpr float kHome = 0.2f, kHomeScale = 0.2f, kQuickening = 0.005f;
    const Vec3 hand = lightMesh->position();
    // Cleared first, then set again by each token still on its way. The call that hides the last
    // one therefore ends the chase, and tokens that were never sent out do not prolong it.
    _bcChase = false;
    for (const Ref<Object>& token : _bonusCollectables) {
        if (!token->activeByItself()) continue;
        if (_bcChaseLerp >= 1 || Distance(token->position(), hand) < kHome) {
            token->SetActive(false);
            continue;
        }
        token->SetPosition(Slerp(token->position(), hand, _bcChaseLerp));
        token->SetLocalScale(Slerp(token->localScale(), Vec3::All(kHomeScale), _bcChaseLerp));
        _bcChase = true;
    }
    _bcChaseLerp += kQuickening;
}

}  // namespace karn
