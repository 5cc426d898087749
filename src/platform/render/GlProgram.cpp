/*
 * Compiles a vertex and a fragment source under the version line of the build's GL dialect and
 * links them into one program. Build compiles both stages before it looks at either result, so one
 * run logs the errors of both. A refusal at any step is logged under the caller's name and ends in
 * nullopt, and the GlObject owners delete the names made so far on the way out.
 */
#include "platform/render/GlProgram.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/log/Log.h"

namespace platform {

namespace {

// One source for both: GLSL 3.30 core on the desktop, GLSL ES 3.00 in the browser's WebGL 2 (phones speak
// it too), which has no default float precision in fragment shaders.
#ifdef __EMSCRIPTEN__
constexpr const char* kVersionLines = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
constexpr const char* kVersionLines = "#version 330 core\n";
#endif

/// Shaders and programs share the shape of their info-log calls.
std::string InfoLog(GLuint object, PFNGLGETSHADERIVPROC getParameter, PFNGLGETSHADERINFOLOGPROC getLog) {
    GLint length = 0;
    getParameter(object, GL_INFO_LOG_LENGTH, &length);
    // At least one byte, so the result is a terminated string even when GL reports a length of 0.
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    getLog(object, length, nullptr, text.data());
    return text.data();
}

std::optional<GlObject> Compile(const GlApi& gl, std::string_view name, GLenum stage, const char* source) {
    GlObject shader(gl, GlObject::Kind::Shader, gl.CreateShader(stage));
    // GL joins the parts in order, and GLSL wants #version ahead of all other code.
    const char* parts[] = {kVersionLines, source};
    gl.ShaderSource(shader.Name(), 2, parts, nullptr);
    gl.CompileShader(shader.Name());
    GLint ok = GL_FALSE;
    gl.GetShaderiv(shader.Name(), GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        const char* kind = stage == GL_VERTEX_SHADER ? "vertex" : "fragment";
        Log::Error("GL: " + std::string(name) + " " + kind +
                   " shader: " + InfoLog(shader.Name(), gl.GetShaderiv, gl.GetShaderInfoLog));
        return std::nullopt;
    }
    return shader;
}

}  // namespace

std::optional<GlProgram> GlProgram::Build(const GlApi& gl, std::string_view name, const char* vertexSource,
                                          const char* fragmentSource) {
    const auto vertex = Compile(gl, name, GL_VERTEX_SHADER, vertexSource);
    const auto fragment = Compile(gl, name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vertex || !fragment) return std::nullopt;
    GlObject program(gl, GlObject::Kind::Program, gl.CreateProgram());
    gl.AttachShader(program.Name(), vertex->Name());
    gl.AttachShader(program.Name(), fragment->Name());
    gl.LinkProgram(program.Name());
    GLint ok = GL_FALSE;
    gl.GetProgramiv(program.Name(), GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::Error("GL: " + std::string(name) +
                   " program: " + InfoLog(program.Name(), gl.GetProgramiv, gl.GetProgramInfoLog));
        return std::nullopt;
    }
    // The shaders are deleted on return while still attached; GL only flags them then and frees
    // them with the program.
    return GlProgram(gl, std::move(program));
}

}  // namespace platform
