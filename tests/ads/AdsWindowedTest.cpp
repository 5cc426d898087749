/*
 * Opens a window and judges ads by the pixels they leave in a captured frame. A test opens the
 * window or skips, starts the mediation or the consent step over a scene, and measures what share
 * of a chosen rectangle has the expected colour. Rectangles are left, top, width and height in
 * pixels from the top left corner, so they hold only for the window shape of their test. The
 * captures are also written as PNG files, which no check reads.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "WindowedFixture.h"
#include "ads/AdsManager.h"
#include "ads/CVSettings.h"
#include "ads/CV_PrivacyConsent.h"
#include "ads/Coinvale.h"
#include "core/GameManager.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/sdk/AdSandbox.h"
#include "platform/sdk/SandboxAd.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Prefs.h"
#include "project/TVKSettings.h"

using namespace VantrelInteractive::Coinvale;
using platform::Image;
using platform::sdk::AdKind;
using platform::sdk::AdSandbox;
using VantrelInteractive::Shared::PlacementNames;
using VantrelInteractive::Shared::PlacementTypes;
using VantrelInteractive::Tavrik::AdPlacements;
using VantrelInteractive::Tavrik::TVKSettings;

namespace {

using Rgb = glm::vec3;
constexpr auto kAt = PlacementNames::LevelComplete;

/// The game's shipped mediation settings over a lit box in a window: ads asked for through the facade,
/// their sandbox creatives drawn over the game.
class AdsWindowed : public WindowedFixture {
protected:
    // Written before the test opens its window. The 0.2 s fits within the 0.5 s that
    // StartOverTheGame() waits, and the 2 s video within the 2.5 s that the reward test waits, so
    // change them together.
    AdsWindowed() {
        // Every load fills at once here, so the test does not hang on the shipped profile's draws.
        platform::FileSystem::WriteText(platform::DataFolder::Path() / "AdSandbox.json",
                                        R"({"Ads": [{"LatencySeconds": 0.2, "VideoSeconds": 2}]})");
    }

    /// The next frame's pixels, also kept in the temporary folder to be looked at.
    std::optional<Image> Capture(const char* name) {
        // A frame runs first, so that a change asked for just before the call is in the pixels.
        // The result is empty when none could be read, and then no file is written.
        Step();
        auto frame = engine().Service<platform::RenderSystem>().renderer().CapturePixels();
        if (frame) platform::Screenshot::WritePng(*frame, std::filesystem::temp_directory_path() / name);
        return frame;
    }
    /// The kept mediation object started on the shipped settings over a lit box, its first ads loaded.
    void StartOverTheGame() {
        ASSERT_NO_FATAL_FAILURE(LoadSceneText(R"({"objects": [
      {"id": "Cam", "name": "Camera", "tag": "MainCamera", "position": [0, 0, -4], "components": [{"type": "Camera"}]},
      {"id": "Box", "name": "Box", "scale": [2, 2, 2], "components": [{"type": "MeshRenderer", "fields": {"color": "#2A9D8F"}}]}]})",
                                              "GamePlay"));
        // Called for its effect: the manager makes the mediation object that Coinvale::Instance()
        // returns below.
        VantrelInteractive::Tavrik::GameManager::Instance();
        ASSERT_TRUE(TVKSettings::IsAdvertisementsEnabled());
        CVSettings::Instance().FullScreenPacing.FirstSessionGrace = 0.0f;  // as for a returning player
        Coinvale::Instance()->InitializeCV();
        StepSeconds(0.5);
    }
    /// The consent step's dialogue for a player in the EEA asked for the first time, over an empty scene.
    std::optional<Image> ShowConsent(const char* name) {
        LoadSceneText(R"({"objects": [{"id": "Cam", "tag": "MainCamera", "position": [0, 0, -4],
                          "components": [{"type": "Camera"}]}]})",
                      "MainMenu");
        VantrelInteractive::Tavrik::GameManager::Instance();
        platform::Prefs::SetInt("ConsentGiven", 2);
        auto* privacy = Coinvale::Instance()->gameObject()->AddComponent<CV_PrivacyConsent>();
        // Set before InitializeConsent(), so that the step finds the region already known.
        privacy->Region = EEARegionStatus::InEEA;
        privacy->InitializeConsent();
        return Capture(name);
    }
    // Channels run from 0 to 1. The ranges of the three colours do not overlap, so no pixel counts
    // as two of them.
    static bool Cream(Rgb c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.85f; }
    static bool Navy(Rgb c) { return c.r < 0.12f && c.g < 0.14f && c.b > 0.1f && c.b < 0.25f; }
    static bool Amber(Rgb c) { return c.r > 0.85f && c.g > 0.5f && c.g < 0.8f && c.b < 0.25f; }
};

TEST_F(AdsWindowed, AnInterstitialAndARewardedVideoCoverTheGameAndTheRewardArrivesOnce) {
    if (!Open()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    ASSERT_NO_FATAL_FAILURE(StartOverTheGame());

    AdsManager::ShowAds(AdPlacements(true, kAt, PlacementTypes::Network));
    Step(2);
    ASSERT_NE(AdSandbox::Current().Showing(), nullptr);
    const auto interstitial = Capture("ricochet-ads-interstitial.png");
    ASSERT_TRUE(interstitial);
    EXPECT_GT(Share(*interstitial, {20, 640, 200, 60}, Navy), 0.95f) << "the backdrop covers the game";
    EXPECT_GT(Share(*interstitial, {300, 480, 680, 40}, Amber), 0.9f) << "the creative's card in the middle";
    AdSandbox::Current().Close();
    Step(2);

    std::vector<PlacementNames> rewards;
    // Its address is the key under which the listener is added and removed. The listener writes to
    // the local `rewards`, so it has to be removed before that goes out of scope.
    struct Owner {
    } owner;
    Coinvale::OnRewardedVideoCompleted().Add(&owner, [&](PlacementNames p) { rewards.push_back(p); });
    // Waits up to 120 frames for a video to load. Running out is not reported here; the ASSERT_NE
    // below catches it, as no ad would be showing.
    for (int frame = 0; frame < 120 && !AdsManager::IsRewardVideoAvailable(kAt); ++frame) Step();
    Coinvale::Instance()->ShowRewardedVideo(kAt);
    Step(30);
    ASSERT_NE(AdSandbox::Current().Showing(), nullptr);
    EXPECT_EQ(AdSandbox::Current().Showing()->kind(), AdKind::Rewarded);
    const auto video = Capture("ricochet-ads-rewarded.png");
    ASSERT_TRUE(video);
    EXPECT_GT(Share(*video, {300, 480, 680, 40}, Amber), 0.9f);
    EXPECT_TRUE(rewards.empty()) << "no reward during the countdown";
    // Runs past the 2 s video. The reward and the close are sent separately, and the list must
    // then hold exactly one entry: a reward for each of them would make two.
    StepSeconds(2.5);
    AdSandbox::Current().SendReward();
    Step(2);
    AdSandbox::Current().Close();
    Step(2);
    EXPECT_EQ(rewards, std::vector<PlacementNames>{kAt});
    Coinvale::OnRewardedVideoCompleted().Remove(&owner);
    const auto after = Capture("ricochet-ads-after.png");
    ASSERT_TRUE(after);
    EXPECT_LT(Share(*after, Navy), 0.05f) << "the game is back";
}

TEST_F(AdsWindowed, ABannerIsAStripAtTheSettingsEdgeUntilHidden) {
    if (!Open()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    ASSERT_NO_FATAL_FAILURE(StartOverTheGame());
    AdsManager::ShowBanner(kAt);
    const auto shown = Capture("ricochet-ads-banner.png");
    ASSERT_TRUE(shown);
    // Green must lead blue by 0.15, which keeps the box's own colour out: #2A9D8F has about 0.62
    // green and 0.56 blue, a lead of only 0.06.
    const auto green = [](Rgb c) { return c.g > 0.5f && c.g > c.r + 0.2f && c.g > c.b + 0.15f; };
    EXPECT_GT(Share(*shown, {0, 640, 120, 60}, green), 0.9f)
        << "the shipped settings put banners at the bottom";
    EXPECT_LT(Share(*shown, {0, 0, 120, 60}, green), 0.05f);
    AdsManager::HideBanner();
    const auto hidden = Capture("ricochet-ads-banner-hidden.png");
    ASSERT_TRUE(hidden);
    EXPECT_LT(Share(*hidden, {0, 640, 120, 60}, green), 0.05f);
}

TEST_F(AdsWindowed, TheConsentDialogueAsksOverTheGameInLandscape) {
    if (!Open()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    const auto shown = ShowConsent("ricochet-ads-consent.png");
    ASSERT_TRUE(shown);
    EXPECT_GT(Share(*shown, {1125, 80, 30, 560}, Cream), 0.9f) << "the panel in the middle";
    EXPECT_LT(Share(*shown, {0, 0, 100, 720}, Cream), 0.05f) << "the dimmed game beside it";
}

TEST_F(AdsWindowed, TheConsentDialogueAsksOverTheGameInPortrait) {
    // Set before Open(), which makes the window. The width is asserted before any measuring, as
    // the rectangles below fit a portrait frame 720 pixels wide.
    options.portrait = true;
    if (!Open()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    const auto shown = ShowConsent("ricochet-ads-consent-portrait.png");
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->width, 720);
    EXPECT_GT(Share(*shown, {60, 200, 30, 900}, Cream), 0.9f) << "the tall panel";
    EXPECT_LT(Share(*shown, {0, 0, 720, 100}, Cream), 0.05f) << "the dimmed game above it";
}

}  // namespace
