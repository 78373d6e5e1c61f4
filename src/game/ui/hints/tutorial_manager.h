#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/single.h"
#include "game/ui/hints/tutorial_data.h"

namespace karn {

class CanvasGroup;
class Image;
class TutorialPage;

/// Shows the gesture hints, one at a time, over a shared dimmed backdrop. Every hint closes when a level has
/// loaded and when the game pauses. A paper or a dialog that lies open hides them.
class TutorialManager : public Behaviour, public Single<TutorialManager> {
public:
    std::vector<Ref<TutorialPage>> _pages;
    Ref<Image> bg;

    void Describe(Fields& fields) override;

    /// Replaces a request that still waits. A page may place its gesture over `target`.
    void PlayTutorial(const TutorialData& tutorial, Ref<Object> target = nullptr);
    void ExitAll();
    bool IsPlaying() const;

    /// Fades the backdrop, in game time.
    void SetBg(float alpha, float dur, float delay);

    /// While a paper or a dialog lies open, the hints and their backdrop fade out of sight but go on by their
    /// rules; whatever is left of them shows again once it has gone, or when a level has loaded.
    void SetCovered(bool state);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnLevelLoaded();

    Routine PlayTutorialRoutine(TutorialData tutorial, Ref<Object> target);

    RoutineId _startRoutine;
    Ref<CanvasGroup> _cover;  // over the pages and the backdrop
};

}  // namespace karn
