#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/single.h"
#include "game/ui/hints/tutorial_data.h"

namespace karn {

class Image;
class TutorialPage;

/// Shows the gesture hints, one at a time, over a shared dimmed backdrop. Every hint closes when a level has
/// loaded and when the game pauses.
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

private:
    void OnCreated() override { RegisterInstance(); }
    void OnEnabled() override;

    Routine PlayTutorialRoutine(TutorialData tutorial, Ref<Object> target);

    RoutineId _startRoutine;
};

}  // namespace karn
