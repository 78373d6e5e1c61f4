#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace karn {

/// A linked pair of shaders from content/shaders. Their files leave out the version and precision lines,
/// and may hold lines `#include "name.glsl"`. Attributes are placed with `layout(location = n)`.
class Program {
public:
    /// `Program("canvas.vert", "canvas.frag")`; `defines` is put before both. Throws the compiler's words.
    Program(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines = "");
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(_id); }

    GLuint id() const { return _id; }
    void Use() const { glUseProgram(_id); }

    // ---- Uniforms of the program in use

    GLint Location(std::string_view name);
    void Set(std::string_view name, float value) { glUniform1f(Location(name), value); }
    void Set(std::string_view name, Vec2 v) { glUniform2f(Location(name), v.x, v.y); }
    void Set(std::string_view name, Color c) { glUniform4f(Location(name), c.r, c.g, c.b, c.a); }
    void SetTexture(std::string_view name, int unit, GLuint texture);

private:
    GLuint _id = 0;
    std::map<std::string, GLint, std::less<>> _locations;
};

}  // namespace karn
