#pragma once

#include "engine/math/vectors.h"
#include "engine/render/gl.h"

namespace vestiq {

// A texture to draw into.
class RenderTarget {
public:
    enum class Depth { Without, With };

    explicit RenderTarget(Depth depth = Depth::Without);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    // Sends what is drawn next here. A change of size loses the picture.
    void Bind(Size newSize);
    void BindAsTexture() const { glBindTexture(GL_TEXTURE_2D, texture); }
    // Takes the other's size, colours and depths, and is left bound.
    void CopyFrom(const RenderTarget& other);
    void CopyToWindow(Size windowSize) const;

private:
    void Allocate();

    Size size;
    GLuint framebuffer = 0;
    GLuint texture = 0;
    GLuint depthBuffer = 0;
};

}  // namespace vestiq
