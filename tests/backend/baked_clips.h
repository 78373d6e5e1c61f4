#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "mix/wav_file.h"

namespace karn {

/// A clip as its recipe in art/sounds/recipes makes it.
struct Recipe {
    std::string clip;        // as `Load` takes it, such as "elevator/lift_stop"
    bool loops = false;      // made to go round
    bool harmonics = false;  // a low sound, with the overtones of its bass mixed in under it
};

/// Every clip that the recipes make: a recipe's first line starts with its name, and {a|b} in the name makes
/// a clip of each.
std::vector<Recipe> Recipes();

/// The clip's first `seconds`, or all of it, as the game decodes it.
Recording Decoded(const AudioClip& clip, std::optional<float> seconds = std::nullopt);

}  // namespace karn
