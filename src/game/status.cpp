/*
 * Gathers a snapshot of the running game from its singletons, and tests each InstanceOrNone result
 * before using it. ReadStatus copies the answers into a Report, which turns values into text as
 * they are added and joins them as JSON on request. The loading and playing tests are shared, so
 * the screen name, the play state and the control flag rest on the same conditions.
 */
#include "game/status.h"

#include <cmath>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/system/log.h"
#include "engine/tween/tween.h"
#include "game/control/player/char_player.h"
#include "game/core/level/level_loader.h"
#include "game/core/level/level_manager.h"
#include "game/core/progress/progress_io.h"
#include "game/ui/screens/chapter_scroll_screen.h"
#include "game/ui/screens/collectable_scroll_screen.h"
#include "game/ui/screens/credit_screen.h"
#include "game/ui/screens/tutorial_scroll_screen.h"
#include "game/ui/ui_manager.h"

namespace karn {
namespace {

// Rounds to the nearest thousandth: 2.71828 becomes 2718.28, then 2718, then 2.718. An input of
// -0.0004 rounds to -0 and comes out as 0.
std::string NumberText(double number) {
    return Format("{}", std::round(number * 1000) / 1000 + 0.0);  // adding zero drops the sign of -0
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        // A quote or backslash gets a backslash before it, so a"b is written as "a\"b" and does
        // not end the JSON string early.
        if (letter == '"' || letter == '\\') quoted += '\\';
        quoted += letter;
    }
    return quoted + '"';
}

// Either source is enough, and one that does not exist counts as not loading.
bool IsLoading() {
    const Ref<LevelLoader> loader = LevelLoader::InstanceOrNone();
    const Ref<LevelManager> levels = LevelManager::InstanceOrNone();
    return (loader && loader->LevelLoading()) || (levels && levels->levelLoading);
}

bool IsPlaying() {
    const Ref<StateMachine> game = StateMachine::InstanceOrNone();
    return game && game->state == GameState::Playing;
}

size_t PapersFound() {
    size_t count = 0;
    for (const auto& level : ProgressIO::data().bonusCollectables) count += level.second.size();
    return count;
}

}  // namespace

void Report::AddText(std::string key, std::string_view text) {
    _entries.push_back({std::move(key), std::string(text), true});
}

void Report::AddFlag(std::string key, bool flag) {
    // The entry's isText keeps its default of false, so Json writes the word bare, as a JSON
    // literal and not a string.
    _entries.push_back({std::move(key), flag ? "true" : "false"});
}

void Report::AddNumber(std::string key, double number) {
    _entries.push_back({std::move(key), NumberText(number)});
}

void Report::AddPoint(std::string key, Vec3 point) {
    _entries.push_back({std::move(key), PointText(point)});
}

std::string Report::Text(std::string_view key) const {
    // If a key was added twice, the first value wins here, while Json writes both.
    for (const Entry& entry : _entries) {
        if (entry.key == key) return entry.value;
    }
    return "";
}

std::string Report::Json() const {
    std::string json;
    for (const Entry& entry : _entries) {
        // Each entry adds at least its quotes and colon, so an empty string marks the first one. A
        // report without entries gives {}.
        if (!json.empty()) json += ", ";
        json += Quoted(entry.key) + ": " + (entry.isText ? Quoted(entry.value) : entry.value);
    }
    return "{" + json + "}";
}

std::string PointText(Vec3 point) {
    return Format("[{}, {}, {}]", NumberText(point.x), NumberText(point.y), NumberText(point.z));
}

Report ReadStatus() {
    const Ref<LevelManager> levels = LevelManager::InstanceOrNone();
    const Ref<StateMachine> game = StateMachine::InstanceOrNone();
    const Ref<CharPlayer> player = CharPlayer::InstanceOrNone();

    Report status;
    status.AddText("level", levels && levels->curLevelData ? levels->curLevelData->levelName : "none");
    // Without a state machine this reads "Paused".
    status.AddText("play", IsPlaying() ? "Playing" : "Paused");
    status.AddText("screen", CurrentScreen());
    status.AddFlag("control", PlayerHasControl());
    status.AddText("direction", EnumName(game ? game->cameraDirection : CameraDirection::Front));
    status.AddNumber("papers", static_cast<double>(PapersFound()));
    status.AddPoint("player", player ? player->object().position() : kZero);
    status.AddNumber("time", Time().realNow);
    status.AddNumber("faults", Service<Log>().faults);
    return status;
}

std::string_view CurrentScreen() {
    if (IsLoading()) return "loading";
    const Ref<UIManager> ui = UIManager::InstanceOrNone();
    // This must come before the array, which dereferences the UI manager and four of its screens
    // while it is built.
    if (!ui || !ui->PauseButton()) return "none";

    const std::pair<std::string_view, Ref<Object>> screens[]{
        {"title", ui->chapterTitleScreen},
        {"delete", ui->deleteScreen},
        {"chapters", ui->chapterScreen->object()},
        {"album", ui->collectableScreen->object()},
        {"help", ui->tutorialScreen->object()},
        {"credits", ui->creditScreen->object()},
        {"settings", ui->PlayButton()},
        {"start", ui->splashScreen},
        {"play", ui->PauseButton()},
    };
    // The first active entry wins, so the order above is a ranking: with the credits and the pause
    // button both active, the answer is "credits".
    for (const auto& screen : screens) {
        if (screen.second->activeInScene()) return screen.first;
    }
    return "none";
}

bool PlayerHasControl() {
    const Ref<CharPlayer> player = CharPlayer::InstanceOrNone();
    // The tests run from left to right, so the player is dereferenced only once she is known to
    // exist.
    return player && player->moveEnabled && !IsTweening(player->object()) && IsPlaying() && !IsLoading();
}

std::vector<Ref<Button>> TappableButtons() {
    std::vector<Ref<Button>> buttons = FindAll<Button>();
    std::erase_if(buttons, [](const Ref<Button>& button) { return !IsTappable(*button); });
    return buttons;
}

}  // namespace karn
