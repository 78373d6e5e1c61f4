/*
 * Turns script text into a list of commands in two stages. Parse cuts each line into Words and
 * looks its first word up in kCommands; the function found there reads the arguments at once and
 * returns a closure, which touches the driver and the game only when the command is run. Bad words
 * therefore throw a ScriptError while reading, and what goes wrong in play throws later, from the
 * closure. Included files are parsed in place into the same list, so their commands run where the
 * include stood.
 */
#include "drive/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include "drive/driver.h"
#include "engine/content/object_search.h"
#include "engine/system/clock.h"
#include "engine/system/storage.h"
#include "game/control/player/char_player.h"

namespace karn {
namespace {

using Act = std::function<void(Driver&)>;

constexpr int kDeepestInclude = 16;
constexpr float kPlayerTolerance = 0.25f;
constexpr float kHeldTurnDegrees = 55;  // past the 45 at which the machines show their next move

/// The words of one line, taken from the left.
class Words {
public:
    Words(std::string line, std::string place) : _place(std::move(place)) {
        // A point may be written as `state` prints it.
        std::replace_if(
            line.begin(), line.end(),
            [](char c) {
                // Brackets and commas become spaces, so "expect player [1.5, 0, -2]" reads as five
                // words. This holds for names too.
                return Contains("[],", {&c, 1});
            },
            ' ');
        std::istringstream stream(line);
        for (std::string word; stream >> word;) _words.push_back(word);
    }

    bool empty() const { return _next == _words.size(); }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw ScriptError(Format("{}: {}", _place, problem));
    }

    std::string Word(std::string_view what) {
        if (empty()) Fail(Format("{} is missing", what));
        return _words[_next++];
    }

    /// A name, which may hold spaces.
    std::string Rest(std::string_view what) {
        // The words are joined by single spaces, whatever stood between them on the line.
        std::string rest = Word(what);
        while (!empty()) rest += " " + Word(what);
        return rest;
    }

    template <class T = float>
    T Number() {
        const std::string word = Word("a number");
        T number{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word has to be used up: "3x" stops at the x, and 1.5 read as an int stops at
        // the point. Looking at `*end` is allowed because a string ends in a zero. "inf" does
        // parse, and is refused by isfinite.
        if (error != std::errc() || *end != '\0' || !std::isfinite(number)) {
            Fail(Format("\"{}\" is not a number", word));
        }
        return number;
    }

    // The usual value stands in only for a missing word; a word that is no number still fails.
    float NumberOr(float usual) { return empty() ? usual : Number(); }

    float Seconds() {
        const float seconds = Number();
        if (seconds < 0) Fail("a time cannot be negative");
        return seconds;
    }

    // Braces evaluate from left to right, so x is read before y; the arguments of a plain call
    // would have no such order.
    Vec2 Pair() { return {Number(), Number()}; }

    std::string OneOf(const std::vector<std::string_view>& choices) {
        std::string word = Word("a value");
        if (std::find(choices.begin(), choices.end(), word) != choices.end()) return word;
        std::string list;
        for (const std::string_view choice : choices) list += Format(" {}", choice);
        Fail(Format("\"{}\" is not one of:{}", word, list));
    }

    Side Way() { return OneOf({"left", "right"}) == "left" ? Side::Left : Side::Right; }

private:
    std::string _place;
    std::vector<std::string> _words;
    size_t _next = 0;
};

// A test that can be made again and again during play, with the key that names it in failures.
struct Condition {
    std::string key;
    std::function<bool()> holds;
};

/// `tolerance` reads how far off the player may be, for a command that takes that.
Condition ReadCondition(Words& words, bool takesTolerance) {
    const std::string key = words.OneOf(
        {"level", "play", "screen", "control", "direction", "papers", "player", "time", "faults"});
    if (key == "player") {
        const Vec3 point{words.Number(), words.Number(), words.Number()};
        // Without a tolerance of its own, a number after the point is left for the caller: "expect
        // player 1 0 2 5" allows a distance of 5, while "until player 1 0 2 5" waits up to 5
        // seconds at the usual 0.25.
        const float tolerance = takesTolerance ? words.NumberOr(kPlayerTolerance) : kPlayerTolerance;
        return {key, [=] {
                    // Looked up at each test, since the script is read before there is a game.
                    // With no player the condition does not hold.
                    const Ref<CharPlayer> player = CharPlayer::InstanceOrNone();
                    return player && Distance(player->object().position(), point) <= tolerance;
                }};
    }
    if (key == "time") return {key, [seconds = words.Seconds()] { return Time().realNow >= seconds; }};
    // Compared as text, so the value must be written just as the status gives it.
    return {key, [key, value = words.Word("a value")] { return ReadStatus().Text(key) == value; }};
}

Act Expect(Words& words) {
    // The condition is read when the closure is made, not when it runs, so a slip in it is an
    // error of the script.
    return [condition = ReadCondition(words, true)](Driver&) {
        if (condition.holds()) return;
        throw DriveFailure(Format("{} is {}", condition.key, ReadStatus().Text(condition.key)));
    };
}

Act Until(Words& words) {
    const Condition condition = ReadCondition(words, false);
    const float seconds = words.empty() ? Driver::kPatience : words.Seconds();
    return [=](Driver& driver) { driver.Await("it", condition.holds, seconds); };
}

// Waiting would be too slow for a dialog, whose lines each want a tap.
Act TapUntil(Words& words) {
    constexpr float kBetweenTaps = 0.5f;  // seconds; any quicker would be a double tap
    const Condition condition = ReadCondition(words, false);
    const float seconds = words.empty() ? 2 * Driver::kPatience : words.Seconds();
    return [=](Driver& driver) {
        // Waits up to half a second for the condition and taps the middle of the screen only if it
        // has not come true, so the tap that brings it about is not followed by another.
        const auto tapOn = [&] {
            if (driver.WaitFor(condition.holds, kBetweenTaps)) return true;
            driver.Tap(ScreenSize() / 2);
            return false;
        };
        driver.Await("it", tapOn, seconds);
    };
}

Report ObjectStatus(const std::string& name) {
    Ref<Object> object = FindInScene(name);
    for (const Ref<Object>& top : Service<Scene>().tops()) {
        // Once something is found the other tops are passed over, so the first match wins.
        if (!object) object = top->name == name ? top.get() : FindBelow(*top, name);
    }
    if (!object) throw DriveFailure("no object has that name");
    Report status;
    status.AddPoint("position", object->position());
    status.AddPoint("euler", object->euler());
    status.AddPoint("scale", object->localScale());
    status.AddFlag("active", object->activeInScene());
    return status;
}

void Print(const Report& report) {
    // endl flushes, so a program reading through a pipe gets each report at once.
    std::cout << report.Json() << std::endl;
}

Act State(Words& words) {
    if (words.empty()) return [](Driver&) { Print(ReadStatus()); };
    return [name = words.Rest("a name")](Driver&) { Print(ObjectStatus(name)); };
}

Act Shot(Words& words) {
    return [file = words.Rest("a file")](Driver& driver) {
        // Whether there is a viewer is known only when the command runs, as the driver is made
        // after the script is read.
        if (!driver.viewer) throw DriveFailure("nothing draws in this program");
        driver.viewer->SavePicture(file);
    };
}

Act View(Words&) {
    return [](Driver& driver) {
        if (!driver.viewer) throw DriveFailure("nothing draws in this program");
        Report view;
        driver.viewer->TakeView(view);
        Print(view);
    };
}

Act Hold(Words& words) {
    // Only "turn" can be held; the word is read so that "hold turn left 30" goes on with the side
    // and the angle.
    words.OneOf({"turn"});
    const Side side = words.Way();
    return [side, degrees = words.NumberOr(kHeldTurnDegrees)](Driver& driver) {
        driver.HoldTurn(side, degrees);
    };
}

// The action is a template argument, so that each use is a plain function that fits the table
// below.
template <void (Driver::*Action)(int, Vec2)>
Act FingerAt(Words& words) {
    const int finger = words.Number<int>();
    return [finger, point = words.Pair()](Driver& driver) { (driver.*Action)(finger, point); };
}

template <void (Driver::*Action)(float, float)>
Act Toward(Words& words) {
    return [goal = words.Pair()](Driver& driver) { (driver.*Action)(goal.x, goal.y); };
}

// Binds a value already read from the line to an action of the driver; both are copied into the
// closure.
template <class Argument>
Act Call(void (Driver::*action)(Argument), Argument argument) {
    return [=](Driver& driver) { (driver.*action)(argument); };
}

// Each entry must take all the words it understands, since Parse refuses a line with words left
// over. "include" is missing here because Parse handles it itself.
const std::map<std::string, Act (*)(Words&)> kCommands{
    {"wait", [](Words& words) { return Call(&Driver::Wait, words.Seconds()); }},
    {"hide", [](Words& words) { return Call(&Driver::Hide, words.Seconds()); }},
    {"down", FingerAt<&Driver::Down>},
    {"move", FingerAt<&Driver::Move>},
    {"up", [](Words& words) { return Call(&Driver::Up, words.Number<int>()); }},
    {"tap", [](Words&) -> Act { return [](Driver& driver) { driver.Tap(ScreenSize() / 2); }; }},
    {"press",
     [](Words& words) -> Act { return [name = words.Rest("a name")](Driver& d) { d.Press(name); }; }},
    {"restart", [](Words&) -> Act { return &Driver::Restart; }},
    {"walk", Toward<&Driver::Walk>},
    {"approach", Toward<&Driver::Approach>},
    {"push", Toward<&Driver::Push>},
    {"turn", [](Words& words) { return Call(&Driver::Turn, words.Way()); }},
    {"swipe", [](Words& words) { return Call(&Driver::Swipe, words.Way()); }},
    {"hold", Hold},
    {"release", [](Words&) -> Act { return &Driver::Release; }},
    {"expect", Expect},
    {"until", Until},
    {"tap-until", TapUntil},
    {"monkey", [](Words& words) { return Call(&Driver::Monkey, words.Seconds()); }},
    {"state", State},
    {"stats", [](Words&) -> Act { return [](Driver& driver) { Print(driver.TakeStats()); }; }},
    {"shot", Shot},
    {"view", View},
};

void Parse(std::string_view text, const std::filesystem::path& file, int depth,
           std::vector<Command>& script) {
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // A comment may start anywhere in a line, so no name or file in a script can hold a #.
        // Without one, find gives npos and the line keeps its size.
        line.resize(std::min(line.size(), line.find('#')));
        line.erase(0, line.find_first_not_of(" \t"));
        // Drops the carriage return of Windows line ends as well. For an empty line npos + 1 wraps
        // round to 0, which leaves it empty.
        line.resize(line.find_last_not_of(" \t\r") + 1);
        // Counted before blank lines are skipped, so that the number is that of the line in the
        // file.
        const std::string place = Format("{}:{}: {}", file.string(), ++number, line);
        Words words(line, place);
        if (words.empty()) continue;

        const std::string name = words.Word("a command");
        if (name == "include") {
            // Taken from the folder of the including file; an absolute path replaces that folder
            // altogether.
            const std::filesystem::path included = file.parent_path() / words.Rest("a file");
            const std::optional<std::string> more = ReadWholeFile(included);
            if (!more) words.Fail("that file cannot be read");
            // The first file has depth 0, so an include at depth 16 fails. This is what stops a
            // script that includes itself from recursing for ever.
            if (depth == kDeepestInclude) words.Fail("the script includes itself");
            Parse(*more, included, depth + 1, script);
        } else if (const auto command = kCommands.find(name); command != kCommands.end()) {
            script.push_back({place, command->second(words), name});
            // Can be asked only after the command has taken its arguments.
            if (!words.empty()) words.Fail("too many words");
        } else {
            words.Fail("no such command");
        }
    }
}

}  // namespace

std::vector<Command> ParseScript(std::string_view text, const std::filesystem::path& file) {
    std::vector<Command> script;
    Parse(text, file, 0, script);
    return script;
}

std::vector<Command> ReadScript(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadWholeFile(file);
    // No line is to blame here, so the error names the file alone.
    if (!text) throw ScriptError(Format("{}: cannot be read", file.string()));
    return ParseScript(*text, file);
}

}  // namespace karn
