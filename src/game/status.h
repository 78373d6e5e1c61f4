// What the game is showing, for whoever plays it from outside: the scripted player and the browser test.
// Nothing here changes the game.
#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/ref.h"

namespace karn {

class Button;

/// Named values in order, each readable as plain text and all together as one line of JSON.
class Report {
public:
    void AddText(std::string key, std::string_view text);
    void AddFlag(std::string key, bool flag);
    /// To three decimals.
    void AddNumber(std::string key, double number);
    void AddPoint(std::string key, Vec3 point);

    /// Empty for a key that was never added.
    std::string Text(std::string_view key) const;
    std::string Json() const;

private:
    struct Entry {
        std::string key;
        std::string value;
        bool isText = false;
    };

    std::vector<Entry> _entries;
};

/// "[1, 0, 2.5]".
std::string PointText(Vec3 point);

/// `level`, `play`, `screen`, `control`, `direction`, `papers`, `player`, `time` and `faults`.
Report ReadStatus();

/// "start", "settings", "play", "chapters", "album", "help", "credits", "delete", "title", "loading" or
/// "none".
std::string_view CurrentScreen();

/// No load runs, and she may walk.
bool PlayerHasControl();

/// The buttons that a tap would click now. There are none during a transition.
std::vector<Ref<Button>> TappableButtons();

}  // namespace karn
