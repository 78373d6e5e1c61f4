#pragma once

#include <functional>
#include <memory>

#include "engine/graphics/graphics.h"

namespace karn {

class Object;

/// The part of a surface that shows the game, in real pixels from the bottom left.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
    /// The game lies on its side, turned clockwise: its top runs along the viewport's right edge.
    bool turned = false;
};

/// What one frame cost, all passes counted.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// How much of some things a frame shows, in pixels: `drawn` is all that they cover, and `seen` the part of
/// it that nothing nearer hides. Things that let them show through hide as much as they cover.
struct Cover {
    double seen = 0;
    int drawn = 0;
};

/// Picks the objects whose meshes a `Cover` measures.
using Marked = std::function<bool(const Object&)>;

/// Red, green, blue and alpha bytes, the top row first.
struct Screenshot {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

/// Draws the running engine's scene and its 2D layer with OpenGL ES 3.0. Make it after the engine, with a
/// context current, and end it before either. It throws a `Fault` when a shader does not compile.
class GlRenderer : public GraphicsBackend {
public:
    GlRenderer();
    ~GlRenderer() override;

    /// After `Engine::Frame`: draws into `viewport` of the context's own surface, and blacks out the rest.
    void Draw(const Viewport& viewport);
    /// Draws the same into no surface at all, for `ReadFrame`.
    void DrawOffscreen(int width, int height);

    /// The frame drawn last, upright.
    Screenshot ReadFrame() const;
    DrawStats stats() const;
    /// As the screen's camera sees the scene now, at that size: from what a frame would draw, without drawing
    /// it.
    Cover MeasureCover(const Marked& marked, int width, int height);

    std::vector<uint8_t> Capture(const Camera& camera, int width, int height) override;

private:
    struct Passes;
    std::unique_ptr<Passes> _passes;
};

}  // namespace karn
