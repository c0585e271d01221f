#include "engine/render/passes/mesh_pass.h"

#include <algorithm>

namespace vestiq {
namespace {

constexpr auto kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection, place;
uniform vec4 tint, shadowMapping;
uniform vec2 finish;  // Glow and whiteness.
uniform vec3 toSun, sun, sky, ground, fogColor;
uniform vec2 fogRamp;
out vec4 lit;
out vec2 shadowUv;
void main() {
    vec4 world = place * vec4(position, 1.0);
    gl_Position = viewProjection * world;
    vec3 facing = normalize(mat3(place) * normal);
    vec3 light = mix(ground, sky, facing.y * 0.5 + 0.5) + sun * max(dot(facing, toSun), 0.0);
    lit = color * tint * vec4(mix(light, vec3(1.0), finish.x), 1.0);
    lit.rgb = mix(lit.rgb, vec3(1.0), finish.y);
    lit.rgb = mix(lit.rgb, fogColor, clamp(gl_Position.w * fogRamp.x + fogRamp.y, 0.0, 1.0));
    shadowUv = world.xz * shadowMapping.xy + shadowMapping.zw;
})";

constexpr auto kPlainFragment = R"(
in vec4 lit;
out vec4 result;
void main() { result = lit; })";

constexpr auto kShadowedFragment = R"(
in vec4 lit;
in vec2 shadowUv;
uniform sampler2D shadows;
out vec4 result;
void main() { result = vec4(lit.rgb * texture(shadows, shadowUv).rgb, 1.0); })";

void SetColor(const ShaderProgram& program, const char* name, Color color) {
    glUniform3f(program.Uniform(name), color.r, color.g, color.b);
}

// With no light at all, things show in their own colours.
void SetLight(const ShaderProgram& program, Ref<Light> light) {
    Vec3 toSun = light ? -light->Direction() : kUp;
    glUniform3fv(program.Uniform("toSun"), 1, &toSun.x);
    SetColor(program, "sun", light ? light->sun.Shaded(light->intensity) : kBlack);
    SetColor(program, "sky", light ? light->sky.Shaded(light->intensity) : kWhite);
    SetColor(program, "ground", light ? light->ground.Shaded(light->intensity) : kWhite);
}

void SetView(const ShaderProgram& program, const Camera& camera) {
    Mat4 viewProjection = camera.ViewProjection();
    glUniformMatrix4fv(program.Uniform("viewProjection"), 1, GL_FALSE, &viewProjection[0].x);
    const Fog& fog = GetFog();
    float perUnit = fog.enabled && !camera.backdrop && fog.end > fog.start ? 1 / (fog.end - fog.start) : 0;
    glUniform2f(program.Uniform("fogRamp"), perUnit, -fog.start * perUnit);
    SetColor(program, "fogColor", fog.color);
}

}  // namespace

MeshPass::MeshPass() : plain(kVertex, kPlainFragment), shadowed(kVertex, kShadowedFragment) {}

void MeshPass::Prepare(const Camera& camera) {
    buffers.DropUnused();
    Gather(camera);
    if (!ground.empty()) shadows.Refresh(*Light::Main(), buffers);
    for (const ShaderProgram* program : {&plain, &shadowed}) {
        program->Use();
        SetView(*program, camera);
        SetLight(*program, Light::Main());
    }
}

// The ground comes last and from the top down, so that as little of it as can be is shaded and then covered.
void MeshPass::DrawSolid() {
    Draw(solid, plain);
    if (ground.empty()) return;
    Vec4 mapping = shadows.Mapping();
    shadowed.Use();
    glUniform4fv(shadowed.Uniform("shadowMapping"), 1, &mapping.x);
    shadows.BindAsTexture();
    Draw(ground, shadowed);
}

void MeshPass::DrawSeeThrough() { Draw(seeThrough, plain); }

void MeshPass::Gather(const Camera& camera) {
    for (auto* pieces : {&solid, &ground, &seeThrough}) pieces->clear();
    Mat4 viewProjection = camera.ViewProjection();
    Vec3 eye = camera.GetObject()->Position();
    bool lit = static_cast<bool>(Light::Main());
    for (const auto& renderer : MeshRenderer::Running()) {
        Bounds bounds = renderer->WorldBounds();
        if (!bounds.MayShowIn(viewProjection)) continue;
        float distance = glm::distance(eye, bounds.Centre());
        const auto& slots = renderer->GetMesh()->Slots();
        for (size_t slot = 0; slot < std::min(slots.size(), renderer->materials.size()); ++slot) {
            if (slots[slot].empty()) continue;
            if (renderer->materials[slot].color.a < 1) {
                seeThrough.push_back({renderer, slot, -distance});
            } else if (lit && renderer->shadows == MeshRenderer::Shadows::Receive) {
                ground.push_back({renderer, slot, -bounds.max.y});
            } else {
                solid.push_back({renderer, slot, distance});
            }
        }
    }
}

void MeshPass::Draw(std::vector<Piece>& pieces, const ShaderProgram& program) {
    std::ranges::stable_sort(pieces, {}, &Piece::rank);
    program.Use();
    GLint place = program.Uniform("place"), tint = program.Uniform("tint"), finish = program.Uniform("finish");
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    for (const Piece& piece : pieces) {
        const Material& material = piece.renderer->materials[piece.slot];
        glUniformMatrix4fv(place, 1, GL_FALSE, &piece.renderer->GetObject()->LocalToWorld()[0].x);
        glUniform4f(tint, material.color.r, material.color.g, material.color.b, material.color.a);
        glUniform2f(finish, material.glows ? 1 : 0, piece.renderer->whiteness);
        buffers.Draw(piece.renderer->GetMesh(), piece.slot);
    }
    glDisable(GL_CULL_FACE);
}

}  // namespace vestiq
