/*
 * Renders the native ad of the loading screen in a real window and judges it by colour: a captured
 * frame is sampled in fixed rectangles, and the share of pixels that look like the card or its
 * button is compared with a threshold. The suite runs once per orientation, and its boolean
 * parameter selects the window shape, the screenshot name and the rectangles. The sandbox file and
 * window options are prepared in the constructor, before the test opens the window.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

#include "WindowedFixture.h"
#include "ads/AdsManager.h"
#include "ads/Coinvale.h"
#include "ads/networks/CV_FacebookAds.h"
#include "core/GameManager.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileSystem.h"

using namespace VantrelInteractive::Coinvale;
using VantrelInteractive::Shared::PlacementNames;

namespace {

using Rgb = glm::vec3;

/// Facebook's native ad of the loading screen, from the game's shipped settings and templates, over a
/// lit box in a window of either orientation.
class FacebookNativeWindowed : public WindowedFixture, public testing::WithParamInterface<bool> {
protected:
    // A latency of 0.2 seconds stays within the 0.5 seconds that ShowNative waits after start-up,
    // so the ad has landed by the time it is shown. Raising one means checking the other.
    FacebookNativeWindowed() {
        platform::FileSystem::WriteText(platform::DataFolder::Path() / "AdSandbox.json",
                                        R"({"Ads": [{"LatencySeconds": 0.2}]})");
        options.portrait = GetParam();
    }

    /// The native ad shown once the mediation has started and its loads have landed; the frame is kept
    /// in the temporary folder to be looked at.
    std::optional<platform::Image> ShowNative() {
        LoadSceneText(R"({"objects": [
      {"id": "Cam", "name": "Camera", "tag": "MainCamera", "position": [0, 0, -4], "components": [{"type": "Camera"}]},
      {"id": "Box", "name": "Box", "scale": [2, 2, 2], "components": [{"type": "MeshRenderer", "fields": {"color": "#2A9D8F"}}]}]})",
                      "LoadingScreen");
        VantrelInteractive::Tavrik::GameManager::Instance();
        Coinvale::Instance()->InitializeCV();
        StepSeconds(0.5);
        AdsManager::ShowNativeAd(PlacementNames::LoadingScreen);
        // Gives the engine a step with the ad showing before the pixels are read.
        Step();
        auto frame = engine().Service<platform::RenderSystem>().renderer().CapturePixels();
        const std::string name =
            GetParam() ? "ricochet-facebook-native-portrait.png" : "ricochet-facebook-native.png";
        // A failed capture skips the file and is returned empty, which the test's assertion on the
        // frame then reports.
        if (frame) platform::Screenshot::WritePng(*frame, std::filesystem::temp_directory_path() / name);
        return frame;
    }

    // Near-white in every channel. The box's own colour, #2A9D8F, is about (0.16, 0.62, 0.56) and
    // so matches neither this nor Blue.
    static bool Card(Rgb c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.92f; }
    // The low red limit keeps the white card out, and the green band separates this blue from
    // purer blues and from cyan.
    static bool Blue(Rgb c) { return c.b > 0.85f && c.r < 0.2f && c.g > 0.38f && c.g < 0.56f; }
};

TEST_P(FacebookNativeWindowed, TheNativeCardSitsAboveTheBottomEdgeWithItsBlueCallToAction) {
    // A machine that cannot open the window skips the test instead of failing it.
    if (!Open()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    const auto frame = ShowNative();
    ASSERT_TRUE(frame);
    // Casting a null pointer gives null, so the next assertion covers both a missing adapter and
    // one of another type.
    auto* facebook = dynamic_cast<CV_FacebookAds*>(Coinvale::Instance()->Adapter(AdNetwork::FacebookAds));
    ASSERT_NE(facebook, nullptr);
    ASSERT_TRUE(facebook->NativeAd);
    EXPECT_TRUE(facebook->NativeAd->NativeAdPanel->activeSelf());
    if (GetParam()) {
        ASSERT_EQ(frame->width, 720);
        // Rectangles are x, y, width and height with y counted from the top, so this strip covers
        // x 40 to 340 and y 1148 to 1156. They hold only for this window size, hence the width
        // assertion first.
        EXPECT_GT(Share(*frame, {40, 1148, 300, 8}, Card), 0.9f) << "the card's foot";
        EXPECT_GT(Share(*frame, {470, 1086, 190, 6}, Blue), 0.9f) << "the button at its bottom right";
        EXPECT_LT(Share(*frame, {0, 0, 720, 400}, Card), 0.05f) << "the game above it";
    } else {
        ASSERT_EQ(frame->width, 1280);
        EXPECT_GT(Share(*frame, {300, 599, 300, 8}, Card), 0.9f) << "the card's foot";
        EXPECT_GT(Share(*frame, {680, 546, 340, 6}, Blue), 0.9f) << "the button across its foot";
        // The top 300 rows must stay almost free of card colour, which catches a card that is
        // stretched or placed too high.
        EXPECT_LT(Share(*frame, {0, 0, 1280, 300}, Card), 0.05f) << "the game above it";
    }
}

INSTANTIATE_TEST_SUITE_P(Orientations, FacebookNativeWindowed, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             // Readable suffixes take the place of the default parameter index in
                             // the test names.
                             return info.param ? "Portrait" : "Landscape";
                         });

}  // namespace
