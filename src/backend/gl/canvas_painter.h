#pragma once

#include <array>
#include <map>
#include <vector>

#include "backend/gl/gl_object.h"
#include "backend/gl/program.h"
#include "engine/canvas/draw_list.h"

namespace karn {

class Textures;
struct DrawStats;

/// Paints the canvases over the world, with one draw call for as many quads as share eight textures.
class CanvasPainter {
public:
    explicit CanvasPainter(Textures& textures);

    /// Fills that many pixels of the bound framebuffer. Leaves blending on, and depth and culling off.
    DrawStats Paint(int width, int height);

private:
    /// One instance of canvas.vert.
    struct Instance {
        std::array<Vec2, 4> corners;
        Area source;
        Color color;
        float slot = 0;
        float style = 0;
    };

    struct Atlas {
        GlTexture texture;
        size_t glyphCount = 0;
    };

    GLuint AtlasOf(const Font& font);
    void Flush(DrawStats& stats);

    Textures& _textures;
    Program _program{"canvas.vert", "canvas.frag"};
    GlVertexArray _layout;
    GlBuffer _buffer;
    std::map<const Font*, Atlas> _atlases;  // fonts last for the whole run
    std::vector<Instance> _batch;
    std::vector<GLuint> _slots;  // the batch's textures
};

}  // namespace karn
