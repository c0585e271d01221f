/*
 * Draws the casters flat onto a picture of the ground, blurs it in two passes and leaves a colour
 * to multiply the ground by. Refresh compares the present casters and light with those last drawn
 * and stops early if they match. Otherwise it stores them and the area they shade first, since the
 * flattening, the blur and Mapping read both from there.
 */
#include "engine/render/passes/shadow_map.h"

namespace vestiq {
namespace {

constexpr float kTexelsPerUnit = 12;
// Caps each side: 200 units would need 2400 texels and get 2048, so large areas lose sharpness.
constexpr int kLongestSide = 2048;
// Wider than the blur, so that the picture's edge, which repeats for ever, is unshaded.
constexpr float kMargin = 2;

// With a slant of (0.5, 0), a point 2 units up lands 1 unit along x. Points below zero height do
// not slide.
constexpr auto kFlattenVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 place;
uniform vec2 slant;
uniform vec4 mapping;
void main() {
    vec3 world = (place * vec4(position, 1.0)).xyz;
    vec2 ground = world.xz + slant * max(world.y, 0.0);
    gl_Position = vec4((ground * mapping.xy + mapping.zw) * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr auto kFlattenFragment = R"(
out vec4 result;
void main() { result = vec4(1.0); })";

// Corners at uv (0, 0), (2, 0) and (0, 2) make one triangle that covers the whole target.
constexpr auto kBlurVertex = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// Red is the sun's shadow and green the shade round a foot.
constexpr auto kBlurFragment = R"(
in vec2 uv;
uniform sampler2D source;
uniform vec2 unit;
uniform vec3 shade;
uniform bool toColor;
out vec4 result;
void main() {
    vec2 cover = vec2(0.0);
    for (int i = -3; i <= 3; ++i) {
        vec2 away = unit * float(i);
        vec2 tap = vec2(texture(source, uv + away * 0.05).r, texture(source, uv + away * 0.15).g);
        cover += tap * (4.0 - abs(float(i))) / 16.0;
    }
    vec3 color = mix(vec3(1.0), shade, cover.r) * mix(vec3(1.0), shade, cover.g * 0.7);
    result = vec4(toColor ? color : vec3(cover, 0.0), 1.0);
})";

}  // namespace

ShadowMap::ShadowMap() : flatten(kFlattenVertex, kFlattenFragment), blur(kBlurVertex, kBlurFragment) {}

bool ShadowMap::Refresh(const Light& light, MeshBuffers& buffers) {
    Scene scene{.slant = light.ShadowSlant(), .shade = light.shade};
    for (const auto& renderer : MeshRenderer::Running()) {
        if (renderer->shadows != MeshRenderer::Shadows::Cast) continue;
        scene.casters.push_back({renderer->GetMesh(), renderer->GetObject()->LocalToWorld()});
    }
    // The area starts empty, which forces the first drawing even when there are no casters.
    if (scene == drawn && !area.IsEmpty()) return false;
    drawn = std::move(scene);
    area = ShadedArea();
    Size size = glm::min(Size(area.Extent() * kTexelsPerUnit), kLongestSide);

    picture.Bind(size);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // Red takes the slanted shadow and green the same casters pressed straight down. The clear
    // comes before the masks because it obeys them, and the full mask must return before the blur
    // writes its colours.
    glColorMask(GL_TRUE, GL_FALSE, GL_FALSE, GL_FALSE);
    Flatten(drawn.slant, buffers);
    glColorMask(GL_FALSE, GL_TRUE, GL_FALSE, GL_FALSE);
    Flatten({}, buffers);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    // A texture cannot be read while it is drawn into, so the passes go back and forth. The first
    // keeps raw cover for the second, which turns it into colour.
    halfBlurred.Bind(size);
    Blur(picture, {1, 0}, false);
    picture.Bind(size);
    Blur(halfBlurred, {0, 1}, true);
    return true;
}

Vec4 ShadowMap::Mapping() const { return {1.0f / area.Extent(), -area.min / area.Extent()}; }

Rect ShadowMap::ShadedArea() const {
    Bounds all;
    for (const Caster& caster : drawn.casters) {
        Bounds bounds = caster.mesh->GetBounds().Transformed(caster.place);
        if (bounds.IsEmpty()) continue;
        // The top slides farthest. For x from 0 to 1, a top at 2 and a slant of 0.5, the area runs
        // from -2 to 4, margins included.
        Vec3 reach = Vec3(drawn.slant.x, 0, drawn.slant.y) * bounds.max.y;
        for (Vec3 point : {bounds.min, bounds.max, bounds.min + reach, bounds.max + reach}) all.Include(point);
    }
    if (all.IsEmpty()) all.Include({});
    return {Vec2(all.min.x, all.min.z) - kMargin, Vec2(all.max.x, all.max.z) + kMargin};
}

void ShadowMap::Flatten(Vec2 slant, MeshBuffers& buffers) const {
    Vec4 mapping = Mapping();
    flatten.Use();
    glUniform2f(flatten.Uniform("slant"), slant.x, slant.y);
    glUniform4fv(flatten.Uniform("mapping"), 1, &mapping.x);
    for (const Caster& caster : drawn.casters) {
        glUniformMatrix4fv(flatten.Uniform("place"), 1, GL_FALSE, &caster.place[0].x);
        for (size_t slot = 0; slot < caster.mesh->Slots().size(); ++slot) buffers.Draw(caster.mesh, slot);
    }
}

void ShadowMap::Blur(const RenderTarget& from, Vec2 axis, bool toColor) const {
    Vec2 unit = axis / area.Extent();
    blur.Use();
    from.BindAsTexture();
    glUniform2f(blur.Uniform("unit"), unit.x, unit.y);
    glUniform3f(blur.Uniform("shade"), drawn.shade.r, drawn.shade.g, drawn.shade.b);
    glUniform1i(blur.Uniform("toColor"), toColor);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace vestiq
