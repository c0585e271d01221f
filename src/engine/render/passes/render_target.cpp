/*
 * Wraps a framebuffer with a colour texture and, on request, a depth buffer. The constructor makes
 * names and sampling rules, while storage waits until Bind learns a size. The copies work by
 * blitting between framebuffers and leave the bindings changed.
 */
#include "engine/render/passes/render_target.h"

#include <utility>

namespace vestiq {

RenderTarget::RenderTarget(Depth depth) {
    glGenFramebuffers(1, &framebuffer);
    glGenTextures(1, &texture);
    if (depth == Depth::With) glGenRenderbuffers(1, &depthBuffer);
    BindAsTexture();
    // The default minifying filter expects mipmaps, which are never made here; without this the
    // texture would be incomplete.
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    // OpenGL ignores the name 0, so a target without depth needs no test.
    glDeleteRenderbuffers(1, &depthBuffer);
}

void RenderTarget::Bind(Size newSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Allocate attaches to whichever framebuffer is bound, so the binding above must come first.
    if (std::exchange(size, newSize) != newSize) Allocate();
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyFrom(const RenderTarget& other) {
    Bind(other.size);
    // Bind set both the read and the draw side to this target; now just the read side moves. A
    // blit that includes depth must use GL_NEAREST.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, other.framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
}

void RenderTarget::CopyToWindow(Size windowSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void RenderTarget::Allocate() {
    BindAsTexture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (depthBuffer == 0) return;
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
}

}  // namespace vestiq
