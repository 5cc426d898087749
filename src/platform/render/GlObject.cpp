/*
 * Ties a GL name's lifetime to a C++ object that can be moved but not copied. Name 0 marks an
 * object that owns nothing.
 */
#include "platform/render/GlObject.h"

#include <utility>

namespace platform {

GlObject::GlObject(const GlApi& gl, Kind kind) : gl_(&gl), kind_(kind) {
    if (kind == Kind::Buffer) gl.GenBuffers(1, &name_);
    if (kind == Kind::VertexArray) gl.GenVertexArrays(1, &name_);
    if (kind == Kind::Texture) gl.GenTextures(1, &name_);
}

GlObject& GlObject::operator=(GlObject&& other) noexcept {
    if (this != &other) {
        // The old name is deleted before the new one is taken. The move constructor also comes
        // through here, with name 0 and so nothing to delete.
        Release();
        gl_ = std::exchange(other.gl_, nullptr);
        kind_ = other.kind_;
        name_ = std::exchange(other.name_, 0);
    }
    return *this;
}

void GlObject::Release() {
    // Must come first: a moved-from object has a null gl_.
    if (name_ == 0) return;
    switch (kind_) {
        case Kind::Buffer:
            gl_->DeleteBuffers(1, &name_);
            break;
        case Kind::VertexArray:
            gl_->DeleteVertexArrays(1, &name_);
            break;
        case Kind::Texture:
            gl_->DeleteTextures(1, &name_);
            break;
        case Kind::Shader:
            gl_->DeleteShader(name_);
            break;
        case Kind::Program:
            gl_->DeleteProgram(name_);
            break;
    }
    name_ = 0;
}

}  // namespace platform
