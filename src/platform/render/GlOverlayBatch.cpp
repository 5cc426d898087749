#include "platform/render/GlOverlayBatch.h"

#include <cstddef>

namespace platform {

namespace {

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

GlOverlayBatch::GlOverlayBatch(const GlApi& gl)
    : gl_(&gl), vertexArray_(gl, GlObject::Kind::VertexArray), buffer_(gl, GlObject::Kind::Buffer) {
    gl.BindVertexArray(vertexArray_.Name());
    gl.BindBuffer(GL_ARRAY_BUFFER, buffer_.Name());
    constexpr GLsizei stride = sizeof(Vertex);
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, position)));
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, uv)));
    gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, colour)));
    for (GLuint location = 0; location < 3; ++location) gl.EnableVertexAttribArray(location);
    gl.BindVertexArray(0);
}

GlOverlayBatch::Run& GlOverlayBatch::RunFor(GLuint texture) {
    if (runs_.empty() || runs_.back().texture != texture) runs_.push_back({texture, 0});
    return runs_.back();
}

void GlOverlayBatch::AddTriangle(GLuint texture, const Vertex& a, const Vertex& b, const Vertex& c) {
    RunFor(texture).count += 3;
    vertices_.insert(vertices_.end(), {a, b, c});
}

void GlOverlayBatch::AddQuad(GLuint texture, const std::array<Vertex, 4>& corners) {
    RunFor(texture).count += 6;
    vertices_.insert(vertices_.end(),
                     {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
}

int GlOverlayBatch::Flush() {
    if (vertices_.empty()) return 0;
    const GlApi& gl = *gl_;
    gl.BindVertexArray(vertexArray_.Name());
    gl.BindBuffer(GL_ARRAY_BUFFER, buffer_.Name());
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                  vertices_.data(), GL_STREAM_DRAW);
    GLint first = 0;
    for (const Run& run : runs_) {
        gl.BindTexture(GL_TEXTURE_2D, run.texture);
        gl.DrawArrays(GL_TRIANGLES, first, run.count);
        first += run.count;
    }
    gl.BindVertexArray(0);
    const int calls = static_cast<int>(runs_.size());
    vertices_.clear();
    runs_.clear();
    return calls;
}

}  // namespace platform
