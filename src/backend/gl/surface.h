#pragma once

#include <optional>

#include "backend/gl/gl_object.h"
#include "engine/math/color.h"

namespace karn {

/// Gives the texture storage and a filter, clamps it, and leaves it bound. The storage holds nothing yet: the
/// caller fills all of it at once, since a browser that sees a texture drawn from or updated in part before
/// that clears it first and warns about it.
void AllocateTexture(GLuint texture, GLenum format, int width, int height, GLint filter, int levels = 1);

/// Something to draw into: textures, or with several samples a pixel, buffers that must be copied out.
class Surface {
public:
    struct Layout {
        int width = 0, height = 0;
        GLenum color = GL_RGBA8;  // or GL_NONE
        GLenum depth = GL_NONE;
        int samples = 1;

        bool operator==(const Layout&) const = default;
    };

    /// Makes it anew, cleared, unless it is laid out so already.
    void Fit(const Layout& layout);
    /// Makes all of it the target of drawing.
    void Bind() const;
    /// Binds it too.
    void Clear(Color color) const;
    /// Says that what it holds will not be read again. A phone then neither writes it out to memory nor
    /// fetches it back, which for several samples a pixel is most of a frame's traffic. Binds it too.
    void Discard() const;
    /// `parts` are buffer bits. The sizes must agree.
    void CopyTo(const Surface& other, GLbitfield parts) const;

    int width() const { return _layout.width; }
    int height() const { return _layout.height; }
    GLuint color() const { return _storage ? GLuint{_storage->color} : 0; }
    GLuint depth() const { return _storage ? GLuint{_storage->depth} : 0; }

private:
    struct Storage {
        GlFramebuffer framebuffer;
        GlTexture color, depth;
        GlRenderbuffer colorSamples, depthSamples;
    };

    void Attach(GLenum attachment, GLenum format, GLuint texture, GLuint samples) const;

    Layout _layout;
    std::optional<Storage> _storage;
};

}  // namespace karn
