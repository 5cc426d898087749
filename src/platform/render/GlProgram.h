#pragma once

#include <optional>
#include <string_view>

#include "platform/render/GlApi.h"
#include "platform/render/GlObject.h"

namespace platform {

/// A linked vertex + fragment program.
class GlProgram {
public:
    /// The sources start below their version line, which the build's GL dialect supplies.
    /// Logs the compiler's or linker's message under `name` and returns none when GLSL is refused.
    static std::optional<GlProgram> Build(const GlApi& gl, std::string_view name, const char* vertexSource,
                                          const char* fragmentSource);

    void Use() const { gl_->UseProgram(program_.Name()); }
    /// -1 for a uniform the compiler removed; GL ignores writes to it.
    GLint Uniform(const char* name) const { return gl_->GetUniformLocation(program_.Name(), name); }

private:
    GlProgram(const GlApi& gl, GlObject program) : gl_(&gl), program_(std::move(program)) {}

    const GlApi* gl_;
    GlObject program_;
};

}  // namespace platform
