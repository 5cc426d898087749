#pragma once

#include <array>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/GlApi.h"
#include "platform/render/GlObject.h"

namespace platform {

/// Coloured triangles drawn in submission order from one streamed buffer: lines and sprites in the world,
/// rects, fills and glyphs in the UI. Each vertex says whether it samples an image, a glyph atlas or
/// nothing, so a button and its label share one call; a new call starts only when a second image or
/// atlas is needed.
class GlOverlayBatch {
public:
    struct Vertex {
        glm::vec3 position{0.0f};
        glm::vec2 uv{0.0f};
        glm::vec4 colour{1.0f};
    };
    /// What the triangles' colour is multiplied by.
    struct Source {
        enum class Kind { Plain, Image, Glyphs };
        Kind kind = Kind::Plain;
        GLuint texture = 0;
    };

    explicit GlOverlayBatch(const GlApi& gl);

    /// Triangles added from here on are cut to this scissor box (GL window pixels: x, y from the bottom
    /// left, width, height), or not cut for none. A change starts a new call.
    void SetScissor(const std::optional<glm::ivec4>& box);
    void AddTriangle(Source source, const Vertex& a, const Vertex& b, const Vertex& c);
    /// Corners in order around the quad.
    void AddQuad(Source source, const std::array<Vertex, 4>& corners);
    bool Empty() const { return vertices_.empty(); }
    /// The overlay program must be in use with its transform set, images on texture unit 0 and glyph
    /// atlases on unit 1. Returns the calls made.
    int Flush();

private:
    struct StoredVertex {
        Vertex vertex;
        float kind;
    };
    struct Run {
        GLuint image = 0;
        GLuint glyphs = 0;
        GLsizei count = 0;
        std::optional<glm::ivec4> scissor;
    };

    void Append(Source source, std::initializer_list<const Vertex*> vertices);

    const GlApi* gl_;
    GlObject vertexArray_;
    GlObject buffer_;
    std::vector<StoredVertex> vertices_;
    std::vector<Run> runs_;
    std::optional<glm::ivec4> scissor_;
};

}  // namespace platform
