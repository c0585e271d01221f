/*
 * Sorts the visible mesh slots of a frame into four lists and draws them with two shader programs
 * that share a vertex shader. Prepare has to run before the draws: it rebuilds the lists and the
 * setting, refreshes the shadow picture and loads the plain program's uniforms. Gather gives a
 * slot its list and rank, and sorting by rank gives the drawing order. Casters and ground sit
 * beside the setting in the scenery, so one comparison with the last frame's copy covers them
 * together.
 */
#include "engine/render/passes/mesh_pass.h"

#include <algorithm>

namespace vestiq {
namespace {

// Light blends from ground to sky by how far the normal points up; a sideways normal gets half of
// each. Glow then replaces the light with full white and whiteness bleaches the result. Fog is
// mixed in last, so that glowing and whitened things fade with distance too.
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

}  // namespace

MeshPass::MeshPass() : plain(kVertex, kPlainFragment), shadowed(kVertex, kShadowedFragment) {}

void MeshPass::Prepare(const Camera& camera) {
    Scenery before = std::exchange(scenery, {SettingFor(camera)});
    solid.clear();
    seeThrough.clear();
    for (const auto& renderer : MeshRenderer::Running()) Gather(*renderer, camera.GetObject()->Position());
    for (Pieces* pieces : {&scenery.casters, &scenery.ground, &solid, &seeThrough}) {
        // Equal ranks keep the order in which they were gathered, so that a still scene gives
        // equal lists in two frames.
        std::ranges::stable_sort(*pieces, {}, &Piece::rank);
    }
    buffers.DropUnused();
    // Gather fills the ground only while there is a main light, so the emptiness test also guards
    // the dereference. A caster out of view can change the shadow picture without changing any
    // piece, which is why newShadows counts apart from the comparison.
    bool newShadows = !scenery.ground.empty() && shadows.Refresh(*Light::Main(), buffers);
    unchanged = !newShadows && scenery == before;
    Apply(plain);
}

// The ground comes last and from the top down, so that as little of it as can be is shaded and then covered.
void MeshPass::DrawScenery() {
    Draw(scenery.casters, plain);
    if (scenery.ground.empty()) return;
    Apply(shadowed);
    Vec4 mapping = shadows.Mapping();
    glUniform4fv(shadowed.Uniform("shadowMapping"), 1, &mapping.x);
    shadows.BindAsTexture();
    Draw(scenery.ground, shadowed);
}

MeshPass::Setting MeshPass::SettingFor(const Camera& camera) {
    const Fog& fog = GetFog();
    // Fog's share is w * perUnit - start * perUnit. With start 20 and end 70 the pair is 0.02 and
    // -0.4, so a vertex at 45 is half fogged. A perUnit of zero turns fog off, and also avoids
    // dividing by zero when end equals start.
    float perUnit = fog.enabled && !camera.backdrop && fog.end > fog.start ? 1 / (fog.end - fog.start) : 0;
    Setting setting{
        .viewProjection = camera.ViewProjection(), .fog = fog.color, .fogRamp = {perUnit, -fog.start * perUnit}};
    if (Ref<Light> light = Light::Main()) {
        setting.toSun = -light->Direction();
        setting.sun = light->sun.Shaded(light->intensity);
        setting.sky = light->sky.Shaded(light->intensity);
        setting.ground = light->ground.Shaded(light->intensity);
    }
    return setting;
}

void MeshPass::Gather(const MeshRenderer& renderer, Vec3 eye) {
    Bounds bounds = renderer.WorldBounds();
    if (!bounds.MayShowIn(scenery.setting.viewProjection)) return;
    float distance = glm::distance(eye, bounds.Centre());
    const auto& slots = renderer.GetMesh()->Slots();
    for (size_t slot = 0; slot < std::min(slots.size(), renderer.materials.size()); ++slot) {
        if (slots[slot].empty()) continue;
        const Material& material = renderer.materials[slot];
        auto addTo = [&](Pieces& pieces, float rank) {
            pieces.push_back({rank,
                              renderer.GetMesh(),
                              slot,
                              renderer.GetObject()->LocalToWorld(),
                              material.color,
                              {material.glows ? 1 : 0, renderer.whiteness}});
        };
        // Alpha is tested first, so a see-through slot stays out of the scenery whatever its
        // renderer's shadow setting. Negated distances of -10 and -4 put the farther slot first,
        // as blending needs, while casters and other solids go nearest first.
        if (material.color.a < 1) {
            addTo(seeThrough, -distance);
        } else if (renderer.shadows == MeshRenderer::Shadows::Receive && Light::Main()) {
            addTo(scenery.ground, -bounds.max.y);
        } else {
            addTo(renderer.shadows == MeshRenderer::Shadows::Cast ? scenery.casters : solid, distance);
        }
    }
}

void MeshPass::Apply(const ShaderProgram& program) const {
    const Setting& setting = scenery.setting;
    program.Use();
    glUniformMatrix4fv(program.Uniform("viewProjection"), 1, GL_FALSE, &setting.viewProjection[0].x);
    glUniform3fv(program.Uniform("toSun"), 1, &setting.toSun.x);
    glUniform2fv(program.Uniform("fogRamp"), 1, &setting.fogRamp.x);
    SetColor(program, "sun", setting.sun);
    SetColor(program, "sky", setting.sky);
    SetColor(program, "ground", setting.ground);
    SetColor(program, "fogColor", setting.fog);
}

void MeshPass::Draw(const Pieces& pieces, const ShaderProgram& program) {
    program.Use();
    GLint place = program.Uniform("place"), tint = program.Uniform("tint"), finish = program.Uniform("finish");
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    for (const Piece& piece : pieces) {
        glUniformMatrix4fv(place, 1, GL_FALSE, &piece.place[0].x);
        glUniform4f(tint, piece.tint.r, piece.tint.g, piece.tint.b, piece.tint.a);
        glUniform2fv(finish, 1, &piece.finish.x);
        buffers.Draw(piece.mesh, piece.slot);
    }
    // Left on, culling would drop the shadow map's blur triangle, which winds counter-clockwise.
    glDisable(GL_CULL_FACE);
}

}  // namespace vestiq
