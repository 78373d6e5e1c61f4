#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/gl/gl_renderer.h"

namespace karn {

struct PreviewOptions {
    std::string subject;
    std::string stage = "kit/stage";
    std::string palette;  // a template whose atmosphere alone is used
    int width = 1280, height = 720;
    std::vector<float> yaws{30};
    float tilt = 27;
    bool gameView = false;
    std::vector<float> focus;
    float zoom = 1;
    std::string clip;
    std::vector<float> times{1};
    bool turning = false;
    bool playParticles = false;
};

/// Pictures of a template in the running engine, one for each yaw and time, laid out in a grid. Only the
/// engine's own components are made: the game's behaviours never run.
Screenshot Preview(const PreviewOptions& options, GlRenderer& renderer);

}  // namespace karn
