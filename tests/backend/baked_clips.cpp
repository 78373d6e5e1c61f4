/*
 * Turns the text tables of sound recipes into one entry for each clip, and decodes clips to float
 * samples for the tests. The tables come in whatever order the directory gives them, so the list
 * has no set order.
 */
#include "baked_clips.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "backend/al/decoder.h"

namespace karn {

namespace {

// A lone "s" is no length: there must be at least one digit or dot before it.
bool IsLength(std::string_view word) {
    return word.size() > 1 && word.back() == 's' &&
           word.substr(0, word.size() - 1).find_first_not_of("0123456789.") == std::string_view::npos;
}

/// Splits a recipe's head into its name, which may hold a space, and the words after its length ("1.8s").
std::optional<std::pair<std::string, std::string>> SplitHead(const std::string& line) {
    // Tries each word after the first until one is a length: "lift stop 1.8s loop" gives the name
    // "lift stop" and the rest " loop". Searching back from the space drops any run of spaces
    // after the name.
    for (size_t start = line.find(' '); start != std::string::npos; start = line.find(' ', start + 1)) {
        const size_t word = line.find_first_not_of(' ', start);
        if (word == std::string::npos) break;
        const size_t end = std::min(line.find(' ', word), line.size());
        if (IsLength(std::string_view(line).substr(word, end - word)))
            return std::pair{line.substr(0, line.find_last_not_of(' ', start) + 1), line.substr(end)};
    }
    return std::nullopt;
}

}  // namespace

std::vector<Recipe> Recipes() {
    std::vector<Recipe> recipes;
    for (const auto& table : std::filesystem::directory_iterator(KARN_SOURCE_DIR "/art/sounds/recipes")) {
        const std::string category = table.path().stem();
        std::ifstream lines(table.path());
        for (std::string line; std::getline(lines, line);) {
            // Indented lines carry on a recipe that has already been taken, so only a line that
            // starts at the margin can name a clip.
            if (line.empty() || line[0] == '#' || std::isspace(static_cast<unsigned char>(line[0]))) continue;
            // A name may hold a space: it runs up to the length, such as "1.8s".
            const auto head = SplitHead(line);
            if (!head) continue;
            const std::string& name = head->first;
            std::istringstream words(head->second);
            Recipe recipe;
            for (std::string word; words >> word;) {
                recipe.loops |= word == "loop";
                recipe.harmonics |= word == "harmonics";
            }
            const size_t open = name.find('{');
            if (open == std::string::npos) {
                recipes.push_back(recipe);
                recipes.back().clip = category + "/" + name;
                continue;
            }
            const size_t close = name.find('}', open);
            std::istringstream options(name.substr(open + 1, close - open - 1));
            // The clips of one recipe share its flags: "wood_{1|2}" in a table called steps gives
            // "steps/wood_1" and "steps/wood_2". Text after the closing brace is kept on each.
            for (std::string option; std::getline(options, option, '|');) {
                recipes.push_back(recipe);
                recipes.back().clip = category + "/" + name.substr(0, open) + option + name.substr(close + 1);
            }
        }
    }
    return recipes;
}

Recording Decoded(const AudioClip& clip, std::optional<float> seconds) {
    Decoder decoder(clip);
    Recording sound{decoder.rate(), decoder.channels(), {}};
    // Without a limit, a second more than the clip's length is asked for, so that rounding cannot
    // cut off its end. Dividing by 32768 brings 16-bit samples to between -1 and just under 1.
    for (const int16_t sample : decoder.Read(seconds.value_or(clip.length() + 1), false))
        sound.samples.push_back(sample / 32768.0f);
    return sound;
}

}  // namespace karn
