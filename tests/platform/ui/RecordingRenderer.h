/*
 * Stands in for a real renderer: UI rects, images and texts are appended to one list in call
 * order, while meshes, lines, sprites, lights and cameras are ignored. Each record takes a copy of
 * the clip in force, so later clip changes don't alter it. The list grows across frames until its
 * user clears it, as UiFixture::Frame() does before stepping.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Renderer.h"

/// Keeps the UI draws it is given, in order, so tests can check what a frame would show.
class RecordingRenderer final : public platform::Renderer {
public:
    struct Drawn {
        platform::Rect rect;
        glm::vec4 colour{1.0f};
        platform::TextureHandle texture{};
        // Set by DrawUiImage only, so it tells an image from a plain rect.
        std::optional<platform::ImageFill> fill;
        /// Texts only: the runs' text and colour, and the style.
        std::vector<std::pair<std::string, glm::vec4>> runs;
        platform::TextStyle style{};
        /// The UI clip in force when it was drawn.
        std::optional<platform::Rect> clip;
        platform::Rect uv{};
    };

    std::vector<Drawn> drawn;
    int texturesMade = 0;

    void DestroyMesh(platform::MeshHandle) override {}
    void DestroyTexture(platform::TextureHandle) override {}
    void SetLight(const platform::DirectionalLight&) override {}
    void SetCamera(const glm::mat4&, const glm::mat4&) override {}
    void DrawMesh(platform::MeshHandle, const glm::mat4&, const platform::Material&) override {}
    void DrawLine(std::span<const glm::vec3>, float, glm::vec4) override {}
    void DrawSprite(const platform::Sprite&) override {}
    // A clip left over from the last frame must not mark the first draws of this one. The recorded
    // draws are kept.
    void BeginFrame(glm::vec4, glm::ivec2) override { clip_.reset(); }
    void SetUiClip(const std::optional<platform::Rect>& clip) override { clip_ = clip; }
    void DrawUiRect(const platform::UiRect& rect) override { drawn.push_back(Quad(rect)); }
    void DrawUiImage(const platform::UiRect& rect, const platform::ImageFill& fill) override {
        drawn.push_back(Quad(rect));
        drawn.back().fill = fill;
    }
    void DrawText(std::span<const platform::TextRun> runs, const platform::TextStyle& style,
                  const platform::Rect& rect) override {
        Drawn text;
        text.rect = rect;
        // Copies the characters into own strings, so the record doesn't depend on the caller's
        // text staying alive.
        for (const auto& run : runs) text.runs.emplace_back(std::string(run.text), run.colour);
        text.style = style;
        text.clip = clip_;
        drawn.push_back(std::move(text));
    }
    void EndFrame() override {}
    std::optional<platform::Image> CapturePixels() override { return std::nullopt; }

    /// The draws whose rect is this one.
    std::vector<Drawn> At(const platform::Rect& rect) const {
        std::vector<Drawn> found;
        for (const auto& d : drawn) {
            // Uses the rect's own ==, without the tolerance of ExpectRect, so pass a rect computed
            // for the same frame. The matches are copies and outlive a clearing of `drawn`; there
            // may be none.
            if (d.rect == rect) found.push_back(d);
        }
        return found;
    }

protected:
    Drawn Quad(const platform::UiRect& rect) const {
        Drawn quad;
        quad.clip = clip_;
        quad.uv = rect.uv;
        quad.rect = rect.rect;
        quad.colour = rect.colour;
        quad.texture = rect.texture;
        return quad;
    }
    // One handle serves for all meshes, as DrawMesh ignores it.
    platform::MeshHandle AddMesh(const platform::MeshData&) override { return {1, 1}; }
    platform::TextureHandle AddTexture(const platform::Image&) override {
        // Counted up first, so handles start at 1 and differ from texture to texture.
        ++texturesMade;
        return {static_cast<std::uint32_t>(texturesMade), 1};
    }

private:
    std::optional<platform::Rect> clip_;
};
