#pragma once

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/single.h"
#include "engine/tween/tween.h"
#include "game/core/constants.h"

namespace karn {

class Button;
class ChapterScrollScreen;
class CollectableScrollScreen;
class CreditScreen;
class Image;
class Rect;
class TutorialScrollScreen;
class UiTitleController;

struct FadeOutOptions {
    float duration = Constants::LEVEL_FADE_DUR;
    float val = 1;  // the alpha to reach
    int loopNum = 0;
    LoopType loopTyp = LoopType::Yoyo;
    float delay = 0;
    bool disable = false;  // also takes walking and turning away from the player
    Action onCompleteFunc{};
    Color color = kClear;  // clear stands for the backdrop's colour
};

/// Owns the interface: which screen shows, what its buttons do, and the fade that covers the game.
/// All of it moves in real time. An operation named `...Inst` shows its layout at once. The other `Load...`
/// operations ask for a transition: the elements leave, the layout changes, the new elements arrive. A
/// request made while a transition runs is dropped.
class UIManager : public Behaviour, public Single<UIManager> {
public:
    static UIManager& Instance() { return InstanceOrCreate("UIManager"); }

    Ref<Rect> canvas;
    Ref<Object> cornerGroup;   // the pause and resume buttons
    Ref<Object> splashScreen;  // its children: the title, the start group, the settings group
    Ref<ChapterScrollScreen> chapterScreen;
    Ref<Object> chapterTitleScreen;
    Ref<CollectableScrollScreen> collectableScreen;
    Ref<TutorialScrollScreen> tutorialScreen;
    Ref<CreditScreen> creditScreen;
    Ref<Object> deleteScreen;
    Ref<Image> fadeImage;
    Ref<Object> clickBlocker;  // catches every touch while it is active

    void Describe(Fields& fields) override;

    /// In canvas units.
    Vec2 GetScreenSize() const;
    Ref<Object> PlayButton() const { return _playButton; }
    Ref<Object> PauseButton() const { return _pauseButton; }
    bool IsSwitching() const { return _switchRoutineRunning; }

    // ---- The fade. A new one takes over from the one that runs.

    void FadeOut(const FadeOutOptions& fade);
    /// Keeps the fade's colour and takes its alpha to `val`.
    void FadeIn(float duration, float val = 0, float delay = 0);

    // ---- Layouts

    /// Hides every screen and, unless `skipBG`, the backdrop.
    void DisableEntireUI(bool skipBG);
    void LoadPlayModeInst();
    void LoadCollectableScreenInst();
    /// With neither button it is the end screen, which any touch leaves.
    void LoadCreditScreenInst(bool resume, bool pause, bool bg);
    /// The card is light when `flip` is set.
    void LoadChapterTitleScreen(int chapterId, bool flip);

    // ---- Transitions

    void LoadSettingsMenuFade();
    void LoadDeleteScreen();
    /// Goes back one screen; true when that leads to play.
    bool LoadLastUI();
    /// Entering is a transition, and `postFunc` runs once the menus are gone. Leaving is immediate.
    void SetLevelLoading(bool state, std::string levelName = "", float delay = 0, Action postFunc = {});
    /// The two ways in which the story ends. Nobody could ask again, so they wait for their turn.
    void LoadStartMenuFade();
    void LoadEndScreen();

    /// Fades out, loads the level, and ends in play mode with the game running.
    static void LoadLevelAndPlay(std::string_view levelName);

    void PlayButtonClickSound();
    void PlayButtonClickSoundMajor();

private:
    struct Transition {
        Action func{};  // the layout step
        bool doIn = true;
        bool fadeIn = false;
        bool doOut = true;
        bool fadeOut = false;
        bool skipTitle = false;
        float dur = Constants::UI_FADE_DUR;  // of each half
        float delay = 0;
        Action postFunc{};    // after the layout step
        Action postInFunc{};  // at the very end
    };

    void OnCreated() override;
    void OnStarted() override;

    void SetFadeImage(Color color, const FadeOutOptions& timing);
    void SetDark();
    void SetVisible();

    /// False when the request was dropped.
    bool NewSwitchRoutine(Transition transition);
    void QueueSwitchRoutine(Transition transition);
    Routine AwaitTurn(Transition transition);
    Routine SwitchRoutine(Transition transition);
    Action TitleIdle() const;

    void LoadStartMenu(bool skipTitle = false);
    void LoadSettingsMenuAnim();
    bool LoadPlayMode(bool doOut, bool doIn, float delay);
    void LoadCreditScreen();
    void LoadChapterScreen(bool focusCurrent);
    void LoadCollectableScreen();
    void LoadTutorialScreen();
    void LeaveEndScreen();

    void LoadStartMenuInst();
    void LoadSettingsMenuInst();
    void LoadDeleteScreenInst();
    void LoadChapterScreenInst(bool focusCurrent);
    void LoadTutorialScreenInst();
    void ShowCorner(bool pause, bool resume);

    void WireButtons();
    void OnPauseButton();
    void OnPlayButton();
    void RestartCurrentLevel();
    void LoadLastLevel();
    void LoadLevelFromMenu(const std::string& levelName);
    void ClearProgress();
    void SoundOn();
    void SoundOff();
    void ShowSoundButton(bool soundOn);

    Ref<Object> _pauseButton;
    Ref<Object> _resumeButton;
    Ref<UiTitleController> _titleAnim;
    Ref<Object> _startGroup;
    Ref<Object> _settingsGroup;
    Ref<Object> _restartButton;
    Ref<Object> _playButton;
    Ref<Object> soundOnButton;
    Ref<Object> soundOffButton;
    bool _switchRoutineRunning = false;
    Ref<Object> _root;  // where a transition looks for elements
};

}  // namespace karn
