#include "baked_clips.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "backend/al/decoder.h"

namespace karn {

std::vector<Recipe> Recipes() {
    static const std::regex kHead(R"(^(.+?) +[\d.]+s )");
    std::vector<Recipe> recipes;
    for (const auto& table : std::filesystem::directory_iterator(KARN_SOURCE_DIR "/art/sounds/recipes")) {
        const std::string category = table.path().stem();
        std::ifstream lines(table.path());
        for (std::string line; std::getline(lines, line);) {
            if (line.empty() || line[0] == '#' || std::isspace(static_cast<unsigned char>(line[0]))) continue;
            // A name may hold a space: it runs up to the length, such as "1.8s".
            std::smatch head;
            if (!std::regex_search(line, head, kHead)) continue;
            const std::string name = head[1];
            std::istringstream words(head.suffix());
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
    for (const int16_t sample : decoder.Read(seconds.value_or(clip.length() + 1), false))
        sound.samples.push_back(sample / 32768.0f);
    return sound;
}

}  // namespace karn
