#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "AuthorsServer.h"
#include "WindowedFixture.h"
#include "ads/Coinvale.h"
#include "crosspromo/VantrelAds.h"
#include "platform/net/ServerAddress.h"
#include "platform/object/Template.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/storage/DataFolder.h"

using namespace VantrelInteractive;

namespace {

/// The game's splash screen with the authors' server beside it on the sample content, as the run
/// command starts them.
class StartUpWindowed : public WindowedFixture {
protected:
    ~StartUpWindowed() override { server.Stop(); }

    authors_server::AuthorsServer server{GameAssets() / "server", [](const std::string&) {}};
};

}  // namespace

// The start-up sync, the consent step, the mediation and the house-ad fetch run on their own; then
// the house ads of both promoted games show through the mediation object, in a window.
TEST_F(StartUpWindowed, WithTheServerUpTheGameSyncsAndShowsTheHouseAdsOfBothGames) {
    if (!Open()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    ASSERT_GT(server.Listen("127.0.0.1", 0), 0);
    platform::ServerAddress::SetBase(server.Address());
    platform::ServerAddress::SetRegion(server.Address() + "/region");
    const auto scene = platform::Template::Read((GameAssets() / "Scenes/SplashScreen.json").string(),
                                                "Scenes/SplashScreen.json");
    ASSERT_TRUE(scene);
    engine().LoadSceneNow(*scene, "SplashScreen");
    auto* coinvale = Coinvale::Coinvale::Instance();
    for (int frame = 0; frame < 60 && !(coinvale && coinvale->IsCrossPromoInitialized()); ++frame) {
        Step();
        coinvale = Coinvale::Coinvale::Instance();
    }
    ASSERT_NE(coinvale, nullptr);
    ASSERT_TRUE(coinvale->IsCrossPromoInitialized()) << "the house-ad files were fetched within a second";
    EXPECT_TRUE(log.Contains(
        "Tavrik: Project network data fetched from server for Project ID: 1001 - Platform: Google"));
    EXPECT_TRUE(std::filesystem::exists(platform::DataFolder::Path() / "2002" / "video.webm"));

    for (int shown = 0; shown < 2; ++shown) {
        ASSERT_TRUE(coinvale->ShowCrossPromoInterstitialAd());
        Step(2);
        auto frame = engine().Service<platform::RenderSystem>().renderer().CapturePixels();
        ASSERT_TRUE(frame);
        EXPECT_TRUE(platform::Screenshot::WritePng(
            *frame, HOUSE_AD_SHOTS_DIR "/start-up-interstitial-" + std::to_string(shown + 1) + ".png"));
        coinvale->DestroyCrossPromoAd(Shared::AdTypes::INTERSTITIAL);
    }
    for (const char* name : {"Skyline Drift", "Pebble Panic"})
        EXPECT_TRUE(
            log.Contains(std::string("VantrelAds [INTERSTITIAL] : Displayed -> Application Name : ") + name))
            << name;
}
