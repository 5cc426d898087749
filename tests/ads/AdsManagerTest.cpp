#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/AdsManager.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "platform/object/Json.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileSystem.h"
#include "project/TVKSettings.h"

using namespace VantrelInteractive::Coinvale;
using VantrelInteractive::Shared::PlacementNames;
using VantrelInteractive::Shared::PlacementTypes;
using VantrelInteractive::Tavrik::AdPlacements;
using VantrelInteractive::Tavrik::SaveData;
using VantrelInteractive::Tavrik::TVKSettings;

namespace {

class AdsManagerTest : public ads_testing::AdsFixture {
protected:
    AdsManagerTest() {
        TVKSettings::Instance().EnableAdvertisements = true;
        TVKSettings::Instance().EnableCrossPromo = true;
        CVSettings settings = BasicSettings();
        settings.InterstitialAdSequences = {{IterationTypes::Sequential,
                                             PlacementNames::LevelComplete,
                                             {InterstitialAdvertType::ADMOBSTATICNTERSTITIAL}}};
        WriteSettings(settings);
    }

    struct Call {
        const char* name;
        std::function<void()> call;
    };

    // Every facade operation whose guards all pass with ads and house ads switched on.
    static std::vector<Call> AllCalls() {
        static constexpr auto at = PlacementNames::LevelComplete;  // a constant: no lambda captures it
        return {
            {"ShowAds", [] { AdsManager::ShowAds(AdPlacements(true, at, PlacementTypes::Network)); }},
            {"ShowAdvertisement", [] { AdsManager::ShowAdvertisement(at); }},
            {"ShowHouseAdvertisement", [] { AdsManager::ShowHouseAdvertisement(at); }},
            {"ShowHouseAdvertisementConditional", [] { AdsManager::ShowHouseAdvertisementConditional(at); }},
            {"ShowBanner", [] { AdsManager::ShowBanner(at); }},
            {"HideBanner", [] { AdsManager::HideBanner(); }},
            {"ShowNativeAd", [] { AdsManager::ShowNativeAd(at); }},
            {"HideNativeAd(placement)", [] { AdsManager::HideNativeAd(at); }},
            {"HideNativeAd", [] { AdsManager::HideNativeAd(); }},
            {"ShowCrosspromoIcon", [] { AdsManager::ShowCrosspromoIcon(); }},
            {"DestroyCrosspromoIcon", [] { AdsManager::DestroyCrosspromoIcon(); }},
            {"ShowCrosspromoVideoAd", [] { AdsManager::ShowCrosspromoVideoAd(); }},
            {"HideCrosspromoVideoAd", [] { AdsManager::HideCrosspromoVideoAd(); }},
            {"ShowCrosspromoNativeAd", [] { AdsManager::ShowCrosspromoNativeAd(); }},
            {"HideCrosspromoNativeAd", [] { AdsManager::HideCrosspromoNativeAd(); }},
            {"SceneLoadEvent", [] { AdsManager::SceneLoadEvent("MainMenu"); }},
            {"SceneLoadEvent(level)", [] { AdsManager::SceneLoadEvent("GamePlay", 3); }},
            {"LevelCompletedEvent", [] { AdsManager::LevelCompletedEvent(3); }},
            {"LevelFailedEvent", [] { AdsManager::LevelFailedEvent(3); }},
            {"IsRewardVideoAvailable", [] { EXPECT_FALSE(AdsManager::IsRewardVideoAvailable(at)); }},
        };
    }

    void ExpectEveryCallDeclinesWith(const std::string& warning) {
        for (const Call& c : AllCalls()) {
            SCOPED_TRACE(c.name);
            log.Clear();
            c.call();
            ASSERT_EQ(log.Lines().size(), 1u) << "only the readiness warning";
            EXPECT_EQ(log.Lines()[0].text, "Tavrik: " + warning);
        }
    }
};

}  // namespace

TEST_F(AdsManagerTest, EveryCallDeclinesWithOneWarningWhileTheMediationIsMissingOrNotStarted) {
    ExpectEveryCallDeclinesWith("Coinvale Instance Not Available !");
    CreateCoinvale();
    ExpectEveryCallDeclinesWith("Coinvale Instance Not Initialized !");
    EXPECT_EQ(sandbox().loads().size(), 0u) << "no network was touched";
}

TEST_F(AdsManagerTest, SwitchedOffGuardsEndTheCallSilently) {
    const auto at = PlacementNames::LevelComplete;
    AdsManager::ShowAds(AdPlacements(false, at, PlacementTypes::Network));
    TVKSettings::Instance().EnableCrossPromo = false;
    AdsManager::ShowCrosspromoNativeAd();
    AdsManager::HideCrosspromoNativeAd();
    AdsManager::ShowHouseAdvertisement(at);
    EXPECT_TRUE(LinesWith("Tavrik: ").empty()) << "house-ad switch first, so no readiness warning";

    AdsManager::ShowCrosspromoIcon();
    EXPECT_EQ(LinesWith("Coinvale Instance Not Available !").size(), 1u) << "readiness is checked first here";

    log.Clear();
    TVKSettings::Instance().EnableAdvertisements = false;
    AdsManager::ShowAds(AdPlacements(true, at, PlacementTypes::Network));
    EXPECT_TRUE(LinesWith("Tavrik: ").empty());
}

TEST_F(AdsManagerTest, PlacementTypesChooseTheNetworkAdAndHouseAdsFallBackWhileNotFetched) {
    StartMediation();
    const auto at = PlacementNames::LevelComplete;
    for (const PlacementTypes type : {PlacementTypes::Network, PlacementTypes::CrossPromo}) {
        SCOPED_TRACE(platform::EnumName(type));
        log.Clear();
        AdsManager::ShowAds(AdPlacements(true, at, type));
        EXPECT_EQ(
            LinesWith("Tavrik: Show Advertisement Called ----------> Placement Name : LevelComplete").size(),
            1u);
        EXPECT_EQ(
            LinesWith("Coinvale: (INTERSTITIAL) Showing ADMOBSTATICNTERSTITIAL at LevelComplete").size(), 1u);
        sandbox().Close();
        Step(2);
    }
}

TEST_F(AdsManagerTest, BothPlacementsMixByTheSavedCounterWhichIsWrittenAtOnce) {
    auto& game = VantrelInteractive::Tavrik::GameManager::Instance();
    log.ExpectError("FadeSystem: the layout");  // the game manager's fader finds no layout in this fixture
    game.InitializeGame();
    Coinvale::Instance()->InitializeCV();
    const AdPlacements both(true, PlacementNames::LevelComplete, PlacementTypes::Both);

    std::vector<int> counters;
    for (int i = 0; i < 7; ++i) {
        AdsManager::ShowAds(both);
        counters.push_back(SaveData::Instance()->VantrelAdsConditionalCounter);
    }
    EXPECT_EQ(counters, (std::vector<int>{1, 2, 3, 4, 5, 6, 1}));
    const auto saved = platform::FileSystem::ReadText(platform::DataFolder::Path() / "SavedGame.json");
    ASSERT_TRUE(saved);
    SaveData reread;
    ASSERT_TRUE(platform::FromJson(*saved, reread));
    EXPECT_EQ(reread.VantrelAdsConditionalCounter, 1);

    TVKSettings::Instance().EnableCrossPromo = false;
    log.Clear();
    AdsManager::ShowAds(both);
    EXPECT_EQ(SaveData::Instance()->VantrelAdsConditionalCounter, 1) << "house ads off: the counter stays";
    EXPECT_EQ(LinesWith("Show Advertisement Called").size(), 1u);
}

// Whatever the placement's type, a held-back request asks neither a network nor the house ads, and the
// mix of a `Both` placement keeps its turn for the next request.
TEST_F(AdsManagerTest, AHeldBackPlacementAsksNothingOfAnyKindAndTheMixKeepsItsTurn) {
    CVSettings::Instance().FullScreenPacing = AdPacing{60, 0, 0, 0};
    auto& game = VantrelInteractive::Tavrik::GameManager::Instance();
    log.ExpectError("FadeSystem: the layout");
    game.InitializeGame();
    Coinvale::Instance()->InitializeCV();
    const auto at = PlacementNames::LevelComplete;
    AdsManager::ShowAds(AdPlacements(true, at, PlacementTypes::Network));
    ASSERT_EQ(LinesWith("(INTERSTITIAL) Showing").size(), 1u);

    for (const PlacementTypes type :
         {PlacementTypes::Network, PlacementTypes::CrossPromo, PlacementTypes::Both}) {
        SCOPED_TRACE(platform::EnumName(type));
        log.Clear();
        AdsManager::ShowAds(AdPlacements(true, at, type));
        EXPECT_EQ(LinesWith("Pacing: no full-screen ad at LevelComplete").size(), 1u);
        EXPECT_TRUE(LinesWith("Called").empty()) << "neither a network ad nor a house ad was asked for";
        EXPECT_EQ(SaveData::Instance()->VantrelAdsConditionalCounter, 0);
    }
}

TEST_F(AdsManagerTest, MilestonesReachAnalyticsOnceStarted) {
    StartMediation();
    AdsManager::SceneLoadEvent("LevelSelection");
    AdsManager::LevelCompletedEvent(7);
    AdsManager::LevelFailedEvent(2);
    EXPECT_EQ(LinesWith("Coinvale: GameAnalytics: Scene Started -> Scene Name : LevelSelection").size(), 1u);
    EXPECT_EQ(LinesWith("Coinvale: GameAnalytics: Level Win -> Level : 7").size(), 1u);
    EXPECT_EQ(LinesWith("Coinvale: GameAnalytics: Level Fail -> Level : 2").size(), 1u);
}
