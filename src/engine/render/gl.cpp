/*
 * Builds a shader program from two sources and throws with the collected logs when it does not
 * link. A compile error is not checked by itself: it makes the link fail, and its message is in
 * the log by then.
 */
#include "engine/render/gl.h"

#include <stdexcept>
#include <string>

namespace vestiq {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";

void Attach(GLuint program, GLenum kind, std::string_view source, std::string& messages) {
    // The version line must come first in a shader. The copy also ends in a zero, which a
    // string_view does not promise.
    std::string whole = std::string(kPreamble).append(source);
    const char* text = whole.c_str();
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    messages += log;
    glAttachShader(program, shader);
    // An attached shader is just marked for deletion and goes when the program does.
    glDeleteShader(shader);
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource) : id(glCreateProgram()) {
    std::string messages;
    Attach(id, GL_VERTEX_SHADER, vertexSource, messages);
    Attach(id, GL_FRAGMENT_SHADER, fragmentSource, messages);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[1024] = "";
    glGetProgramInfoLog(id, sizeof log, nullptr, log);
    // The destructor does not run when a constructor throws, so the program is deleted here.
    glDeleteProgram(id);
    throw std::runtime_error("a shader does not build: " + messages + log);
}

}  // namespace vestiq
