/*
 * Tests the static ad calls of AdsManager over the sandboxed ad SDK, from before the mediation
 * exists to after it has started. A call passes its switches and a readiness check before it
 * reaches the mediation. Until the start it is declined with a warning, yet the banners, native
 * ads and house cards that the current screen asked for are remembered and shown later, milestones
 * are queued, and full-screen ads are dropped. Results are read mainly from the captured log, so
 * the tests clear it before a step they judge.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "FakeHouseAds.h"
#include "ads/AdsManager.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "platform/object/GameObject.h"
#include "platform/object/Json.h"
#include "platform/object/SceneManager.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileSystem.h"
#include "project/TVKSettings.h"

using namespace VantrelInteractive::Coinvale;
using ads_testing::FakeHouseAds;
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

    // The log is cleared before each call, so exactly one line means that the call stopped at the
    // readiness check. ASSERT_EQ leaves this helper at the first call that fails, which also keeps
    // Lines()[0] from being read on an empty log.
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

// The same list runs twice: first with no mediation object, then with one that has been created
// but not initialised. The two states give different warnings, and creating the object must not by
// itself load an ad.
TEST_F(AdsManagerTest, EveryCallDeclinesWithOneWarningWhileTheMediationIsMissingOrNotStarted) {
    ExpectEveryCallDeclinesWith("Coinvale Instance Not Available !");
    CreateCoinvale();
    ExpectEveryCallDeclinesWith("Coinvale Instance Not Initialized !");
    EXPECT_EQ(sandbox().loads().size(), 0u) << "no network was touched";
}

// No mediation object exists here, so a call that got as far as the readiness check would log a
// warning; silence shows that a switch ended it earlier. ShowCrosspromoIcon() checks readiness
// before the house-ad switch and does warn, and that line is cleared because the last check looks
// for the same prefix.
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

// No house ads have been fetched, so a CrossPromo placement ends with the same interstitial as a
// Network one. The ad is closed and two frames run before the next request, so that the second
// type does not meet an ad still on the screen.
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

// Seven requests take the counter from 0 through 1 to 6 and then back to 1, not to 0. The game is
// initialised first, as the counter lives in SaveData; the mediation object comes from the game
// manager here, not from CreateCoinvale().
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
    // Read into a separate SaveData, so the value in memory cannot satisfy the check. The test
    // asks for no save itself, so ShowAds() must have written the file.
    SaveData reread;
    ASSERT_TRUE(platform::FromJson(*saved, reread));
    EXPECT_EQ(reread.VantrelAdsConditionalCounter, 1);

    // With house ads off there is nothing to mix: the request becomes a plain network one and uses
    // up no turn.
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
    // This ad starts the 60 s interval and no time passes afterwards, so the requests in the loop
    // are all held back. It is a Network request, which leaves the counter at 0; the loop would
    // find another value if a held-back Both request took its turn.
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

// No frame runs between the calls and the checks, so once started a milestone must be passed on
// within the call itself.
TEST_F(AdsManagerTest, MilestonesReachAnalyticsOnceStarted) {
    StartMediation();
    AdsManager::SceneLoadEvent("LevelSelection");
    AdsManager::LevelCompletedEvent(7);
    AdsManager::LevelFailedEvent(2);
    EXPECT_EQ(LinesWith("Coinvale: GameAnalytics: Scene Started -> Scene Name : LevelSelection").size(), 1u);
    EXPECT_EQ(LinesWith("Coinvale: GameAnalytics: Level Win -> Level : 7").size(), 1u);
    EXPECT_EQ(LinesWith("Coinvale: GameAnalytics: Level Fail -> Level : 2").size(), 1u);
}

namespace {

/// A main menu entered before the mediation has started, with house ads that a test completes.
class AdsManagerEarlyScreenTest : public AdsManagerTest {
protected:
    // These settings replace those of the base constructor, so only the banner sequence remains.
    // The menu scene is opened, and given a frame to load, before the mediation object is made, so
    // that the later asks belong to that screen. LevelSelection is written for the case that moves
    // on to it.
    AdsManagerEarlyScreenTest() {
        Coinvale::SetCrossPromoMaker(
            [](platform::GameObject& host) -> ICrossPromo& { return *host.AddComponent<FakeHouseAds>(); });
        CVSettings settings = BasicSettings();
        settings.BannerAdSequences = {
            {IterationTypes::Sequential, PlacementNames::MainMenu, {BannerAdvertType::ADMOBBANNER}}};
        WriteSettings(settings);
        WriteScene("MainMenu", R"({"objects": []})");
        WriteScene("LevelSelection", R"({"objects": []})");
        platform::SceneManager::LoadScene("MainMenu");
        Step();
        CreateCoinvale();
    }

    static void Start() { Coinvale::Instance()->InitializeCV(); }
    // Finds the component that the maker above put on the mediation's object; the tests use it
    // only after Start().
    static FakeHouseAds& houseAds() {
        return *Coinvale::Instance()->gameObject()->GetComponent<FakeHouseAds>();
    }
};

}  // namespace

// A banner and native ad show when the mediation starts, house cards when the house ads have come; a
// card asked for between the two waits as well. Each shows once however often it was asked for, and a
// full-screen ad asked for too early never comes.
TEST_F(AdsManagerEarlyScreenTest, WhatTheScreenAskedForShowsOnceTheMediationCanShowIt) {
    // Five asks are made and five warnings follow, but the banner asked for twice is kept once.
    AdsManager::ShowBanner(PlacementNames::MainMenu);
    AdsManager::ShowBanner(PlacementNames::MainMenu);
    AdsManager::ShowNativeAd(PlacementNames::LoadingScreen);
    AdsManager::ShowCrosspromoIcon();
    AdsManager::ShowAds(AdPlacements(true, PlacementNames::LevelComplete, PlacementTypes::Network));
    EXPECT_EQ(LinesWith("Tavrik: Coinvale Instance Not Initialized !").size(), 5u) << "each still declined";

    log.Clear();
    Start();
    // A full-screen request would log a line of this form too, so the exact list shows that it was
    // forgotten. The icon is absent because the house ads have not been fetched yet.
    EXPECT_EQ(LinesWith(" Called ---------->"),
              (std::vector<std::string>{
                  "Tavrik: Show Banner Called ----------> Placement Name : MainMenu",
                  "Tavrik: Show NativeAd Called ----------> Placement Name : LoadingScreen"}));
    EXPECT_EQ(LinesWith("(BANNER) Showing ADMOBBANNER at MainMenu").size(), 1u);
    EXPECT_TRUE(LinesWith("INTERSTITIAL").empty());

    AdsManager::ShowCrosspromoVideoAd();
    AdsManager::ShowCrosspromoNativeAd();
    EXPECT_TRUE(houseAds().calls.empty()) << "nothing to show before the fetch";
    log.Clear();
    // The waiting cards are shown within this call, in the order they were asked for: the icon
    // from before the start, then the two from after it.
    houseAds().CompleteFetch();
    EXPECT_EQ(houseAds().calls, (std::vector<std::string>{"ShowIcon", "ShowVideo", "ShowNativeAd"}));
    StepSeconds(1.0);
    EXPECT_TRUE(LinesWith("Show Banner Called").empty()) << "nothing is asked twice";
}

struct TakenBack {
    const char* name;
    /// What happens between the screen's asks and the mediation's start.
    std::function<void()> meanwhile;
};

std::ostream& operator<<(std::ostream& out, const TakenBack& c) {
    return out << c.name;
}

class AdsManagerTakenBackTest : public AdsManagerEarlyScreenTest,
                                public testing::WithParamInterface<TakenBack> {};

// The step after `meanwhile` lets a scene load take effect before the start. Start() would bring
// up a remembered banner or native ad and CompleteFetch() a remembered card, so both must run
// before silence can mean that all five asks were forgotten.
TEST_P(AdsManagerTakenBackTest, AnAskTakenBackOrLeftBehindBeforeTheStartIsNeverShown) {
    AdsManager::ShowBanner(PlacementNames::MainMenu);
    AdsManager::ShowNativeAd(PlacementNames::LoadingScreen);
    AdsManager::ShowCrosspromoIcon();
    AdsManager::ShowCrosspromoVideoAd();
    AdsManager::ShowCrosspromoNativeAd();
    GetParam().meanwhile();
    Step();

    log.Clear();
    Start();
    houseAds().CompleteFetch();
    EXPECT_TRUE(LinesWith(" Called ---------->").empty());
    EXPECT_TRUE(houseAds().calls.empty());
}

// In the first case each ask is undone by its own call, the native ad's with the placement it was
// asked for. The last case loads the scene that is already open: an ask belongs to one opening of
// a screen, so the same name does not revive it.
INSTANTIATE_TEST_SUITE_P(
    Asks, AdsManagerTakenBackTest,
    testing::Values(
        TakenBack{"TheScreenHidesItsAds",
                  [] {
                      AdsManager::HideBanner();
                      AdsManager::HideNativeAd(PlacementNames::LoadingScreen);
                      AdsManager::DestroyCrosspromoIcon();
                      AdsManager::HideCrosspromoVideoAd();
                      AdsManager::HideCrosspromoNativeAd();
                  }},
        TakenBack{"AnotherScreenOpens", [] { platform::SceneManager::LoadScene("LevelSelection"); }},
        TakenBack{"TheSameScreenOpensAnew", [] { platform::SceneManager::LoadScene("MainMenu"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A slow start-up loses no milestone: the last hundred reported before it reach analytics in their order
// once it starts, and one warning tells of the older ones dropped.
TEST_F(AdsManagerTest, MilestonesBeforeTheStartAreSentInOrderOnceItStartsTheLastHundredOfThem) {
    CreateCoinvale();
    // Levels 1 to 101 and the four events below make 105. A queue of 100 drops the first five, so
    // level 6 is the oldest one kept.
    for (int level = 1; level <= 101; ++level) AdsManager::LevelCompletedEvent(level);
    AdsManager::SceneLoadEvent("LevelSelection");
    AdsManager::SceneLoadEvent("GamePlay", 2);
    AdsManager::LevelFailedEvent(2);
    AdsManager::LevelCompletedEvent(2);
    EXPECT_TRUE(LinesWith("GameAnalytics").empty());
    EXPECT_EQ(LinesWith("Tavrik: Analytics has not started yet: only the last 100 events are kept").size(),
              1u)
        << "one warning for the five dropped";

    Coinvale::Instance()->InitializeCV();
    AdsManager::LevelFailedEvent(3);
    const std::vector<std::string> sent = LinesWith("Coinvale: GameAnalytics: ");
    // Levels 6 to 101 fill places 0 to 95, the four other events 96 to 99, and the failure of
    // level 3, sent directly, is place 100. The assertion stops the test on a shorter list, which
    // the index and the `end() - 5` below could not take.
    ASSERT_EQ(sent.size(), 101u) << "the last hundred, then the one after the start";
    EXPECT_EQ(sent.front(), "Coinvale: GameAnalytics: Level Win -> Level : 6");
    EXPECT_EQ(sent[95], "Coinvale: GameAnalytics: Level Win -> Level : 101");
    EXPECT_EQ(std::vector(sent.end() - 5, sent.end()),
              (std::vector<std::string>{
                  "Coinvale: GameAnalytics: Scene Started -> Scene Name : LevelSelection",
                  "Coinvale: GameAnalytics: Scene Started -> Scene Name : GamePlay | Level : 2",
                  "Coinvale: GameAnalytics: Level Fail -> Level : 2",
                  "Coinvale: GameAnalytics: Level Win -> Level : 2",
                  "Coinvale: GameAnalytics: Level Fail -> Level : 3"}));
}
