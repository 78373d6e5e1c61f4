/*
 * Creates framebuffers with their colour and depth storage, and clears, discards and copies them.
 * Fit comes first, since the other operations need the storage it makes and throw without it. They
 * also change the framebuffer binding, so a caller cannot count on its earlier target afterwards.
 */
#include "backend/gl/surface.h"

#include <array>

namespace karn {

void AllocateTexture(GLuint texture, GLenum format, int width, int height, GLint filter, int levels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Surface::Fit(const Layout& layout) {
    if (_storage && layout == _layout) return;
    _layout = layout;
    // Storage from glTexStorage2D cannot be resized, so a new layout takes new textures. `_layout`
    // is already set because Bind and Attach read the size and samples from it.
    _storage.emplace();
    Bind();
    Attach(GL_COLOR_ATTACHMENT0, layout.color, _storage->color, _storage->colorSamples);
    Attach(layout.depth == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
           layout.depth, _storage->depth, _storage->depthSamples);
    Clear(kClear);
}

void Surface::Attach(GLenum attachment, GLenum format, GLuint texture, GLuint samples) const {
    if (format == GL_NONE) return;
    // With several samples the textures get no storage, so color() and depth() have nothing to
    // sample. CopyTo a surface of one sample first.
    if (_layout.samples > 1) {
        glBindRenderbuffer(GL_RENDERBUFFER, samples);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _layout.samples, format, width(), height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, samples);
    } else {
        AllocateTexture(texture, format, width(), height(),
                        attachment == GL_COLOR_ATTACHMENT0 ? GL_LINEAR : GL_NEAREST);
        glBindTexture(GL_TEXTURE_2D, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    }
}

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _storage.value().framebuffer);
    glViewport(0, 0, width(), height());
}

void Surface::Clear(Color color) const {
    Bind();
    // glClear obeys the depth mask, so a mask left off by earlier drawing would keep the old
    // depth.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Surface::Discard() const {
    constexpr std::array<GLenum, 3> kAll{GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT};
    Bind();
    glInvalidateFramebuffer(GL_FRAMEBUFFER, kAll.size(), kAll.data());
}

void Surface::CopyTo(const Surface& other, GLbitfield parts) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _storage.value().framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other._storage.value().framebuffer);
    // Equal rectangles and GL_NEAREST are what OpenGL demands for resolving samples and for
    // copying depth. The viewport is not touched.
    glBlitFramebuffer(0, 0, width(), height(), 0, 0, width(), height(), parts, GL_NEAREST);
}

}  // namespace karn
