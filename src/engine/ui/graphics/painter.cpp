/*
 * Copies the meshes of a frame into shared vertex and index lists, moved into screen space and
 * tinted on the way, and then draws them batch by batch. The order is Clear, an Add for each
 * element from back to front, and Draw. A batch stores only its first index, since it ends where
 * the next begins. The objects on the graphics card, textures included, are made inside Draw, so
 * it needs a current OpenGL context, as does the destructor once something has been drawn.
 */
#include "engine/ui/graphics/painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/input/screen.h"
#include "engine/render/gl.h"
#include "engine/ui/graphics/graphic.h"

namespace vestiq {
namespace {

constexpr std::string_view kVertexShader = R"(
    uniform vec2 screen;
    layout(location = 0) in vec2 position;
    layout(location = 1) in vec2 corner;
    layout(location = 2) in vec4 color;
    out vec2 uv;
    flat out vec4 tint;
    void main() { uv = corner; tint = color; gl_Position = vec4(position / screen * 2.0 - 1.0, 0, 1); })";
constexpr std::string_view kFragmentShader = R"(
    uniform sampler2D picture;
    in vec2 uv;
    flat in vec4 tint;
    out vec4 pixel;
    void main() { pixel = texture(picture, uv) * tint; })";
// The alpha scales all four channels, so an opaque picture comes out premultiplied, as the
// blending in Draw expects.
constexpr std::string_view kSeparateAlphaShader = R"(
    uniform sampler2D picture, alpha;
    in vec2 uv;
    flat in vec4 tint;
    out vec4 pixel;
    void main() { pixel = texture(picture, uv) * texture(alpha, uv).a * tint; })";

// Texts may be outlined and effects may fly, so a graphic is skipped only when it is well outside its clip.
constexpr float kCullMargin = 32;

// An element at rest is moved onto whole pixels, so that its glyphs and edges are not blurred.
Affine Snapped(const Shown& shown) {
    Affine toScreen = shown.toScreen;
    float density = shown.element->Density();
    if (toScreen.xAxis == Vec2(density, 0) && toScreen.yAxis == Vec2(0, density)) {
        Vec2 corner = toScreen.Apply(shown.element->LocalRect().min);
        // Adding 0.501 rather than a half sends a corner that rounding leaves at 10.4995 up to 11,
        // like 10.5 itself.
        toScreen.origin += glm::floor(corner + 0.501f) - corner;
    }
    return toScreen;
}

// NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset into a buffer as a pointer.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

// All that the painter keeps on the graphics card.
struct Painter::Device {
    struct Uploaded {
        // Weak, so that the upload does not keep the picture alive; DropUnusedTextures frees what
        // is left of it.
        std::weak_ptr<Texture> texture;
        GLuint id;
    };

    Device() {
        glGenVertexArrays(1, &layout);
        glGenBuffers(2, buffers);
        // The vertex array remembers the attributes and the index buffer set while it is bound,
        // but not the vertex buffer, so Draw binds that one again.
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
        for (GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
    }

    ~Device() {
        for (const auto& each : uploaded) glDeleteTextures(1, &each.id);
        glDeleteBuffers(2, buffers);
        glDeleteVertexArrays(1, &layout);
    }

    void DropUnusedTextures() {
        std::erase_if(uploaded, [](const Uploaded& each) {
            if (each.texture.expired()) glDeleteTextures(1, &each.id);
            return each.texture.expired();
        });
    }

    void Bind(const TextureRef& texture, GLenum unit) {
        glActiveTexture(unit);
        Size size = texture->raster.Extent();
        auto known = std::ranges::find(uploaded, texture, [](const Uploaded& each) { return each.texture.lock(); });
        if (known != uploaded.end()) {
            glBindTexture(GL_TEXTURE_2D, known->id);
        } else {
            glGenTextures(1, &uploaded.emplace_back(texture, 0).id);
            glBindTexture(GL_TEXTURE_2D, uploaded.back().id);
            // This storage cannot change its size, so a raster must keep its extent once it has
            // been drawn.
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
            for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
                glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
            for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
                glTexParameteri(GL_TEXTURE_2D, wrap, texture->repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
            }
            // A new texture counts as wholly changed, and so takes the same upload below as a
            // later edit.
            texture->staleRows = {0, size.y};
        }
        // Taking the range also clears it, so unchanged rows are not sent again. Rows {3, 7} send
        // four, starting at row 3.
        if (Size rows = std::exchange(texture->staleRows, {}); rows.x < rows.y) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, size.x, rows.y - rows.x, GL_RGBA, GL_UNSIGNED_BYTE,
                            &texture->raster.At(0, rows.x));
        }
    }

    void Prepare(const Batch& batch, Vec2 screen) {
        if (batch.alphaTexture && !separateAlpha)
            separateAlpha = std::make_unique<ShaderProgram>(kVertexShader, kSeparateAlphaShader);
        const ShaderProgram& program = batch.alphaTexture ? *separateAlpha : plain;
        program.Use();
        glUniform2f(program.Uniform("screen"), screen.x, screen.y);
        if (batch.alphaTexture) {
            // A sampler starts out at unit 0, so only `alpha` has to be told its unit.
            glUniform1i(program.Uniform("alpha"), 1);
            Bind(batch.alphaTexture, GL_TEXTURE1);
        }
        Bind(batch.texture, GL_TEXTURE0);
    }

    ShaderProgram plain{kVertexShader, kFragmentShader};
    std::unique_ptr<ShaderProgram> separateAlpha;
    GLuint layout = 0;
    GLuint buffers[2] = {};
    std::vector<Uploaded> uploaded;
};

// Defined here because destroying the unique_ptr needs the complete Device.
Painter::Painter() = default;
Painter::~Painter() = default;

void Painter::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void Painter::Add(const Shown& shown) {
    const auto& graphics = shown.element->GetParts().graphics;
    if (graphics.empty() || shown.clip.IsEmpty() || !Insets(kCullMargin).Grow(shown.ScreenRect()).Overlaps(shown.clip))
        return;
    for (const auto& graphic : graphics) {
        if (graphic && graphic->IsRunning() && graphic->GetColor().a > 0) Add(*graphic, shown);
    }
}

void Painter::Add(Graphic& graphic, const Shown& shown) {
    const UiMesh& mesh = graphic.GetMesh();
    if (mesh.indices.empty()) return;
    Batch batch{graphic.MainTexture(), graphic.AlphaTexture(), shown.clip, indices.size()};
    // Only the last batch can be joined. Joining an earlier one would draw this graphic beneath
    // those added in between.
    if (batches.empty() || batches.back().texture != batch.texture ||
        batches.back().alphaTexture != batch.alphaTexture || batches.back().clip != batch.clip) {
        batches.push_back(std::move(batch));
    }

    auto first = static_cast<uint32_t>(vertices.size());
    // A mesh counts its vertices from 0. After 8 earlier vertices, its 0, 1, 2 become 8, 9, 10.
    for (uint32_t index : mesh.indices) indices.push_back(first + index);
    Affine toScreen = Snapped(shown);
    Color tint = graphic.material.color * kWhite.WithAlpha(shown.alpha), last = kClear;
    Raster::Pixel pixel;
    for (const auto& vertex : mesh.vertices) {
        if (std::exchange(last, vertex.color) != vertex.color) pixel = Raster::Premultiplied(vertex.color * tint);
        vertices.push_back({toScreen.Apply(vertex.position), vertex.uv, pixel});
    }
}

void Painter::Draw(Size size) {
    if (batches.empty()) return;
    if (!device) device = std::make_unique<Device>();
    device->DropUnusedTextures();
    glBindVertexArray(device->layout);
    glBindBuffer(GL_ARRAY_BUFFER, device->buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * GLsizeiptr{sizeof(Vertex)}, vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(uint32_t)}, indices.data(),
                 GL_STREAM_DRAW);

    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    // The colours are already multiplied by their alpha, so they are added whole and only what
    // lies beneath is scaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Vec2 screen(GetScreen().size);
    for (size_t i = 0; i < batches.size(); ++i) {
        const Batch& batch = batches[i];
        device->Prepare(batch, screen);
        // Clips are in screen units and the scissor in pixels of the target: 100 to 300 on a
        // screen of 1000 becomes 50 to 150 in a target of 500. Rounding the edges, not the width,
        // lets neighbouring clips meet exactly.
        Size low(glm::round(batch.clip.min * Vec2(size) / screen)),
            high(glm::round(batch.clip.max * Vec2(size) / screen));
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        size_t end = i + 1 < batches.size() ? batches[i + 1].firstIndex : indices.size();
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - batch.firstIndex), GL_UNSIGNED_INT,
                       Offset(batch.firstIndex * sizeof(uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // Left bound, the vertex array would take on an index buffer that other code binds.
    glBindVertexArray(0);
}

}  // namespace vestiq
