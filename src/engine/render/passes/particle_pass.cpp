/*
 * Gathers blob shadows and particles into one list of world-space vertices and one of triangles,
 * rebuilt for each Draw. The view projection is stored before anything is added, because Add culls
 * with it. Shadows are added ahead of particles, and the order in the list is the order of
 * drawing, so particles blend over them.
 */
#include "engine/render/passes/particle_pass.h"

#include <algorithm>

#include "engine/mesh/shapes.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/light.h"

namespace vestiq {
namespace {

// Just above mats and road markings.
constexpr float kBlobHeight = 0.06f;
constexpr Color kBlobColor = Color::Hex(0x2B2050, 0.26f);

// A shape fades out where the level part of its normal nears unit length. Flat shapes have none, and stay crisp.
constexpr auto kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec4 tint;
out vec2 rim;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    tint = color;
    rim = normal.xz;
})";

constexpr auto kFragment = R"(
in vec4 tint;
in vec2 rim;
out vec4 result;
void main() { result = vec4(tint.rgb, tint.a * (1.0 - smoothstep(0.15, 1.0, dot(rim, rim)))); })";

}  // namespace

// The normal is made to carry the distance from the tile's centre: 0.5 units out it has length 1,
// where the fragment shader's alpha reaches 0. A square tile thus shows as a round, soft spot.
ParticlePass::ParticlePass()
    : program(kVertex, kFragment),
      blob(Tile({1, 1}, kWhite).Reshaped([](Mesh::Vertex& vertex) { vertex.normal = vertex.position * 2.0f; })) {}

void ParticlePass::Draw(const Camera& camera) {
    vertices.clear();
    triangles.clear();
    viewProjection = camera.ViewProjection();
    AddBlobShadows();
    Quat facingCamera = camera.GetObject()->Rotation() * Euler(-90, 0, 0);
    for (const auto& effect : ParticleEffect::Running()) AddParticles(*effect, facingCamera);
    if (triangles.empty()) return;
    program.Use();
    glUniformMatrix4fv(program.Uniform("viewProjection"), 1, GL_FALSE, &viewProjection[0].x);
    buffer.Fill(vertices, triangles, GL_STREAM_DRAW);
    buffer.Draw(0, triangles.size());
}

void ParticlePass::AddBlobShadows() {
    constexpr float kLean = 0.3f;
    Ref<Light> light = Light::Main();
    Vec2 lean = light ? light->ShadowSlant() * kLean : Vec2();
    for (const auto& shadow : BlobShadow::Running()) {
        const Mat4& place = shadow->GetObject()->LocalToWorld();
        // The length of the matrix's second column is the object's scale along its own up axis, so
        // an object scaled by 2 gets a blob twice as wide. Its height is ignored, and the blob
        // stays at kBlobHeight.
        Vec2 size = shadow->size * glm::length(Vec3(place[1]));
        Add(blob, Compose({place[3].x + lean.x, kBlobHeight, place[3].z + lean.y}, {}, {size.x, 1, size.y}),
            kBlobColor);
    }
}

// A particle pops up to its size, and fades over the last third of its life.
void ParticlePass::AddParticles(const ParticleEffect& effect, Quat facingCamera) {
    constexpr float kPopTime = 0.08f;
    for (const auto& particle : effect.Particles()) {
        const auto& emitter = effect.emitters[particle.emitter];
        float spent = particle.age / particle.life;
        float size = particle.size * Lerp(1.0f, emitter.growth, spent) * std::min(particle.age / kPopTime, 1.0f);
        // Adding the life to the age gives particles of different lifespans different starting
        // angles.
        Quat turn = Euler(particle.tumble * particle.age, particle.spin * (particle.age + particle.life), 0);
        Mat4 place = Compose(particle.position, emitter.onGround ? turn : facingCamera * turn, Vec3(size));
        // Only alpha is scaled: at 0.8 of its life a particle keeps 3 * 0.2 = 0.6 of it.
        Add(*emitter.shape, place, particle.color * kWhite.WithAlpha(std::min(3 * (1 - spent), 1.0f)));
    }
}

void ParticlePass::Add(const Mesh& shape, const Mat4& place, Color color) {
    if (!shape.GetBounds().Transformed(place).MayShowIn(viewProjection)) return;
    // Triangles count from the shape's own first vertex, so the base is taken before its vertices
    // go in: after 8 vertices, (0, 1, 2) becomes (8, 9, 10). Normals stay unturned, because the
    // shader reads them as a fade across the shape.
    auto first = static_cast<uint32_t>(vertices.size());
    for (const auto& vertex : shape.Vertices()) {
        vertices.push_back({Vec3(place * Vec4(vertex.position, 1)), vertex.normal, vertex.color * color});
    }
    for (auto [a, b, c] : shape.Slots()[0]) triangles.push_back({first + a, first + b, first + c});
}

}  // namespace vestiq
