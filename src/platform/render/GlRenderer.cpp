/*
 * Collects a frame's draws on the CPU and turns them into GL calls in two passes, the world and
 * then the UI. The Draw methods fill meshes_, world_ and ui_; FlushWorld draws the first two with
 * the current camera and viewport, and runs before either changes and again in EndFrame, which
 * then draws the UI across the window. Queued draws hold bare GL names, so destroyed meshes and
 * textures are parked until EndFrame has drawn everything. The passes share GL state, and each one
 * undoes what the next does not set itself.
 */
#include "platform/render/GlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <string>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "platform/log/Log.h"
#include "platform/render/FillGeometry.h"
#include "platform/render/LineRibbon.h"
#include "platform/render/SpriteQuad.h"

namespace platform {

namespace {

// Attributes are bound by these fixed numbers, so the vertex arrays must use the same ones. A mat4
// takes four locations (3 to 6) and a mat3 three (7 to 9), which puts the colour at 10.
constexpr const char* kMeshVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aColour;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColour;
void main() {
    gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
    vNormal = aNormalMatrix * aNormal;
    vUv = aUv;
    vColour = aColour;
}
)";

// The ambient share is a floor that the diffuse part fills up to 1: with uAmbient 0.2, a face
// square to the light gets 0.2 + 0.8 * 1 = 1, one at 60 degrees 0.6, and one turned away 0.2. The
// normal is normalised again because interpolation between vertices shortens it.
constexpr const char* kMeshFragment = R"(in vec3 vNormal;
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
uniform int uLit;
uniform vec3 uTowardsLight;
uniform vec3 uLightColour;
uniform float uAmbient;
out vec4 outColour;
void main() {
    vec4 colour = texture(uTexture, vUv) * vColour;
    if (uLit != 0) {
        float diffuse = max(dot(normalize(vNormal), uTowardsLight), 0.0);
        colour.rgb *= uLightColour * (uAmbient + (1.0 - uAmbient) * diffuse);
    }
    outColour = colour;
}
)";

// The kind is passed flat, so a triangle's fragments receive one vertex's value and not a blend
// that could cross a threshold in the fragment shader.
constexpr const char* kOverlayVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in float aKind;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColour;
flat out float vKind;
void main() {
    gl_Position = uTransform * vec4(aPosition, 1.0);
    vUv = aUv;
    vColour = aColour;
    vKind = aKind;
}
)";

// The thresholds lie half way between whole numbers, so the float needs no exact comparison. Above
// 1.5 the red channel of the atlas becomes the alpha of a white texel, above 0.5 the image is
// sampled, and otherwise the texel stays white and the vertex colour shows alone.
constexpr const char* kOverlayFragment = R"(in vec2 vUv;
in vec4 vColour;
flat in float vKind;
uniform sampler2D uTexture;
uniform sampler2D uGlyphs;
out vec4 outColour;
void main() {
    vec4 texel = vec4(1.0);
    if (vKind > 1.5) {
        texel.a = texture(uGlyphs, vUv).r;
    } else if (vKind > 0.5) {
        texel = texture(uTexture, vUv);
    }
    outColour = texel * vColour;
}
)";

// Carries a position over to uv by its share of the rect: x = 30 in a rect that starts at 10 and
// is 40 wide gives t = 0.5, half way across uv. The lower bound on the size keeps an empty rect
// from dividing by zero.
glm::vec2 MapUv(glm::vec2 position, const Rect& rect, const Rect& uv) {
    const glm::vec2 size{std::max(rect.width, 1e-6f), std::max(rect.height, 1e-6f)};
    const glm::vec2 t = (position - rect.Min()) / size;
    return uv.Min() + t * glm::vec2(uv.width, uv.height);
}

/// Corners top left, top right, bottom right, bottom left, textured from the top-left uv to the bottom-right.
std::array<GlOverlayBatch::Vertex, 4> Quad(const std::array<glm::vec3, 4>& corners, glm::vec2 uvMin,
                                           glm::vec2 uvMax, glm::vec4 colour) {
    return {{{corners[0], uvMin, colour},
             {corners[1], {uvMax.x, uvMin.y}, colour},
             {corners[2], uvMax, colour},
             {corners[3], {uvMin.x, uvMax.y}, colour}}};
}

// Takes pixels with y running down, so min is the top-left corner. A z of 0 lies inside the -1 to
// 1 depth range of EndFrame's projection.
std::array<GlOverlayBatch::Vertex, 4> ScreenQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
                                                 glm::vec2 uvMax, glm::vec4 colour) {
    return Quad({glm::vec3(min, 0), {max.x, min.y, 0}, glm::vec3(max, 0), {min.x, max.y, 0}}, uvMin, uvMax,
                colour);
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(FontLibrary::Files fonts) {
    if (SDL_GL_GetCurrentContext() == nullptr) {
        Log::Error("GL renderer: no current GL context");
        return nullptr;
    }
    auto gl = std::make_unique<GlApi>();
    if (!gl->Load()) return nullptr;
    auto mesh = GlProgram::Build(*gl, "mesh", kMeshVertex, kMeshFragment);
    auto overlay = GlProgram::Build(*gl, "overlay", kOverlayVertex, kOverlayFragment);
    if (!mesh || !overlay) return nullptr;
    // The programs already point to the GlApi object; moving the unique_ptr leaves that object
    // where it is, so their pointers stay valid.
    return std::make_unique<GlRenderer>(PassKey{}, std::move(gl), std::move(*mesh), std::move(*overlay),
                                        std::move(fonts));
}

// The batches are built from gl_, not from the parameter, which is null once it has been moved
// from. This works because gl_ is declared before them and so is initialised first.
GlRenderer::GlRenderer(PassKey, std::unique_ptr<GlApi> gl, GlProgram meshProgram, GlProgram overlayProgram,
                       FontLibrary::Files fonts)
    : Renderer(std::move(fonts)),
      gl_(std::move(gl)),
      meshProgram_(std::move(meshProgram)),
      overlayProgram_(std::move(overlayProgram)),
      meshes_(*gl_),
      world_(*gl_),
      ui_(*gl_) {
    gl_->GetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
    constexpr std::array<std::uint8_t, 4> kWhite{255, 255, 255, 255};
    // Stands in for a missing mesh texture: white times the material colour is that colour, so the
    // shader needs no untextured branch.
    white_ = UploadTexture({1, 1}, GL_RGBA, kWhite.data());
    for (const GlProgram* program : {&meshProgram_, &overlayProgram_}) {
        program->Use();
        gl_->Uniform1i(program->Uniform("uTexture"), 0);
    }
    // Uniform1i writes to the program in use. The loop ends with the overlay program, so its order
    // matters to this line.
    gl_->Uniform1i(overlayProgram_.Uniform("uGlyphs"), 1);
    gl_->ActiveTexture(GL_TEXTURE0);
    gl_->BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl_->CullFace(GL_BACK);
    const auto* version = reinterpret_cast<const char*>(gl_->GetString(GL_VERSION));
    const auto* device = reinterpret_cast<const char*>(gl_->GetString(GL_RENDERER));
    Log::Info(std::string("GL renderer: ") + (version ? version : "?") + " on " + (device ? device : "?"));
}

// Leaves the new texture bound to the active unit, replacing whatever was bound there.
GlObject GlRenderer::UploadTexture(glm::ivec2 size, GLenum format, const void* pixels) {
    const GlApi& gl = *gl_;
    GlObject texture(gl, GlObject::Kind::Texture);
    gl.BindTexture(GL_TEXTURE_2D, texture.Name());
    // Rows come without padding. At GL's default alignment of 4, a one-byte-per-pixel atlas 5 wide
    // would be read at 8 bytes a row and come out skewed.
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLint internal = format == GL_RED ? GL_R8 : GL_RGBA8;
    gl.TexImage2D(GL_TEXTURE_2D, 0, internal, size.x, size.y, 0, format, GL_UNSIGNED_BYTE, pixels);
    // Images shrink with distance in the world; glyphs are always drawn at their baked size.
    const bool mipmapped = format == GL_RGBA;
    if (mipmapped) gl.GenerateMipmap(GL_TEXTURE_2D);
    // GL's default minifying filter expects mipmaps; a texture without them would count as
    // incomplete, so the glyph atlas must get GL_LINEAR.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

MeshHandle GlRenderer::AddMesh(const MeshData& data) {
    return meshPool_.Add(meshes_.Upload(data));
}

void GlRenderer::DestroyMesh(MeshHandle mesh) {
    if (GlMeshBatch::Mesh* found = meshPool_.Find(mesh)) {
        // A queued draw may still name this vertex array, so the GL objects move to the retired
        // list and live until EndFrame, while the handle stops working at once.
        retiredMeshes_.push_back(std::move(*found));
        meshPool_.Remove(mesh);
    }
}

TextureHandle GlRenderer::AddTexture(const Image& image) {
    if (image.width > maxTextureSize_ || image.height > maxTextureSize_) {
        Log::Error("GL renderer: texture refused: " + std::to_string(image.width) + " x " +
                   std::to_string(image.height) + " is over this GPU's limit of " +
                   std::to_string(maxTextureSize_));
        return {};
    }
    return texturePool_.Add(UploadTexture({image.width, image.height}, GL_RGBA, image.rgba.data()));
}

void GlRenderer::DestroyTexture(TextureHandle texture) {
    if (GlObject* found = texturePool_.Find(texture)) {
        // Queued meshes, sprites and UI quads keep the bare texture name, so it has to outlive
        // them in the same way.
        retiredTextures_.push_back(std::move(*found));
        texturePool_.Remove(texture);
    }
}

// The flag is never cleared, so a bad handle used in every frame logs one line, and a second bad
// handle of the same sort stays silent.
void GlRenderer::ReportStale(const char* what, bool& reported) {
    if (reported) return;
    reported = true;
    Log::Error(std::string("GL renderer: a draw names a destroyed or unknown ") + what +
               "; it is skipped (reported once)");
}

const GlObject* GlRenderer::FindTexture(TextureHandle texture) {
    // Asking for no texture is legitimate, so it leaves before the stale report.
    if (!texture) return nullptr;
    const GlObject* found = texturePool_.Find(texture);
    if (found == nullptr) ReportStale("texture", reportedStaleTexture_);
    return found;
}

GlOverlayBatch::Source GlRenderer::ImageSource(TextureHandle texture) {
    const GlObject* found = FindTexture(texture);
    // The default source is Plain, so a missing or stale image is drawn as a bare colour.
    if (found == nullptr) return {};
    return {GlOverlayBatch::Source::Kind::Image, found->Name()};
}

// Uploads an atlas on the font's first use and keeps it as long as the renderer. The key is the
// font's address, so a Font must not move or be replaced at the same address while its entry
// exists.
GLuint GlRenderer::FontTexture(const Font& font) {
    auto [it, added] = fontTextures_.try_emplace(&font);
    if (added) it->second = UploadTexture(font.AtlasSize(), GL_RED, font.AtlasPixels().data());
    return it->second.Name();
}

void GlRenderer::BeginFrame(glm::vec4 clearColour, glm::ivec2 viewport) {
    // At least 1 x 1, so a 0 x 0 window cannot divide by zero in EndFrame's projection. It also
    // lets CapturePixels read a width of 0 as no frame begun yet.
    viewport_ = glm::max(viewport, glm::ivec2(1));
    worldViewport_ = {0, 0, viewport_.x, viewport_.y};
    drawCalls_ = 0;
    const GlApi& gl = *gl_;
    gl.Viewport(0, 0, viewport_.x, viewport_.y);
    gl.ClearColor(clearColour.r, clearColour.g, clearColour.b, clearColour.a);
    // glClear obeys the depth mask; with writes off, the last frame's depth would survive.
    gl.DepthMask(GL_TRUE);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::SetWorldViewport(glm::ivec4 pixels) {
    // Queued draws belong to the old rectangle, so they go out first. The new one holds until the
    // next call or BeginFrame, which resets it to the whole window.
    FlushWorld();
    worldViewport_ = {pixels.x, pixels.y, std::max(pixels.z, 1), std::max(pixels.w, 1)};
}

void GlRenderer::SetCamera(const glm::mat4& view, const glm::mat4& projection) {
    // The matrix and the front face are read at flush time, so what is queued must be drawn before
    // they change.
    FlushWorld();
    viewProjection_ = projection * view;
    // GL's window space is left-handed, so a right-handed view mirrors and keeps counter-clockwise fronts;
    // a left-handed one (the scene's Camera) does not mirror and turns them clockwise on screen.
    frontFace_ = glm::determinant(viewProjection_) > 0.0f ? GL_CW : GL_CCW;
    // The columns of the inverse view are the camera's right, up and position in world space.
    // Lines and sprites use them at the moment they are submitted, so the camera must be set
    // before those calls.
    const glm::mat4 cameraToWorld = glm::inverse(view);
    cameraRight_ = glm::normalize(glm::vec3(cameraToWorld[0]));
    cameraUp_ = glm::normalize(glm::vec3(cameraToWorld[1]));
    eye_ = glm::vec3(cameraToWorld[3]);
}

void GlRenderer::DrawMesh(MeshHandle mesh, const glm::mat4& model, const Material& material) {
    const GlMeshBatch::Mesh* found = meshPool_.Find(mesh);
    if (found == nullptr) {
        ReportStale("mesh", reportedStaleMesh_);
        return;
    }
    const GlObject* texture = FindTexture(material.texture);
    // A stale or absent texture still draws the mesh in its material colour, while a stale mesh
    // leaves nothing to draw and is dropped above.
    meshes_.Add({found->vertexArray.Name(), found->indexCount, (texture ? *texture : white_).Name(),
                 material.lit, material.colour},
                model);
}

void GlRenderer::DrawLine(std::span<const glm::vec3> points, float width, glm::vec4 colour) {
    ribbon_.clear();
    LineRibbon::Build(points, width, eye_, ribbon_);
    // The ribbon is read as pairs, one point on each edge, and neighbouring quads share a pair: 6
    // points give quads at i = 0 and i = 2. The order i, i + 2, i + 3, i + 1 goes around the quad
    // instead of crossing it. Adding 3 to i, not subtracting from the size, keeps an empty ribbon
    // from wrapping.
    for (std::size_t i = 0; i + 3 < ribbon_.size(); i += 2) {
        world_.AddQuad(
            {}, Quad({ribbon_[i], ribbon_[i + 2], ribbon_[i + 3], ribbon_[i + 1]}, {0, 0}, {1, 1}, colour));
    }
}

void GlRenderer::DrawSprite(const Sprite& sprite) {
    const auto corners = SpriteQuad::Corners(sprite, cameraRight_, cameraUp_);
    world_.AddQuad(ImageSource(sprite.texture), Quad(corners, {0, 0}, {1, 1}, sprite.colour));
}

void GlRenderer::SetUiClip(const std::optional<Rect>& clip) {
    if (!clip) return ui_.SetScissor(std::nullopt);
    // Whole pixels that cover the rect; GL counts rows from the bottom.
    const glm::ivec2 min(glm::floor(clip->Min()));
    const glm::ivec2 max(glm::ceil(clip->Max()));
    // An empty or inverted rect becomes size 0, which cuts everything; glScissor refuses a
    // negative size.
    const glm::ivec2 size = glm::max(max - min, glm::ivec2(0));
    // In a window 600 high, a clip from y = 10.5 to 49.2 covers rows 10 to 50, so the box starts
    // at 600 - 10 - 40 = 550. It needs this frame's viewport_, so BeginFrame comes first.
    ui_.SetScissor(glm::ivec4(min.x, viewport_.y - min.y - size.y, size.x, size.y));
}

void GlRenderer::DrawUiRect(const UiRect& rect) {
    ui_.AddQuad(ImageSource(rect.texture),
                ScreenQuad(rect.rect.Min(), rect.rect.Max(), rect.uv.Min(), rect.uv.Max(), rect.colour));
}

void GlRenderer::DrawUiImage(const UiRect& rect, const ImageFill& fill) {
    fill_.clear();
    FillGeometry::Build(rect.rect, fill, fill_);
    const GlOverlayBatch::Source source = ImageSource(rect.texture);
    // Each corner gets the uv it would have in the whole image, so a partial fill cuts the image
    // and does not squeeze it.
    const auto vertex = [&](glm::vec2 p) {
        return GlOverlayBatch::Vertex{glm::vec3(p, 0), MapUv(p, rect.rect, rect.uv), rect.colour};
    };
    for (std::size_t i = 0; i + 2 < fill_.size(); i += 3) {
        ui_.AddTriangle(source, vertex(fill_[i]), vertex(fill_[i + 1]), vertex(fill_[i + 2]));
    }
}

void GlRenderer::DrawText(std::span<const TextRun> runs, const TextStyle& style, const Rect& rect) {
    const Font& font = Fonts().Get(style.fontStyle, style.fontSize);
    // Leaves before FontTexture could cache a texture for a font that has no pixels.
    if (font.AtlasPixels().empty()) return;
    layout_.Build(font, runs, style, rect);
    const GlOverlayBatch::Source glyphs{GlOverlayBatch::Source::Kind::Glyphs, FontTexture(font)};
    for (const TextLayout::PlacedGlyph& g : layout_.Glyphs()) {
        ui_.AddQuad(glyphs, ScreenQuad(g.min, g.max, g.uvMin, g.uvMax, g.colour));
    }
}

void GlRenderer::FlushWorld() {
    // Lets the setters flush unconditionally, since with nothing queued no GL state is touched.
    if (meshes_.Empty() && world_.Empty()) return;
    const GlApi& gl = *gl_;
    gl.Viewport(worldViewport_.x, worldViewport_.y, worldViewport_.z, worldViewport_.w);
    gl.Enable(GL_DEPTH_TEST);
    gl.Enable(GL_CULL_FACE);
    gl.FrontFace(frontFace_);
    meshProgram_.Use();
    gl.UniformMatrix4fv(meshProgram_.Uniform("uViewProjection"), 1, GL_FALSE,
                        glm::value_ptr(viewProjection_));
    // The light is read here and not when a mesh is queued, so the last SetLight before a flush
    // lights all meshes in it. A zero direction cannot be normalised and falls back to light from
    // straight above.
    const glm::vec3 towardsLight =
        glm::length(light_.direction) > 0 ? -glm::normalize(light_.direction) : glm::vec3(0, 1, 0);
    gl.Uniform3fv(meshProgram_.Uniform("uTowardsLight"), 1, glm::value_ptr(towardsLight));
    gl.Uniform3fv(meshProgram_.Uniform("uLightColour"), 1, glm::value_ptr(light_.colour));
    gl.Uniform1f(meshProgram_.Uniform("uAmbient"), light_.ambient);
    drawCalls_ += meshes_.Flush(meshProgram_.Uniform("uLit"));

    // Lines and sprites blend over the meshes and win the depth tie with the ground they lie on.
    gl.Disable(GL_CULL_FACE);
    gl.Enable(GL_BLEND);
    // The depth test stays on, so meshes still hide what lies behind them, but overlapping lines
    // and sprites do not cut each other out.
    gl.DepthMask(GL_FALSE);
    gl.Enable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull the depth towards the viewer: the -4 is a constant step in the depth
    // buffer's smallest units, the -1 grows with the triangle's slope.
    gl.PolygonOffset(-1.0f, -4.0f);
    overlayProgram_.Use();
    gl.UniformMatrix4fv(overlayProgram_.Uniform("uTransform"), 1, GL_FALSE, glm::value_ptr(viewProjection_));
    drawCalls_ += world_.Flush();
    // A second flush in the same frame does not reset these itself, so its meshes would otherwise
    // be offset and write no depth.
    gl.Disable(GL_POLYGON_OFFSET_FILL);
    gl.DepthMask(GL_TRUE);
    gl.Disable(GL_BLEND);
}

void GlRenderer::EndFrame() {
    FlushWorld();
    const GlApi& gl = *gl_;
    if (!ui_.Empty()) {
        // The world pass may have left a smaller viewport behind.
        gl.Viewport(0, 0, viewport_.x, viewport_.y);
        gl.Disable(GL_DEPTH_TEST);
        gl.Disable(GL_CULL_FACE);
        gl.Enable(GL_BLEND);
        overlayProgram_.Use();
        // Bottom and top are swapped to make y run down: in a window 600 high, y = 0 lands at 1 in
        // clip space, the top edge, and y = 600 at -1.
        const glm::mat4 pixels = glm::ortho(0.0f, static_cast<float>(viewport_.x),
                                            static_cast<float>(viewport_.y), 0.0f, -1.0f, 1.0f);
        gl.UniformMatrix4fv(overlayProgram_.Uniform("uTransform"), 1, GL_FALSE, glm::value_ptr(pixels));
        drawCalls_ += ui_.Flush();
        gl.Disable(GL_BLEND);
    }
    // Both passes have been issued by now, so no queued draw names these objects any longer.
    retiredMeshes_.clear();
    retiredTextures_.clear();
    drawCallsLastFrame_ = drawCalls_;
}

std::optional<Image> GlRenderer::CapturePixels() {
    if (viewport_.x == 0) {
        Log::Error("GL renderer: no frame to capture yet");
        return std::nullopt;
    }
    Image image{viewport_.x, viewport_.y, {}};
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> bottomUp(row * image.height);
    gl_->PixelStorei(GL_PACK_ALIGNMENT, 1);
    // Reads the framebuffer as it stands. Draws still queued are not in it, so this belongs after
    // EndFrame, and before a buffer swap, which leaves the back buffer undefined.
    gl_->ReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    // GL counts rows from the bottom; images run from the top.
    for (int y = 0; y < image.height; ++y) {
        // With 3 rows, y = 0 copies row 2, y = 1 row 1 and y = 2 row 0.
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * (image.height - 1 - y)), row,
                    image.rgba.begin() + static_cast<std::ptrdiff_t>(row * y));
    }
    return image;
}

}  // namespace platform
