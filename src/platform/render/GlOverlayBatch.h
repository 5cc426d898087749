#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/GlApi.h"
#include "platform/render/GlObject.h"

namespace platform {

/// Coloured, textured triangles drawn in submission order from one streamed buffer, one call per run of
/// the same texture: lines and sprites in the world, rects, fills and glyphs in the UI.
class GlOverlayBatch {
public:
    struct Vertex {
        glm::vec3 position{0.0f};
        glm::vec2 uv{0.0f};
        glm::vec4 colour{1.0f};
    };

    explicit GlOverlayBatch(const GlApi& gl);

    void AddTriangle(GLuint texture, const Vertex& a, const Vertex& b, const Vertex& c);
    /// Corners in order around the quad.
    void AddQuad(GLuint texture, const std::array<Vertex, 4>& corners);
    bool Empty() const { return vertices_.empty(); }
    /// The overlay program must be in use with its transform set. Returns the calls made.
    int Flush();

private:
    struct Run {
        GLuint texture;
        GLsizei count;
    };

    Run& RunFor(GLuint texture);

    const GlApi* gl_;
    GlObject vertexArray_;
    GlObject buffer_;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
};

}  // namespace platform
