#pragma once

#include <array>

#include "backend/gl/program.h"
#include "backend/gl/screen_triangle.h"
#include "backend/gl/textures.h"

namespace karn {

class PostProcessVolume;

/// The effects on a camera's whole picture: bloom, the glow pass, lens distortion, grading and vignette.
class PostPainter {
public:
    PostPainter(Textures& textures, DrawStats& stats) : _textures(textures), _stats(stats) {}

    /// How much of the glow cameras' picture is added to this camera's now. Above 0 it takes the scene's
    /// depth.
    static float GlowOf(const Camera& camera);

    void Paint(const Camera& camera, const Surface& scene, const Surface& target);

private:
    void Blur(const Camera& camera, const Surface& scene, float bloom, float glow);
    void Finish(const Surface& scene, const PostProcessVolume& volume, bool spills);

    Textures& _textures;
    DrawStats& _stats;
    Program _gather{"screen.vert", "shine.frag"};
    Program _blur{"screen.vert", "blur.frag"};
    Program _finish{"screen.vert", "finish.frag"};
    ScreenTriangle _triangle;
    std::array<Surface, 4> _blurred;  // each half the size of the one before
};

}  // namespace karn
