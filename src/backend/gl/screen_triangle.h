#pragma once

#include "backend/gl/gl_object.h"
#include "backend/gl/gl_renderer.h"

namespace karn {

/// Covers the viewport, for programs whose vertex shader is screen.vert.
class ScreenTriangle {
public:
    void Draw(DrawStats& stats) const {
        glBindVertexArray(_layout);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.drawCalls;
        ++stats.triangles;
    }

private:
    GlVertexArray _layout;
};

}  // namespace karn
