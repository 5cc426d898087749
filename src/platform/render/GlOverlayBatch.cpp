/*
 * Collects overlay triangles in submission order and draws them from one streamed buffer. The
 * triangle and quad calls both end in Append, which extends the last run or opens a new one when
 * the scissor or a texture does not fit. Flush uploads the vertices once and walks the runs,
 * binding both texture slots for each.
 */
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
    constexpr GLsizei stride = sizeof(StoredVertex);
    // Offsets within Vertex also hold for StoredVertex, because the vertex is its first member.
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, position)));
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, uv)));
    gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, colour)));
    gl.VertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(StoredVertex, kind)));
    for (GLuint location = 0; location < 4; ++location) gl.EnableVertexAttribArray(location);
    gl.BindVertexArray(0);
}

void GlOverlayBatch::Append(Source source, std::initializer_list<const Vertex*> vertices) {
    const bool image = source.kind == Source::Kind::Image, glyphs = source.kind == Source::Kind::Glyphs;
    Run* run = runs_.empty() ? nullptr : &runs_.back();
    // A run has one image slot and one atlas slot, and 0 means still free. Image 5, glyphs 9, then
    // image 5 again share a run; image 6 after that opens another.
    const bool fits = run != nullptr && run->scissor == scissor_ &&
                      (!image || run->image == 0 || run->image == source.texture) &&
                      (!glyphs || run->glyphs == 0 || run->glyphs == source.texture);
    if (!fits) {
        run = &runs_.emplace_back();
        run->scissor = scissor_;
    }
    if (image) run->image = source.texture;
    if (glyphs) run->glyphs = source.texture;
    run->count += static_cast<GLsizei>(vertices.size());
    // Stored as 0, 1 or 2, which the overlay fragment shader tells apart by thresholds.
    const auto kind = static_cast<float>(source.kind);
    for (const Vertex* vertex : vertices) vertices_.push_back({*vertex, kind});
}

void GlOverlayBatch::SetScissor(const std::optional<glm::ivec4>& box) {
    // Only Append compares the box with the last run, so a clip set and replaced with no triangles
    // between costs no call.
    scissor_ = box;
}

void GlOverlayBatch::AddTriangle(Source source, const Vertex& a, const Vertex& b, const Vertex& c) {
    Append(source, {&a, &b, &c});
}

void GlOverlayBatch::AddQuad(Source source, const std::array<Vertex, 4>& corners) {
    // Splits the quad along the diagonal from corner 0 to corner 2.
    Append(source, {&corners[0], &corners[1], &corners[2], &corners[0], &corners[2], &corners[3]});
}

int GlOverlayBatch::Flush() {
    if (vertices_.empty()) return 0;
    const GlApi& gl = *gl_;
    gl.BindVertexArray(vertexArray_.Name());
    gl.BindBuffer(GL_ARRAY_BUFFER, buffer_.Name());
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(StoredVertex)),
                  vertices_.data(), GL_STREAM_DRAW);
    GLint first = 0;
    for (const Run& run : runs_) {
        if (run.scissor) {
            gl.Enable(GL_SCISSOR_TEST);
            gl.Scissor(run.scissor->x, run.scissor->y, run.scissor->z, run.scissor->w);
        } else {
            gl.Disable(GL_SCISSOR_TEST);
        }
        // Unit 1 goes first so that unit 0 is left active, which the mesh batch and texture
        // uploads rely on when they bind.
        gl.ActiveTexture(GL_TEXTURE1);
        gl.BindTexture(GL_TEXTURE_2D, run.glyphs);
        gl.ActiveTexture(GL_TEXTURE0);
        gl.BindTexture(GL_TEXTURE_2D, run.image);
        gl.DrawArrays(GL_TRIANGLES, first, run.count);
        first += run.count;
    }
    // A scissor left on would also cut the next frame's clear.
    gl.Disable(GL_SCISSOR_TEST);
    gl.BindVertexArray(0);
    const int calls = static_cast<int>(runs_.size());
    vertices_.clear();
    runs_.clear();
    scissor_.reset();
    return calls;
}

}  // namespace platform
