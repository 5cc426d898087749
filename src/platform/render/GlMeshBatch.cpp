/*
 * Gathers mesh draws on the CPU and turns them into instanced GL calls. Add records a draw with
 * its transform, and Flush sorts the records so that draws sharing state become neighbours,
 * streams their instance data in that order into one buffer, and issues one call per run. Upload
 * prepares a vertex array whose mesh attributes are fixed, while its instance attributes are
 * pointed at the right part of the shared buffer just before a run is drawn.
 */
#include "platform/render/GlMeshBatch.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

#include <glm/matrix.hpp>

namespace platform {

namespace {

// These match the layout locations in the mesh vertex shader. A matrix takes one location per
// column, so the model fills 3 to 6 and the normal matrix 7 to 9.
constexpr GLuint kPosition = 0, kNormal = 1, kUv = 2, kModel = 3, kNormalMatrix = 7, kColour = 10;

// With a buffer bound, GL reads the pointer argument as a byte offset into it.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

GlMeshBatch::GlMeshBatch(const GlApi& gl) : gl_(&gl), instanceBuffer_(gl, GlObject::Kind::Buffer) {}

GlMeshBatch::Mesh GlMeshBatch::Upload(const MeshData& data) const {
    const GlApi& gl = *gl_;
    Mesh mesh{GlObject(gl, GlObject::Kind::VertexArray), GlObject(gl, GlObject::Kind::Buffer),
              GlObject(gl, GlObject::Kind::Buffer), static_cast<GLsizei>(data.indices.size())};
    gl.BindVertexArray(mesh.vertexArray.Name());
    gl.BindBuffer(GL_ARRAY_BUFFER, mesh.vertices.Name());
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshData::Vertex)),
                  data.vertices.data(), GL_STATIC_DRAW);
    // The vertex array records the element buffer binding, so this must happen while it is bound;
    // Flush then gets the indices by binding the vertex array alone.
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.Name());
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                  static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                  GL_STATIC_DRAW);
    constexpr GLsizei stride = sizeof(MeshData::Vertex);
    gl.VertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                           Offset(offsetof(MeshData::Vertex, position)));
    gl.VertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                           Offset(offsetof(MeshData::Vertex, normal)));
    gl.VertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshData::Vertex, uv)));
    for (GLuint location = kPosition; location <= kColour; ++location) {
        gl.EnableVertexAttribArray(location);
        // From kModel on, attributes advance once per instance instead of once per vertex.
        gl.VertexAttribDivisor(location, location >= kModel ? 1 : 0);
    }
    gl.BindVertexArray(0);
    return mesh;
}

void GlMeshBatch::Add(const Draw& draw, const glm::mat4& model) {
    const auto order = static_cast<std::uint32_t>(entries_.size());
    // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1, 1)
    // gives (0.5, 1, 1). The model must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    entries_.push_back({draw, draw.colour.a < 1.0f, order, {model, normalMatrix, draw.colour}});
}

void GlMeshBatch::SortEntries() {
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (a.blended != b.blended) return b.blended;
        if (a.blended) return a.order < b.order;
        // std::sort is not stable, so the submission order as last key makes the result
        // repeatable.
        return std::tie(a.draw.vertexArray, a.draw.texture, a.draw.lit, a.order) <
               std::tie(b.draw.vertexArray, b.draw.texture, b.draw.lit, b.order);
    });
}

// Selects a run's first instance by moving the attribute offsets. The run's vertex array and the
// instance buffer must both be bound.
void GlMeshBatch::PointInstances(std::size_t first) const {
    const GlApi& gl = *gl_;
    constexpr GLsizei stride = sizeof(Instance);
    const std::size_t base = first * sizeof(Instance);
    for (GLuint column = 0; column < 4; ++column) {
        gl.VertexAttribPointer(kModel + column, 4, GL_FLOAT, GL_FALSE, stride,
                               Offset(base + offsetof(Instance, model) + column * sizeof(glm::vec4)));
    }
    for (GLuint column = 0; column < 3; ++column) {
        gl.VertexAttribPointer(kNormalMatrix + column, 3, GL_FLOAT, GL_FALSE, stride,
                               Offset(base + offsetof(Instance, normalMatrix) + column * sizeof(glm::vec3)));
    }
    gl.VertexAttribPointer(kColour, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(Instance, colour)));
}

void GlMeshBatch::SetBlending(bool blended) const {
    if (blended) {
        gl_->Enable(GL_BLEND);
    } else {
        gl_->Disable(GL_BLEND);
    }
    // Blended surfaces still test depth but do not write it, so they cannot hide what is drawn
    // after them.
    gl_->DepthMask(blended ? GL_FALSE : GL_TRUE);
}

int GlMeshBatch::Flush(GLint litUniform) {
    if (entries_.empty()) return 0;
    SortEntries();
    upload_.clear();
    for (const Entry& entry : entries_) upload_.push_back(entry.instance);
    const GlApi& gl = *gl_;
    // Binding a vertex array leaves GL_ARRAY_BUFFER alone, so this binding holds for
    // PointInstances throughout the loop.
    gl.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.Name());
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(upload_.size() * sizeof(Instance)), upload_.data(),
                  GL_STREAM_DRAW);
    int calls = 0;
    for (std::size_t first = 0; first < entries_.size();) {
        const Draw& draw = entries_[first].draw;
        const bool blended = entries_[first].blended;
        std::size_t end = first + 1;
        // Three draws of one mesh followed by one of another give runs [0, 3) and [3, 4), hence
        // two calls.
        while (end < entries_.size() && entries_[end].blended == blended &&
               entries_[end].draw.vertexArray == draw.vertexArray &&
               entries_[end].draw.texture == draw.texture && entries_[end].draw.lit == draw.lit) {
            ++end;
        }
        SetBlending(blended);
        gl.Uniform1i(litUniform, draw.lit ? 1 : 0);
        gl.BindTexture(GL_TEXTURE_2D, draw.texture);
        gl.BindVertexArray(draw.vertexArray);
        PointInstances(first);
        gl.DrawElementsInstanced(GL_TRIANGLES, draw.indexCount, GL_UNSIGNED_INT, nullptr,
                                 static_cast<GLsizei>(end - first));
        ++calls;
        first = end;
    }
    gl.BindVertexArray(0);
    SetBlending(false);
    entries_.clear();
    return calls;
}

}  // namespace platform
