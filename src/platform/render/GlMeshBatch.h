#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/render/GlApi.h"
#include "platform/render/GlObject.h"
#include "platform/render/MeshData.h"

namespace platform {

/// Collects mesh draws over a camera's span and draws each run of one mesh, texture and shading as a
/// single instanced call: a level of a few hundred boxes costs a handful of calls.
class GlMeshBatch {
public:
    /// One uploaded mesh; its vertex array also reads per-instance data from the batch's buffer.
    struct Mesh {
        GlObject vertexArray;
        GlObject vertices;
        GlObject indices;
        GLsizei indexCount = 0;
    };
    /// Names GL objects rather than a Mesh, so meshes may be added while draws are pending.
    struct Draw {
        GLuint vertexArray = 0;
        GLsizei indexCount = 0;
        GLuint texture = 0;
        bool lit = true;
        glm::vec4 colour{1.0f};
    };

    explicit GlMeshBatch(const GlApi& gl);

    Mesh Upload(const MeshData& data) const;
    void Add(const Draw& draw, const glm::mat4& model);
    bool Empty() const { return entries_.empty(); }
    /// Draws opaque runs, then blended ones (alpha below 1) in submission order, and empties the batch.
    /// The mesh program must be in use; `litUniform` selects shading per run. Returns the calls made.
    int Flush(GLint litUniform);

private:
    struct Instance {
        glm::mat4 model;
        glm::mat3 normalMatrix;
        glm::vec4 colour;
    };
    struct Entry {
        Draw draw;
        bool blended;
        std::uint32_t order;
        Instance instance;
    };

    void SortEntries();
    void PointInstances(std::size_t first) const;
    void SetBlending(bool blended) const;

    const GlApi* gl_;
    GlObject instanceBuffer_;
    std::vector<Entry> entries_;
    std::vector<Instance> upload_;
};

}  // namespace platform
