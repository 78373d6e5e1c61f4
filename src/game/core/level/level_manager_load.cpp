// The load itself, from the covered screen to the end of the fade-in.
#include "engine/system/log.h"
#include "game/control/camera/game_camera.h"
#include "game/control/exits/entrance.h"
#include "game/control/player/char_player.h"
#include "game/core/constants.h"
#include "game/core/level/level_manager.h"
#include "game/core/progress/progress_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/ui/screens/chapter_scroll_screen.h"
#include "game/ui/screens/credit_screen.h"
#include "game/ui/ui_manager.h"

namespace karn {
namespace {

// The player waits here between levels, and stays here if the new level has no entrance.
constexpr Vec3 kFarBelowEveryLevel{0, -1000, 0};

// Runs while the old level still exists, before `preLevelFadeInEvent` is raised, so listeners find
// her already out of the way.
void ParkPlayer() {
    GameCamera::Instance().Reset();
    CharPlayer& player = CharPlayer::Instance();
    player.Reset();
    player.SetArrowEnabled(true, /*idle=*/true);
    player.ResetArrow(/*blend=*/true);
    player.object().SetPosition(kFarBelowEveryLevel);
}

// Needs the new level's objects to exist, as it reads the start position from the entrance and
// then looks for ground beneath her.
void PlacePlayer(const LevelData& data, Ref<Object> entrance) {
    CharPlayer& player = CharPlayer::Instance();
    if (entrance) {
        player.object().SetPosition(entrance->Get<Entrance>()->startPosition());
        player.SnapToGround();
    }
    // The else branch matters after the last level: it brings back the offsets that were cleared
    // there.
    if (data.levelName == Constants::LAST_LEVEL) {
        player.ClearDefaultOffsets();
    } else {
        player.RestoreDefaultOffsets();
    }
}

/// How long the finished level stays covered, so that its opening can get under way unseen.
float AnimFadeDelay(const LevelData& data) {
    if (data.levelName == Constants::FIRST_LEVEL) return 2;
    return data.enabledPowerWalls.empty() ? 0.6f : 1.5f;
}

// The load waits for this to finish. Music that counts as global plays on and costs no time;
// otherwise the two waits add 1.2 seconds under the covered screen.
Routine ChangeSound(float musicFade) {
    SoundManager& sound = SoundManager::Instance();
    sound.LevelReset();
    if (sound.IsCurMusicGlobal()) {
        sound.PlayDefaultAmb(4);
        co_return;
    }
    co_await RealSeconds(0.2f);
    sound.StopMusic(musicFade);
    sound.PlayDefaultAmb(10);
    co_await RealSeconds(1);
}

// Runs while the screen is still covered, one frame before `levelInitCompleted`, so that listeners
// find the settings in place. The last level is set before `SaveProgress`, so the save includes
// it.
void RecordAndApply(const LevelData& data) {
    CharPlayer& player = CharPlayer::Instance();
    player.SetColorState(data.envType);
    player.SetArrowTrailSuspended(false);
    UIManager::Instance().chapterScreen->SetLevelEnabled(data.levelName, true);
    ProgressManager::Instance().SetLastLevel(data.levelName);
    ProgressManager::Instance().SaveProgress();
    StateMachine::Instance().enabledDirections = data.enabledDirections;
    player.SetHasLight(data.hasLight);
}

// Takes the loading overlay away, handing `postFunc` on with that call, sets up the play interface
// and the camera, and only then starts the fade-in.
void Reveal(const LevelData& data, float fadeDur, const Action& postFunc) {
    UIManager& ui = UIManager::Instance();
    ui.SetLevelLoading(false, "", 0, postFunc);
    ui.LoadPlayModeInst();
    GameCamera::Instance().SetEnabled(data.cameraEnabled);
    // The first and the last level open with a story scene, which decides when she may walk.
    if (data.levelName != Constants::FIRST_LEVEL && data.levelName != Constants::LAST_LEVEL)
        CharPlayer::Instance().SetEnabled(true);
    ui.FadeIn(fadeDur);
}

/// [d.]hh:mm:ss[.fffffff]
std::string TimeSpanText(double seconds) {
    constexpr long long kTicksPerSecond = 10'000'000;
    // Works in whole ticks of 100 nanoseconds, so the fraction is an exact remainder. 3.25 seconds
    // give 32500000 ticks, which split into 3 whole seconds and 2500000, printed as
    // "00:00:03.2500000". 90061 seconds give "1.01:01:01", as the day part appears only from 86400
    // seconds on.
    const long long ticks = std::llround(seconds * kTicksPerSecond);
    const long long whole = ticks / kTicksPerSecond;
    const std::string days = whole >= 86400 ? Format("{}.", whole / 86400) : "";
    const std::string fraction =
        ticks % kTicksPerSecond != 0 ? Format(".{:07}", ticks % kTicksPerSecond) : "";
    return Format("{}{:02}:{:02}:{:02}{}", days, whole / 3600 % 24, whole / 60 % 60, whole % 60, fraction);
}

}  // namespace

// Restarting under one id means that at most one load runs. An abandoned load may leave
// `levelLoading` set and clicks blocked; the load that replaces it clears both at its end.
void LevelManager::LoadLevelAndFadeIn(Ref<LevelData> data, float fadeDur, float fadeDelay, Action postFunc,
                                      bool disable) {
    RestartRoutine(_loadLevelRoutine,
                   LoadLevelRoutine(data, fadeDur, fadeDelay, std::move(postFunc), disable));
}

// Carries a level from the covered screen to play, raising the five events in their declared
// order. `data` must not be null, as it is read before the first wait. The waits use real time, so
// a stopped game clock doesn't hold them up.
Routine LevelManager::LoadLevelRoutine(Ref<LevelData> data, float fadeDur, float fadeDelay, Action postFunc,
                                       bool disable) {
    if (fadeDur == 0) fadeDur = Constants::LEVEL_FADE_DUR;
    const float animFadeDelay = AnimFadeDelay(*data);
    timer.Start();
    levelLoading = true;
    UIManager::Instance().creditScreen->endingCreditStarted = false;

    ParkPlayer();
    preLevelFadeInEvent.Raise();
    // This also clears `curLevelData`, so listeners that need the old level must act on the event
    // above. The build follows a frame later, because it searches `levelRoot` by name and should
    // not meet a level that is on its way out.
    DeleteAllLevels(disable);
    co_await NextFrame();

    curLevelObj = CreateLevelObjects(*data, *levelRoot);
    // Set together with `curLevelObj` before the event, so that every `Init` it triggers can ask
    // for the current level and its objects.
    curLevelData = data;
    levelInitEvent.Raise();
    PlacePlayer(*data, curLevelObj.entrance);
    levelLoadedEvent.Raise();

    // The sum matches the time left once the music starts to fade. With no delay, an ordinary
    // level and the standard fade it is 0 + 0.6 + 0.8 + 1 = 2.4 seconds, where the 1 is the last
    // wait inside `ChangeSound`, so the old music ends at about the moment the picture is fully
    // visible.
    co_await ChangeSound(fadeDelay + animFadeDelay + fadeDur + 1);
    co_await RealSeconds(fadeDelay);

    RecordAndApply(*data);
    co_await NextFrame();
    levelInitCompleted.Raise();
    co_await RealSeconds(animFadeDelay);

    // For that same ordinary level the reveal comes about 1.8 seconds after the build, or 0.6 when
    // global music plays on.
    Reveal(*data, fadeDur, postFunc);
    postLevelLoadedEvent.Raise();
    co_await RealSeconds(fadeDur);

    // Released only after the fade-in, so no click gets through the blocker while the picture is
    // still appearing.
    UIManager::Instance().clickBlocker->SetActive(false);
    levelLoading = false;
    timer.Stop();
    LogInfo("Loaded level {0}. (Time elapsed: {1} | Collectables count: {2})", data->levelName,
            TimeSpanText(timer.seconds()), _currentCollectableCount);
}

}  // namespace karn
