// Owners of OpenGL's names. Each makes its name at once and deletes it with itself.
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace karn {

// Ties one OpenGL name to one object, with the functions that make and delete it as template
// arguments. Both need a current context. Declaring the moves rules out copies, so a name has a
// single owner.
template <void (*kMake)(GLsizei, GLuint*), void (*kDelete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { kMake(1, &_id); }
    // The source keeps 0, which OpenGL's delete calls ignore.
    GlObject(GlObject&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    // The old name passes to `other`, whose destructor deletes it.
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(_id, other._id);
        return *this;
    }
    ~GlObject() { kDelete(1, &_id); }

    operator GLuint() const { return _id; }

private:
    GLuint _id = 0;
};

using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;

}  // namespace karn
