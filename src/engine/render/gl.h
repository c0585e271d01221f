#pragma once

#include <string_view>

#include <GLES3/gl3.h>

namespace vestiq {

// A linked pair of shaders. The sources leave out the version line and the default precision.
// Like all that lives on the graphics card it is made at the first drawing, so a World without a Window never has one.
class ShaderProgram {
public:
    // Throws with the compiler's message.
    ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram() { glDeleteProgram(id); }

    void Use() const { glUseProgram(id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }

private:
    GLuint id;
};

}  // namespace vestiq
