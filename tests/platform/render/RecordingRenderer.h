/*
 * Lets tests see what a render system asks for without a graphics context. Frame and drawing calls
 * append their names to one ordered list, while mesh, line and sprite draws also keep their
 * arguments in separate lists, so order and content can be checked apart. Light, camera, clear
 * colour and viewport hold just the latest values. Meshes and textures get handles from HandlePool
 * and are counted as they are made, but making and destroying them leaves no entry in the call
 * list.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/HandlePool.h"
#include "platform/render/Renderer.h"

/// A renderer that draws nothing and writes down every call, in order, with what it was given.
class RecordingRenderer final : public platform::Renderer {
public:
    struct MeshDraw {
        platform::MeshHandle mesh;
        glm::mat4 model;
        platform::Material material;
    };
    struct LineDraw {
        std::vector<glm::vec3> points;
        float width;
        glm::vec4 colour;
    };

    ~RecordingRenderer() override {
        // The check matters because calling an empty std::function throws. The callback runs while
        // the members still exist, and lets a test learn of the destruction without touching the
        // dead object.
        if (onDestroyed) onDestroyed();
    }

    void DestroyMesh(platform::MeshHandle mesh) override { meshPool_.Remove(mesh); }
    void DestroyTexture(platform::TextureHandle texture) override { texturePool_.Remove(texture); }
    void SetLight(const platform::DirectionalLight& value) override {
        calls.push_back("SetLight");
        light = value;
    }
    void BeginFrame(glm::vec4 colour, glm::ivec2 size) override {
        calls.push_back("BeginFrame");
        clearColour = colour;
        viewport = size;
    }
    void SetCamera(const glm::mat4& v, const glm::mat4& p) override {
        calls.push_back("SetCamera");
        view = v;
        projection = p;
    }
    void DrawMesh(platform::MeshHandle mesh, const glm::mat4& model,
                  const platform::Material& material) override {
        calls.push_back("DrawMesh");
        meshes.push_back({mesh, model, material});
    }
    void DrawLine(std::span<const glm::vec3> points, float width, glm::vec4 colour) override {
        calls.push_back("DrawLine");
        // The span only views the caller's points, so they are copied to outlive the call.
        lines.push_back({{points.begin(), points.end()}, width, colour});
    }
    void DrawSprite(const platform::Sprite& sprite) override {
        calls.push_back("DrawSprite");
        sprites.push_back(sprite);
    }
    // Clip, interface and text calls leave just their names; a test can check when they came but
    // not what they carried.
    void SetUiClip(const std::optional<platform::Rect>&) override { calls.push_back("SetUiClip"); }
    void DrawUiRect(const platform::UiRect&) override { calls.push_back("DrawUiRect"); }
    void DrawUiImage(const platform::UiRect&, const platform::ImageFill&) override {
        calls.push_back("DrawUiImage");
    }
    void DrawText(std::span<const platform::TextRun>, const platform::TextStyle&,
                  const platform::Rect&) override {
        calls.push_back("DrawText");
    }
    void EndFrame() override { calls.push_back("EndFrame"); }
    std::optional<platform::Image> CapturePixels() override { return std::nullopt; }

    /// Forgets the calls of the frames so far; resources made stay counted.
    void ClearCalls() {
        // Light, camera, clear colour and viewport are left alone, so after a frame that does not
        // set them they still show values from an earlier one.
        calls.clear();
        meshes.clear();
        lines.clear();
        sprites.clear();
    }

    std::vector<std::string> calls;
    std::vector<MeshDraw> meshes;
    std::vector<LineDraw> lines;
    std::vector<platform::Sprite> sprites;
    platform::DirectionalLight light;
    glm::vec4 clearColour{0.0f};
    glm::ivec2 viewport{0};
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    // These two count what was ever made and do not go down when a mesh or texture is destroyed.
    int meshesMade = 0;
    int texturesMade = 0;
    std::function<void()> onDestroyed;

protected:
    platform::MeshHandle AddMesh(const platform::MeshData&) override {
        ++meshesMade;
        // The mesh data is ignored and the stored 0 is a filler; what counts is the handle, which
        // the tests compare to tell meshes apart.
        return meshPool_.Add(0);
    }
    platform::TextureHandle AddTexture(const platform::Image&) override {
        ++texturesMade;
        return texturePool_.Add(0);
    }

private:
    platform::HandlePool<platform::MeshHandle, std::uint8_t> meshPool_;
    platform::HandlePool<platform::TextureHandle, std::uint8_t> texturePool_;
};
