#pragma once

#include <utility>

#include "platform/render/GlApi.h"

namespace platform {

/// Owns one GL object name and deletes it with the matching call. The context must outlive it.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Shader, Program };

    GlObject() = default;
    /// Generates a fresh buffer, vertex array or texture name.
    GlObject(const GlApi& gl, Kind kind);
    /// Adopts a name that GL created (shaders and programs).
    GlObject(const GlApi& gl, Kind kind, GLuint name) : gl_(&gl), kind_(kind), name_(name) {}
    ~GlObject() { Release(); }
    GlObject(GlObject&& other) noexcept { *this = std::move(other); }
    GlObject& operator=(GlObject&& other) noexcept;
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    GLuint Name() const { return name_; }

private:
    void Release();

    const GlApi* gl_ = nullptr;
    Kind kind_ = Kind::Buffer;
    GLuint name_ = 0;
};

}  // namespace platform
