/*
 * Builds a GL program from two shader files: `SourceOf` pastes in their includes, `Attach` puts
 * the preamble and defines in front and compiles, and the constructor links. A failed compile or
 * link ends in a `ContentError` with GL's log. Afterwards `Location` answers uniform names from a
 * map that it fills as they are asked for.
 */
#include "backend/gl/program.h"

#include <array>

#include "engine/content/library.h"
#include "engine/system/service.h"

namespace karn {
namespace {

constexpr std::string_view kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n"
    "precision highp sampler2DShadow;\n";

// The search goes on from where the text was pasted, whose own includes the recursion has already
// replaced. A file named twice is pasted twice, and files must not include one another in a
// circle.
std::string SourceOf(std::string_view file) {
    constexpr std::string_view kInclude = "#include \"";
    std::string source = Service<Library>().ReadFile(Format("shaders/{}", file));
    for (size_t at = source.find(kInclude); at != std::string::npos; at = source.find(kInclude, at)) {
        const size_t name = at + kInclude.size();
        const size_t end = source.find('"', name);
        source.replace(at, end + 1 - at, SourceOf(source.substr(name, end - name)));
    }
    return source;
}

using InfoLog = std::array<char, 2048>;

void Attach(GLuint program, GLenum stage, std::string_view file, std::string_view defines) {
    // `#version` has to open a GLSL ES 3.00 source, hence the preamble before the defines; the
    // newline ends the last `#define`.
    const std::string source = Format("{}{}\n{}", kPreamble, defines, SourceOf(file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    GLint compiled = 0;
    InfoLog log{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    // While attached, the shader is merely marked for deletion, and goes when the program does.
    glDeleteShader(shader);
    if (!compiled) throw ContentError(Format("shaders/{}: {}", file, log.data()));
}

}  // namespace

Program::Program(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines)
    : _id(glCreateProgram()) {
    Attach(_id, GL_VERTEX_SHADER, vertexFile, defines);
    Attach(_id, GL_FRAGMENT_SHADER, fragmentFile, defines);
    glLinkProgram(_id);
    GLint linked = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked) return;
    InfoLog log{};
    glGetProgramInfoLog(_id, log.size(), nullptr, log.data());
    throw ContentError(Format("shaders/{}: {}", fragmentFile, log.data()));
}

// A name that the program lacks is kept as -1, which the `glUniform` calls ignore.
GLint Program::Location(std::string_view name) {
    if (const auto known = _locations.find(name); known != _locations.end()) return known->second;
    const std::string text(name);
    return _locations[text] = glGetUniformLocation(_id, text.c_str());
}

// The uniform goes to the program in use, so `Use` comes first. `unit` is still the active one
// afterwards.
void Program::SetTexture(std::string_view name, int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(Location(name), unit);
}

}  // namespace karn
