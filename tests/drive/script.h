// The scripted player's language; README.md beside this file lists the commands.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace karn {

class Driver;

/// A script that cannot be read. The text is "file:line: what is wrong".
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Command {
    std::string place;  // "file:line: the line itself"
    std::function<void(Driver&)> run;
    std::string name;  // its first word; empty for the steps that the program adds
};

/// Reads a whole script with all that it includes, so that a slip in the last line shows before the first
/// runs. `file` names it in errors, and includes are looked for beside it.
std::vector<Command> ParseScript(std::string_view text, const std::filesystem::path& file);
std::vector<Command> ReadScript(const std::filesystem::path& file);

}  // namespace karn
