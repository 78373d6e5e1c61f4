#pragma once

#include "engine/scene/behaviour.h"
#include "game/ui/hints/tutorial_data.h"

namespace karn {

/// The base of the hint pages: the gesture it teaches and the rule that ends it. A page plays from
/// `PlayPage` until the fade that `ExitPage` begins has ended in `OnCompleteExit`; overrides call their base.
class TutorialPage : public Behaviour {
public:
    TutorialStartType type = TutorialStartType::None;
    float endSeconds = 1;
    Ref<Object> target;  // a point of the level to show the gesture over

    void Describe(Fields& fields) override;

    /// False once the player has made the gesture in this level.
    bool canStart() const;
    bool IsPlaying() const { return _playing; }

    virtual void PlayPage();
    virtual void ExitPage();
    /// A rule about fingers that is set while one is down begins with the next touch.
    void SetEndType(TutorialEndType endType);
    void SetTransform(Ref<Object> /*target*/) {}

protected:
    static constexpr float kFadeDur = 0.3f;

    void OnDisabled() override { ExitPage(); }
    virtual void OnCompleteExit();

    bool _playing = false;

private:
    void ConnectSingleTouchHold();
    void ConnecDoubleTouchHold();
    void TouchForSecondsAndExit(float dur);
    void ExitOnRelease();
    void Disconnect();
};

}  // namespace karn
