/*
 * Renders the house ads in a real window and judges the picture by colour shares and by change
 * between frames. Start opens the window, loads a scene with only a camera and fills a client by
 * hand from the sample content, so no server or fetch takes part. Capture then steps one frame,
 * reads the pixels back and saves them. Each test runs once in portrait and once in landscape, and
 * is skipped where no window can be opened.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

#include "WindowedFixture.h"
#include "crosspromo/VantrelAds.h"
#include "crosspromo/VantrelAdsVideo.h"
#include "platform/object/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/storage/DataFolder.h"

using namespace VantrelInteractive::Coinvale;
using platform::Image;
using VantrelInteractive::Shared::AdTypes;

namespace {

using Rgb = glm::vec3;

/// The five house ads of the sample content drawn in a window over a plain scene, in both orientations;
/// each frame is kept as a PNG beside the test to be looked at.
class HouseAdsWindowed : public WindowedFixture, public ::testing::WithParamInterface<bool> {
protected:
    bool portrait() const { return GetParam(); }

    bool Start() {
        // The orientation has to be set before Open, which creates the window from these options.
        options.portrait = portrait();
        if (!Open()) return false;
        LoadSceneText(
            R"({"objects": [{"id": "Cam", "name": "Camera", "tag": "MainCamera", "position": [0, 0, -4],
                          "components": [{"type": "Camera"}]}]})");
        client = platform::GameObject::Create("Coinvale")->AddComponent<VantrelAds>();
        const auto server = GameAssets() / "server" / "ads";
        for (const auto& [project, name] :
             {std::pair{2001, "Skyline Drift"}, std::pair{2002, "Pebble Panic"}}) {
            // The folder is named after the project id and serves both the copied file and the
            // record's link, so a link such as "2001/icon.png" resolves inside the data folder.
            const std::string folder = std::to_string(project);
            std::filesystem::create_directories(platform::DataFolder::Path() / folder);
            for (const auto& [type, file] :
                 {std::pair{1, "icon.png"}, std::pair{2, "interstitial.jpg"}, std::pair{4, "video.webm"}}) {
                std::filesystem::copy_file(server / folder / file,
                                           platform::DataFolder::Path() / folder / file,
                                           std::filesystem::copy_options::overwrite_existing);
                client->crossPromoURLs.push_back(
                    {name, project, type, folder + "/" + file, "https://example.com/" + folder});
            }
            // emplace_back returns the new entry, so its statements can be set in the same
            // expression.
            client->crossPromoData.emplace_back(project).PromoMessage = {
                "Twenty city tracks, one thumb, no brakes."};
        }
        // The templates have to be cached before any Show call, because a client without them
        // shows nothing.
        client->CacheAdTemplates();
        return true;
    }

    // Steps first so that a view shown just before is part of the frame. The result is empty when
    // the pixels cannot be read, and callers must check it.
    std::optional<Image> Capture(const std::string& name) {
        Step();
        auto frame = engine().Service<platform::RenderSystem>().renderer().CapturePixels();
        // The orientation is part of the file name, so the second run of a test does not overwrite
        // the pictures of the first.
        const std::string file = "house-ad-" + name + (portrait() ? "-portrait" : "-landscape") + ".png";
        if (frame) {
            EXPECT_TRUE(platform::Screenshot::WritePng(*frame, HOUSE_AD_SHOTS_DIR "/" + file));
        }
        return frame;
    }

    /// The green of the call-to-action buttons.
    static bool ActionGreen(Rgb c) { return c.r < 0.3f && c.g > 0.6f && c.b > 0.2f && c.b < 0.4f; }
    // The limit of 0.95 leaves room for small deviations from pure white in the rendered colours.
    static bool White(Rgb c) { return c.r > 0.95f && c.g > 0.95f && c.b > 0.95f; }

    VantrelAds* client = nullptr;
};

}  // namespace

TEST_P(HouseAdsWindowed, EachKindDrawsItsGameWithACallToAction) {
    if (!Start()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    struct Kind {
        const char* name;
        AdTypes type;
        void (VantrelAds::*show)();
        float white;  // the least share of the screen in the card's white
    };
    // The floors are shares of all pixels: 0.1 asks for a tenth of the screen in white. The
    // banner's floor is 0, which together with the not-less-than comparison means that no white is
    // asked of it.
    const Kind kinds[] = {
        {"icon", AdTypes::ICON, &VantrelAds::ShowIcon, 0.02f},
        {"banner", AdTypes::BANNER, &VantrelAds::ShowBanner, 0.0f},
        {"interstitial", AdTypes::INTERSTITIAL, &VantrelAds::ShowInterstitial, 0.1f},
        {"native", AdTypes::NATIVE, &VantrelAds::ShowNativeAd, 0.02f},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        (client->*kind.show)();
        const auto frame = Capture(kind.name);
        ASSERT_TRUE(frame);
        EXPECT_GT(Share(*frame, ActionGreen), 0.001f);
        EXPECT_GE(Share(*frame, White), kind.white);
        // The view must be gone before the next kind is measured, or its green and white would
        // count towards the next frame. The extra step lets the removal take effect.
        client->DestroyAd(kind.type);
        Step();
    }
}

TEST_P(HouseAdsWindowed, TheVideoMovesBetweenTwoFrames) {
    if (!Start()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    client->ShowVideo();
    // Gives the player time to deliver its first pictures before the first capture. The further
    // second puts the two captures well apart in the video.
    StepSeconds(0.5);
    const auto first = Capture("video-1");
    StepSeconds(1.0);
    const auto second = Capture("video-2");
    ASSERT_TRUE(first && second);
    EXPECT_GT(Share(*second, ActionGreen), 0.001f);
    int changed = 0;
    // A pixel takes four bytes, so a stride of 4 visits the red byte of each one, and the
    // comparison adds 1 where it differs. Both frames are indexed by the size of the first, which
    // relies on the window keeping its size.
    for (std::size_t at = 0; at < first->rgba.size(); at += 4) changed += first->rgba[at] != second->rgba[at];
    EXPECT_GT(changed, 2000) << "pixels whose red changed between the two frames";
}

// Bool() supplies false and true, which portrait() reads. The lambda turns them into readable test
// name endings.
INSTANTIATE_TEST_SUITE_P(Orientations, HouseAdsWindowed, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });
