/*
 * Checks that a renderer with no graphics context still behaves as its callers expect: it refuses
 * bad input with an error line, hands out handles that go stale once destroyed, and accepts the
 * calls of a frame while drawing nothing.
 */
#include <gtest/gtest.h>

#include <glm/mat4x4.hpp>

#include "platform/render/MeshPrimitives.h"
#include "platform/render/NullRenderer.h"
#include "support/LogCapture.h"

using platform::LogLevel;
using platform::MeshData;
using platform::MeshHandle;
using platform::NullRenderer;

namespace {

TEST(NullRenderer, RefusesUndrawableMeshesAndMalformedImagesWithALogLine) {
    testing_support::LogCapture log;
    NullRenderer renderer;
    MeshData broken = platform::MeshPrimitives::Box();
    // Replacing an index instead of adding one keeps the count a multiple of 3, so it is the range
    // check that refuses the mesh.
    broken.indices.back() = 1000;
    EXPECT_FALSE(renderer.CreateMesh(broken));
    log.ExpectError("mesh refused: index 1000");
    // At four bytes per pixel a 2 x 2 image needs 16 bytes; 15 is one short, and the same size
    // with 16 is accepted below.
    EXPECT_FALSE(renderer.CreateTexture({2, 2, std::vector<std::uint8_t>(15)}));
    log.ExpectError("texture refused: 2 x 2 image holds 15 bytes");
    EXPECT_TRUE(renderer.CreateTexture({2, 2, std::vector<std::uint8_t>(16)}));
}

TEST(NullRenderer, ADestroyedHandleNeverReachesTheSlotsNextOwner) {
    NullRenderer renderer;
    const MeshHandle first = renderer.CreateMesh(platform::MeshPrimitives::Box());
    ASSERT_TRUE(first);
    renderer.DestroyMesh(first);
    const MeshHandle second = renderer.CreateMesh(platform::MeshPrimitives::Box());
    // The slot is reused, so the two handles have to differ in something other than their index.
    EXPECT_EQ(second.index, first.index);
    EXPECT_NE(second, first);
    // Destroying the stale handle again must leave the new mesh alone.
    renderer.DestroyMesh(first);
    // Had the stale handle freed the slot, this mesh would have moved into it and got the index of
    // the second one.
    const MeshHandle third = renderer.CreateMesh(platform::MeshPrimitives::Box());
    EXPECT_NE(third.index, second.index);
}

TEST(NullRenderer, TakesAWholeFrameAndMeasuresTextWithoutAContext) {
    NullRenderer renderer;
    renderer.BeginFrame({0, 0, 0, 1}, {1280, 720});
    renderer.SetCamera(glm::mat4(1.0f), glm::mat4(1.0f));
    // An empty handle is accepted here, as a mesh that could not be made would leave one.
    renderer.DrawMesh(MeshHandle{}, glm::mat4(1.0f), {});
    renderer.DrawUiRect({});
    renderer.EndFrame();
    EXPECT_FALSE(renderer.CapturePixels().has_value());
    EXPECT_GT(renderer.Fonts().Get(platform::FontStyle::Regular, 20).LineWidth("Play"), 20.0f);
}

}  // namespace
