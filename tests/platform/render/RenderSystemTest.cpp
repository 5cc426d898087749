/*
 * Runs the render system frame by frame against a renderer that records its calls and their
 * arguments. Each test loads a small JSON scene, steps the engine and compares the recorded frame
 * with what the scene should give: draw order, shared meshes and textures, lights, lines and
 * sprites. The render system owns the recorder, while the fixture keeps a plain pointer to it that
 * is good only until another renderer is set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "RecordingRenderer.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SpriteQuad.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

using namespace platform;
using Calls = std::vector<std::string>;

namespace {

// Comes first in each scene built by LoadObjects. The tag lets Camera::main() find it, and its
// lens fields stay at their defaults.
constexpr const char* kCamera =
    R"({"id": "Cam", "name": "Main Camera", "tag": "MainCamera", "position": [0, 2, -10], "components": [{"type": "Camera"}]})";

class RenderSystemTest : public testing_support::EngineFixture {
protected:
    RenderSystemTest() {
        RegisterRenderComponents(registry);
        auto owned = std::make_unique<RecordingRenderer>();
        // Taken before the move, which leaves the unique_ptr empty.
        recorder = owned.get();
        render().UseRenderer(std::move(owned));
    }

    // Used for each access. The tests rely on getting the same system every time, since a renderer
    // or overlay set through one call acts in later frames.
    RenderSystem& render() { return engine().Start<RenderSystem>(); }

    /// A scene of the camera and these objects (JSON objects, comma-separated).
    void LoadObjects(const std::string& objects) {
        // The comma is added only when objects follow, because JSON allows none after the last
        // element.
        LoadSceneText(R"({"objects": [)" + std::string(kCamera) + (objects.empty() ? "" : ", ") + objects +
                      "]}");
    }

    /// Draws one frame and forgets the frames before it.
    void DrawFrame() {
        // Drops the recorded draws only; the meshesMade and texturesMade totals run on over the
        // frames.
        recorder->ClearCalls();
        Step();
    }

    // Looks the object up by its name. Null means that either the object or the component is
    // missing.
    template <class T>
    T* Find(const char* object) {
        GameObject* found = GameObject::Find(object);
        return found != nullptr ? found->GetComponent<T>() : nullptr;
    }

    // The path is relative to Resources and includes the extension, which scenes leave out:
    // "Props/Wedge.obj" is asked for as "Props/Wedge". The folders are made first because an
    // ofstream does not create them.
    void WriteAsset(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((assetsDir() / "Resources" / path).parent_path());
        std::ofstream(assetsDir() / "Resources" / path) << text;
    }

    // Not owned. It dangles once UseRenderer replaces the recorder.
    RecordingRenderer* recorder = nullptr;
};

// Hidden has an inactive object and Off a disabled component, so of the three mesh renderers only
// the crate reaches the first frame.
TEST_F(RenderSystemTest, DrawsEveryEnabledRendererOnAnActiveObjectFromTheMainCameraInCreationOrder) {
    LoadObjects(R"(
      {"id": "Sun", "name": "Sun", "rotation": [50, 30, 0],
       "components": [{"type": "Light", "fields": {"color": "#FFCC99", "intensity": 0.5, "ambient": 0.25}}]},
      {"id": "Crate", "name": "Crate", "position": [1, 0.5, 2],
       "components": [{"type": "MeshRenderer", "fields": {"mesh": "Box", "color": "#FF000080", "lit": false}}]},
      {"id": "Hidden", "name": "Hidden", "active": false, "components": [{"type": "MeshRenderer"}]},
      {"id": "Off", "name": "Off", "components": [{"type": "MeshRenderer", "enabled": false, "fields": {"mesh": "Sphere"}}]},
      {"id": "Laser", "name": "Laser", "components": [{"type": "LineRenderer",
       "fields": {"positions": [[0, 1, 0], [0, 1, 5], [3, 1, 8]], "width": 0.05, "color": "#00FF00"}}]},
      {"id": "Ring", "name": "Ring", "position": [2, 0.01, 3],
       "components": [{"type": "SpriteRenderer", "fields": {"size": [1.5, 1.5], "billboard": false, "color": "#FFFF00"}}]})");
    render().SetOverlay([](Renderer& r) { r.DrawUiRect({}); });
    DrawFrame();

    // The whole list is compared, so an extra, missing or misplaced call fails. The light is set
    // before the frame begins, and the overlay comes after the world but still inside the frame.
    EXPECT_EQ(recorder->calls, (Calls{"SetLight", "BeginFrame", "SetCamera", "DrawMesh", "DrawLine",
                                      "DrawSprite", "DrawUiRect", "EndFrame"}));
    EXPECT_EQ(recorder->viewport, glm::ivec2(1280, 720));
    EXPECT_EQ(recorder->clearColour, render().clearColour());
    EXPECT_EQ(recorder->view, Camera::main()->ViewMatrix());
    EXPECT_EQ(recorder->projection, Camera::main()->ProjectionMatrix());

    const Transform& sun = GameObject::Find("Sun")->transform();
    EXPECT_EQ(recorder->light.direction, sun.forward());
    // Intensity is multiplied into the colour: #FFCC99 is (1, 0.8, 0.6), and half of that is (0.5,
    // 0.4, 0.3).
    EXPECT_NEAR(glm::distance(recorder->light.colour, glm::vec3(1.0f, 0.8f, 0.6f) * 0.5f), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(recorder->light.ambient, 0.25f);

    ASSERT_EQ(recorder->meshes.size(), 1u);
    // A copy, because the next DrawFrame clears the recorded meshes and the crate's mesh is
    // compared again at the end.
    const RecordingRenderer::MeshDraw crate = recorder->meshes[0];
    EXPECT_EQ(crate.model, GameObject::Find("Crate")->transform().localToWorldMatrix());
    // The last two hex digits are the alpha: 0x80 is 128 of 255, slightly over one half.
    EXPECT_NEAR(crate.material.colour.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_FALSE(crate.material.lit);
    EXPECT_FALSE(crate.material.texture);
    ASSERT_EQ(recorder->lines.size(), 1u);
    EXPECT_EQ(recorder->lines[0].points, (std::vector<glm::vec3>{{0, 1, 0}, {0, 1, 5}, {3, 1, 8}}));
    EXPECT_FLOAT_EQ(recorder->lines[0].width, 0.05f);
    EXPECT_EQ(recorder->lines[0].colour, glm::vec4(0, 1, 0, 1));
    ASSERT_EQ(recorder->sprites.size(), 1u);
    EXPECT_EQ(recorder->sprites[0].centre, glm::vec3(2, 0.01f, 3));
    // A sprite that is not a billboard faces along its object's up axis, which is +y without
    // rotation.
    EXPECT_EQ(recorder->sprites[0].facing, glm::vec3(0, 1, 0));

    // Enabled later, the sphere still draws in its creation place, before the laser.
    Find<MeshRenderer>("Off")->SetEnabled(true);
    // With the crate inactive and the ring destroyed, the one DrawMesh left must be the sphere,
    // and DrawSprite disappears from the list.
    GameObject::Find("Crate")->SetActive(false);
    Object::Destroy(GameObject::Find("Ring"));
    DrawFrame();
    EXPECT_EQ(recorder->calls, (Calls{"SetLight", "BeginFrame", "SetCamera", "DrawMesh", "DrawLine",
                                      "DrawUiRect", "EndFrame"}));
    ASSERT_EQ(recorder->meshes.size(), 1u);
    // A handle other than the crate's box shows that the sphere was drawn.
    EXPECT_NE(recorder->meshes[0].mesh, crate.mesh);
}

TEST_F(RenderSystemTest, MeshesAndTexturesAreMadeOnceAndSharedAndWhatCannotBeMadeIsReportedOnce) {
    WriteAsset("Props/Wedge.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    const std::filesystem::path ring = assetsDir() / "Resources/Sprites/Ring.png";
    std::filesystem::create_directories(ring.parent_path());
    // Two by two pixels of four bytes make 16 bytes, all 255: opaque white.
    ASSERT_TRUE(Screenshot::WritePng(Image{2, 2, std::vector<std::uint8_t>(16, 255)}, ring));
    LoadObjects(R"(
      {"id": "A", "name": "A", "components": [{"type": "MeshRenderer"}]},
      {"id": "B", "name": "B", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Box", "texture": "Sprites/Ring"}}]},
      {"id": "C", "name": "C", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Sphere"}}]},
      {"id": "D", "name": "D", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Props/Wedge"}}]},
      {"id": "E", "name": "E", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Props/Nothing"}}]},
      {"id": "F", "name": "F", "components": [{"type": "SpriteRenderer", "fields": {"texture": "Sprites/Ring"}}]},
      {"id": "G", "name": "G", "components": [{"type": "SpriteRenderer", "fields": {"texture": "Sprites/Lost"}}]})");
    // Several frames, so that anything made or reported once per frame would raise the counts
    // below to a multiple.
    for (int frame = 0; frame < 3; ++frame) DrawFrame();

    // Box, Sphere and Props/Wedge. A names no mesh and shares the box with B.
    EXPECT_EQ(recorder->meshesMade, 3);
    // Ring.png serves both the mesh of B and the sprite of F.
    EXPECT_EQ(recorder->texturesMade, 1);
    // Only the last frame is recorded here: A, B, C and D.
    ASSERT_EQ(recorder->meshes.size(), 4u) << "the mesh that cannot be made is not drawn";
    EXPECT_EQ(recorder->meshes[0].mesh, recorder->meshes[1].mesh);
    EXPECT_NE(recorder->meshes[0].mesh, recorder->meshes[2].mesh);
    EXPECT_TRUE(recorder->meshes[1].material.texture);
    ASSERT_EQ(recorder->sprites.size(), 2u);
    EXPECT_EQ(recorder->sprites[0].texture, recorder->meshes[1].material.texture);
    EXPECT_FALSE(recorder->sprites[1].texture) << "a lost texture draws the plain colour";
    EXPECT_EQ(log.Count("Props/Nothing"), 1);
    EXPECT_EQ(log.Count("Sprites/Lost"), 1);
    log.ExpectError("Mesh 'Props/Nothing' is neither a primitive");
    log.ExpectError("Texture 'Sprites/Lost' not found");
}

TEST_F(RenderSystemTest, WithoutACameraOnlyTheOverlayIsDrawnAndThatIsSaidOnce) {
    // Loaded directly, because LoadObjects would add a camera.
    ASSERT_NO_FATAL_FAILURE(LoadSceneText(
        R"({"objects": [{"id": "A", "name": "A", "components": [{"type": "MeshRenderer"}]}]})"));
    render().SetOverlay([](Renderer& r) { r.DrawUiRect({}); });
    for (int frame = 0; frame < 3; ++frame) DrawFrame();
    // The frame still begins and ends without a camera, so the overlay gets drawn; only SetCamera
    // and the world are left out.
    EXPECT_EQ(recorder->calls, (Calls{"SetLight", "BeginFrame", "DrawUiRect", "EndFrame"}));
    EXPECT_EQ(log.Count("no enabled Camera"), 1);
    // An empty value takes the overlay away again.
    render().SetOverlay({});
    DrawFrame();
    EXPECT_EQ(recorder->calls, (Calls{"SetLight", "BeginFrame", "EndFrame"}));
}

TEST_F(RenderSystemTest, GoingHeadlessDestroysTheRendererAtOnceAndDrawsNothingMore) {
    LoadObjects(R"({"id": "A", "name": "A", "components": [{"type": "MeshRenderer"}]})");
    DrawFrame();
    bool destroyed = false;
    recorder->onDestroyed = [&] { destroyed = true; };
    int overlays = 0;
    render().SetOverlay([&](Renderer&) { ++overlays; });
    // Destroys the recorder, so from here on the test must not touch it. That is why it calls Step
    // and not DrawFrame, which would clear the recorder first.
    render().UseRenderer(nullptr);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(render().drawing());
    Step(2);
    EXPECT_EQ(overlays, 0);
    // Code that asks for a mesh therefore gets a valid handle with or without a renderer.
    EXPECT_TRUE(render().Mesh("Box")) << "headless still hands out handles";
}

TEST_F(RenderSystemTest, TheFirstEnabledLightLightsTheScene) {
    LoadObjects(R"(
      {"id": "Sun", "name": "Sun", "components": [{"type": "Light", "fields": {"intensity": 0.5}}]},
      {"id": "Moon", "name": "Moon", "rotation": [90, 0, 0], "components": [{"type": "Light", "fields": {"color": "#8080FF"}}]})");
    DrawFrame();
    // The default light colour is white, so intensity 0.5 gives 0.5 in each channel. The sun was
    // created first and wins over the moon.
    EXPECT_EQ(recorder->light.colour, glm::vec3(0.5f));
    EXPECT_EQ(recorder->light.direction, glm::vec3(0, 0, 1));
    Find<Light>("Sun")->SetEnabled(false);
    DrawFrame();
    // A pitch of 90 degrees turns forward from +z to straight down.
    EXPECT_NEAR(glm::distance(recorder->light.direction, glm::vec3(0, -1, 0)), 0.0f, 1e-5f);
    GameObject::Find("Moon")->SetActive(false);
    DrawFrame();
    // With no light left the renderer gets the default DirectionalLight, not the last one used.
    EXPECT_EQ(recorder->light.direction, DirectionalLight{}.direction);
}

TEST_F(RenderSystemTest, ALineInLocalSpaceMovesWithItsObjectAndPointsOutOfRangeAreRefused) {
    LoadObjects(R"({"id": "Gun", "name": "Gun", "position": [1, 0, 0], "rotation": [0, 90, 0],
      "components": [{"type": "LineRenderer", "fields": {"useWorldSpace": false, "positions": [[0, 0, 0], [0, 0, 2]]}}]})");
    auto* line = Find<LineRenderer>("Gun");
    DrawFrame();
    ASSERT_EQ(recorder->lines.size(), 1u);
    // Yaw 90 turns the local point (0, 0, 2) into (2, 0, 0), and the object's position adds 1 in
    // x.
    EXPECT_NEAR(glm::distance(recorder->lines[0].points[1], glm::vec3(3, 0, 0)), 0.0f, 1e-5f);

    // The valid indices are 0 and 1. Setting one past the end does not grow the line, as the count
    // below confirms.
    line->SetPosition(2, {9, 9, 9});
    log.ExpectError("SetPosition(2)");
    // A refused read returns the zero vector.
    EXPECT_EQ(line->GetPosition(-1), glm::vec3(0.0f));
    log.ExpectError("GetPosition(-1)");
    EXPECT_EQ(line->positionCount(), 2);
    line->SetPositionCount(1);
    DrawFrame();
    EXPECT_TRUE(recorder->lines.empty()) << "one point makes no line";
    // Growing again fills with zeros: the point (0, 0, 2) cut off by the shorter count does not
    // come back, so index 1 reads (0, 0, 0).
    line->SetPositionCount(3);
    line->SetPosition(2, {0, 0, 4});
    EXPECT_EQ(line->positions(), (std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 0}, {0, 0, 4}}));
}

TEST_F(RenderSystemTest, ALineWithAFadeDrawsItsLastStretchInStepsOfFallingOpacity) {
    LoadObjects(R"({"id": "Aim", "name": "Aim", "components": [{"type": "LineRenderer", "fields":
      {"positions": [[0, 0, 0], [0, 0, 6], [4, 0, 6]], "color": "#FF000080", "fadeOut": 2}}]})");
    DrawFrame();
    ASSERT_GT(recorder->lines.size(), 2u);
    const auto& whole = recorder->lines.front();
    // The last segment runs 4 units along x, and a fade of 2 takes its second half, so the solid
    // part stops at x 2.
    EXPECT_EQ(whole.points, (std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 6}, {2, 0, 6}})) << "up to the fade";
    EXPECT_NEAR(whole.colour.a, 0.5f, 0.01f);
    float opacity = whole.colour.a;
    glm::vec3 reached = whole.points.back();
    // Each piece must start exactly where the one before ended, which rules out gaps and overlaps
    // along the fade.
    for (std::size_t i = 1; i < recorder->lines.size(); ++i) {
        const auto& piece = recorder->lines[i];
        EXPECT_EQ(piece.points.front(), reached) << "the pieces follow on";
        EXPECT_LT(piece.colour.a, opacity) << "each fainter than the last";
        reached = piece.points.back();
        opacity = piece.colour.a;
    }
    EXPECT_EQ(reached, glm::vec3(4, 0, 6));
    EXPECT_LT(opacity, 0.05f) << "all but gone at the end";

    Find<LineRenderer>("Aim")->SetFadeOut(10);  // longer than the last segment
    DrawFrame();
    EXPECT_EQ(recorder->lines.front().points.back(), glm::vec3(0, 0, 6)) << "fades over the whole segment";
}

// Yaw in degrees, and the world direction in which the sprite's top edge should then point.
struct FlatSpriteCase {
    float yaw;
    glm::vec3 top;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace.
// Failures then name the yaw instead of dumping bytes.
void PrintTo(const FlatSpriteCase& c, std::ostream* out) {
    *out << "yaw " << c.yaw;
}

// Adds only the parameter interface, because the fixture already derives from testing::Test and
// TestWithParam would bring in a second one.
class FlatSprite : public RenderSystemTest, public testing::WithParamInterface<FlatSpriteCase> {};

TEST_P(FlatSprite, LiesInItsObjectsPlaneWithItsTopTowardsTheObjectsForward) {
    LoadObjects(R"({"id": "Ring", "name": "Ring", "scale": [2, 1, 3],
      "components": [{"type": "SpriteRenderer", "fields": {"size": [1, 0.5], "billboard": false}}]})");
    GameObject::Find("Ring")->transform().SetEulerAngles({0, GetParam().yaw, 0});
    DrawFrame();
    ASSERT_EQ(recorder->sprites.size(), 1u);
    const Sprite& sprite = recorder->sprites[0];
    // A flat sprite takes its height from the z scale: 1 × 2 wide and 0.5 × 3 high.
    EXPECT_EQ(sprite.size, glm::vec2(2, 1.5f));
    const auto corners = SpriteQuad::Corners(sprite, {1, 0, 0}, {0, 1, 0});
    // Corners 0 and 1 are the two ends of the top edge, so their midpoint seen from the centre
    // points to the top.
    const glm::vec3 top = glm::normalize((corners[0] + corners[1]) * 0.5f - sprite.centre);
    EXPECT_NEAR(glm::distance(top, GetParam().top), 0.0f, 1e-5f);
    for (const glm::vec3& corner : corners) EXPECT_NEAR(corner.y, 0.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Yaws, FlatSprite,
                         testing::Values(FlatSpriteCase{0, {0, 0, 1}}, FlatSpriteCase{90, {1, 0, 0}},
                                         FlatSpriteCase{180, {0, 0, -1}}, FlatSpriteCase{-90, {-1, 0, 0}}));

TEST_F(RenderSystemTest, ABillboardSpriteIsLeftToFaceTheCamera) {
    LoadObjects(R"({"id": "Mark", "name": "Mark", "scale": [2, 3, 4],
      "components": [{"type": "SpriteRenderer", "fields": {"size": [1, 0.5]}}]})");
    DrawFrame();
    ASSERT_EQ(recorder->sprites.size(), 1u);
    EXPECT_FALSE(recorder->sprites[0].facing);
    // A billboard takes its height from the y scale, unlike a flat sprite: 0.5 × 3 is 1.5, where
    // the z scale would give 2.
    EXPECT_EQ(recorder->sprites[0].size, glm::vec2(2, 1.5f));
}

}  // namespace
