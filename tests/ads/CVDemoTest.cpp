/*
 * Drives the demo component through a small scene written inline and reads back what it put on the
 * canvas: placement buttons, the house-ad panel, the reward line and the pacing rows. A test may
 * edit the settings member first, then opens the demo, which writes the settings and loads the
 * scene, and then starts the mediation, as the buttons appear only after that. Later changes go
 * through the live settings, the sandbox ad or the fake house ads, and are stepped before the
 * scene is read. The helpers find objects by scene name, so they need a loaded scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsFixture.h"
#include "FakeHouseAds.h"
#include "ads/CVDemo.h"
#include "ads/ICrossPromo.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/SandboxAd.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

using namespace VantrelInteractive::Coinvale;
using ads_testing::FakeHouseAds;
using platform::GameObject;
using platform::sdk::AdKind;
using VantrelInteractive::Shared::AdTypes;
using VantrelInteractive::Shared::PlacementNames;

namespace {

/// The demo's component over the shipped templates, with a column for its sections on a canvas.
class CVDemoTest : public ads_testing::AdsFixture {
protected:
    using I = InterstitialAdvertType;

    // Registers the fake and copies the templates before any scene exists, so both are in place
    // when OpenDemo loads one. The maker adds the fake to the host object it is handed, which is
    // why a test can fetch it from the Coinvale object later.
    CVDemoTest() {
        Coinvale::SetCrossPromoMaker(
            [](GameObject& host) -> ICrossPromo& { return *host.AddComponent<FakeHouseAds>(); });
        CopyShippedResources("VantrelInteractive/Coinvale/Demo");
        settings.BannerAdSequences = {
            {IterationTypes::Sequential, PlacementNames::MainMenu, {BannerAdvertType::ADMOBBANNER}},
            {IterationTypes::Sequential, PlacementNames::LevelComplete, {BannerAdvertType::ADMOBBANNER}}};
        // PauseScreen is listed twice on purpose: these three entries must give two buttons, in
        // the order PauseScreen, LevelComplete.
        settings.InterstitialAdSequences = {
            {IterationTypes::Sequential, PlacementNames::PauseScreen, {I::ADMOBSTATICNTERSTITIAL}},
            {IterationTypes::RoundRobin, PlacementNames::LevelComplete, {I::ADMOBSTATICNTERSTITIAL}},
            {IterationTypes::Sequential, PlacementNames::PauseScreen, {I::NONE}}};
        settings.RewardedAdSequences = {{IterationTypes::Sequential,
                                         PlacementNames::LevelFailed,
                                         {RewardedAdvertType::ADMOBREWARDEDVIDEO}}};
    }

    // Writes the settings before loading, so edits a test makes to the member afterwards no longer
    // reach the demo. A failed ASSERT only leaves this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void OpenDemo() {
        WriteSettings(settings);
        // The component fields refer to objects by "id", while the helpers search by "name";
        // renaming either side means changing its users too. The template paths lie in the folder
        // the constructor copied.
        ASSERT_NO_FATAL_FAILURE(LoadSceneText(R"({"objects": [
  {"id": "UI", "name": "UI", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 720]}}]},
  {"id": "Buttons", "name": "Placement Buttons", "parent": "UI", "components": [{"type": "VerticalLayoutGroup", "fields": {"childForceExpandWidth": true}}]},
  {"id": "Loading", "name": "Coinvale Loading", "parent": "UI"},
  {"id": "HouseAds", "name": "House Ads Loading", "parent": "UI"},
  {"id": "HouseAdsText", "name": "House Ads Text", "parent": "HouseAds", "components": [{"type": "Text", "fields": {"text": "Fetching house ads...", "raycastTarget": false}}]},
  {"id": "Pacing", "name": "Pacing Rows", "parent": "UI", "components": [{"type": "RectTransform"}, {"type": "VerticalLayoutGroup", "fields": {"childForceExpandWidth": true}}]},
  {"id": "Reward", "name": "Reward Text", "parent": "UI", "components": [{"type": "Text", "fields": {"text": "No reward yet", "raycastTarget": false}}]},
  {"id": "Demo", "name": "Demo", "components": [{"type": "CVDemo", "fields": {
    "SectionTemplate": "VantrelInteractive/Coinvale/Demo/Section", "ButtonTemplate": "VantrelInteractive/Coinvale/Demo/Button",
    "PlacementButtons": "Buttons", "CoinvaleLoading": "Loading", "CrossPromoLoading": "HouseAds", "CrossPromoStatus": "HouseAdsText",
    "RewardText": "Reward"}}, {"type": "CVDemoPacingTable", "fields": {"RowTemplate": "VantrelInteractive/Coinvale/Demo/PacingRow", "Rows": "Pacing"}}]}]})"));
        Step(1);
    }

    /// The names of what the demo made for the placements, in order.
    static std::vector<std::string> Made() {
        // Section headings and the button that hides banners are children of the same column, so
        // they are listed among the placements.
        std::vector<std::string> names;
        const platform::Transform& column = GameObject::Find("Placement Buttons")->transform();
        for (int i = 0; i < column.childCount(); ++i)
            names.push_back(column.GetChild(i)->gameObject()->name());
        return names;
    }
    /// Presses the `index`th thing the demo made, as a finger would.
    static void Press(int index) {
        // The index counts headings as well: with the constructor's settings 0 is BANNERS, 1 is
        // MAINMENU and 8 is LEVELFAILED.
        GameObject* made = GameObject::Find("Placement Buttons")->transform().GetChild(index)->gameObject();
        platform::Engine::Current().Service<platform::UiSystem>().Click(*made);
    }
    static CVDemo& demo() { return *GameObject::Find("Demo")->GetComponent<CVDemo>(); }
    /// The pacing table's rows: each row's name, then its rules and what they allow, colours left out.
    static std::vector<std::string> PacingRows() {
        // Joins the cells with bars, so a row reads like "LEVELFAILED | 1 a session | shown". The
        // template must keep children named Rules and Now, as both are dereferenced without a
        // check.
        std::vector<std::string> rows;
        const platform::Transform& table = GameObject::Find("Pacing Rows")->transform();
        for (int i = 0; i < table.childCount(); ++i) {
            const platform::Transform& row = *table.GetChild(i);
            std::string text = row.gameObject()->name();
            for (const char* cell : {"Rules", "Now"})
                text += " | " + Plain(row.Find(cell)->gameObject()->GetComponent<platform::Text>()->text);
            rows.push_back(text);
        }
        return rows;
    }
    // Drops one tag per pass, from its '<' through the next '>'. The + 1 takes the closing bracket
    // too: a tag from position 0 to 2 erases three characters.
    static std::string Plain(std::string text) {
        for (std::size_t at; (at = text.find('<')) != std::string::npos;)
            text.erase(at, text.find('>', at) - at + 1);
        return text;
    }

    // Initialised before the constructor body runs, which then replaces the three sequence lists
    // and leaves the other basic values alone.
    CVSettings settings = BasicSettings();
};

}  // namespace

TEST_F(CVDemoTest, OnceTheMediationStartsEachKindHasAButtonPerPlacementNamedInUpperCase) {
    ASSERT_NO_FATAL_FAILURE(OpenDemo());
    // Until the mediation runs, the column stays empty and the loading object stands in for it.
    EXPECT_TRUE(Made().empty());
    EXPECT_TRUE(demo().CoinvaleLoading->activeSelf());

    StartMediation();
    EXPECT_FALSE(demo().CoinvaleLoading->activeSelf());
    // Three sections in a fixed order: banners with two placements and their hide button,
    // interstitials with two, rewarded videos with one, nine children in all.
    const std::vector<std::string> expected = {"BANNERS",       "MAINMENU",        "LEVELCOMPLETE",
                                               "HIDE BANNERS",  "INTERSTITIALS",   "PAUSESCREEN",
                                               "LEVELCOMPLETE", "REWARDED VIDEOS", "LEVELFAILED"};
    EXPECT_EQ(Made(), expected) << "a placement defined twice has one button; a kind without placements none";
    // Made reads object names only, so the visible label of child 1 is checked separately.
    const auto* label = GameObject::Find("Placement Buttons")
                            ->transform()
                            .GetChild(1)
                            ->Find("Label")
                            ->gameObject()
                            ->GetComponent<platform::Text>();
    EXPECT_EQ(label->text, "MAINMENU");
}

TEST_F(CVDemoTest, TheButtonsFollowSequencesTheSyncLaysOverTheSettingsLater) {
    ASSERT_NO_FATAL_FAILURE(OpenDemo());
    StartMediation();
    // Overrides the live settings after the buttons were built, so the demo has to rebuild the
    // column rather than build it once.
    CVSettings::OverrideInterstitialAdSequences(
        {{IterationTypes::Sequential, PlacementNames::LoadingScreen, {I::ADMOBSTATICNTERSTITIAL}}});
    // An empty list must remove the whole banner section, heading and hide button included, which
    // leaves four of the nine children.
    CVSettings::OverrideBannerAdSequences({});
    Step(2);
    EXPECT_EQ(Made(),
              (std::vector<std::string>{"INTERSTITIALS", "LOADINGSCREEN", "REWARDED VIDEOS", "LEVELFAILED"}));
}

TEST_F(CVDemoTest, APlacementButtonShowsItsPlacementAndARewardIsLoggedAndShown) {
    ASSERT_NO_FATAL_FAILURE(OpenDemo());
    StartMediation();
    Press(8);  // LEVELFAILED
    Step(1);
    ASSERT_NE(sandbox().Showing(), nullptr);
    EXPECT_EQ(sandbox().Showing()->kind(), AdKind::Rewarded);
    // The video is finished before the ad is closed, so the reward is earned; a close without the
    // finish would test a different path.
    sandbox().FinishVideo();
    Step(1);
    sandbox().Close();
    Step(1);
    // The log line carries the placement's own spelling, LevelFailed, while the text on screen
    // uses upper case.
    EXPECT_EQ(
        LinesWith("Rewarded video call back Received. You can give your rewards here ! - "),
        std::vector<std::string>{
            "Coinvale: Rewarded video call back Received. You can give your rewards here ! - LevelFailed"});
    EXPECT_EQ(GameObject::Find("Reward Text")->GetComponent<platform::Text>()->text,
              "Last reward: LEVELFAILED");

    // Index 5 is the first button under INTERSTITIALS, which sits at 4. Checking the kind proves
    // that this is a new ad and not the rewarded one left open.
    Press(5);  // PAUSESCREEN
    Step(1);
    ASSERT_NE(sandbox().Showing(), nullptr);
    EXPECT_EQ(sandbox().Showing()->kind(), AdKind::Interstitial);
}

TEST_F(CVDemoTest, TheHouseAdButtonsWaitForTheFetchThenShowAndHideEachKind) {
    ASSERT_NO_FATAL_FAILURE(OpenDemo());
    StartMediation();
    auto& houseAds = *Coinvale::Instance()->gameObject()->GetComponent<FakeHouseAds>();
    EXPECT_TRUE(demo().CrossPromoLoading->activeSelf());
    // The fetch has not finished, so this request must be dropped: the exact call list below would
    // show it if it were kept for later.
    demo().ShowHouseAd(AdTypes::ICON);
    EXPECT_TRUE(houseAds.calls.empty()) << "nothing to show before the fetch";

    houseAds.fetched = true;
    Step(1);
    EXPECT_FALSE(demo().CrossPromoLoading->activeSelf());
    // Each kind is shown and then hidden, giving ten calls in strict order. The show names are
    // spelled out because they do not follow the enumerators, as with NATIVE and ShowNativeAd.
    for (const AdTypes kind :
         {AdTypes::ICON, AdTypes::BANNER, AdTypes::INTERSTITIAL, AdTypes::NATIVE, AdTypes::VIDEO}) {
        demo().ShowHouseAd(kind);
        demo().HideHouseAd(kind);
    }
    EXPECT_EQ(houseAds.calls,
              (std::vector<std::string>{"ShowIcon", "DestroyAd ICON", "ShowBanner", "DestroyAd BANNER",
                                        "ShowInterstitial", "DestroyAd INTERSTITIAL", "ShowNativeAd",
                                        "DestroyAd NATIVE", "ShowVideo", "DestroyAd VIDEO"}));
}

TEST_F(CVDemoTest, ThePacingTableTellsEachPlacementsRulesAndWhatTheyAllowNowLive) {
    // The values are minimum interval, session cap, hourly cap and first-session grace; zero sets
    // no rule. So all full-screen ads wait 60 s, and LevelFailed alone may show once a session.
    settings.FullScreenPacing = AdPacing{60, 0, 0, 0};
    settings.PlacementPacings = {{PlacementNames::LevelFailed, AdPacing{0, 1, 0, 0}}};
    ASSERT_NO_FATAL_FAILURE(OpenDemo());
    StartMediation();
    EXPECT_EQ(PacingRows(),
              (std::vector<std::string>{
                  "ALL FULL-SCREEN ADS | every 60 s | shown", "PAUSESCREEN | no rules of its own | shown",
                  "LEVELCOMPLETE | no rules of its own | shown", "LEVELFAILED | 1 a session | shown"}));

    // Reports a show directly, without opening an ad. It starts the shared interval and uses up
    // LevelFailed's single show; after 37 s the wait left is 60 - 37 = 23 s.
    Coinvale::Instance()->FullScreenAdShown(PlacementNames::LevelFailed);
    StepSeconds(37);
    EXPECT_EQ(PacingRows()[0], "ALL FULL-SCREEN ADS | every 60 s | paced for 23 s more");
    EXPECT_EQ(PacingRows()[1], "PAUSESCREEN | no rules of its own | paced for 23 s more");
    // 37 + 24 = 61 s is past the interval, so LevelComplete is free again, while the session cap
    // does not lapse with time.
    StepSeconds(24);
    EXPECT_EQ(PacingRows()[2], "LEVELCOMPLETE | no rules of its own | shown");
    EXPECT_EQ(PacingRows()[3], "LEVELFAILED | 1 a session | capped for the session");
}

TEST_F(CVDemoTest, TheHouseAdPanelSaysWhyTheFetchFailedInsteadOfFetchingForEver) {
    ASSERT_NO_FATAL_FAILURE(OpenDemo());
    StartMediation();
    // Bound by reference to the component's text, so the later check reads the new wording without
    // another lookup.
    const auto& line = GameObject::Find("House Ads Text")->GetComponent<platform::Text>()->text;
    EXPECT_EQ(line, "Fetching house ads...");
    Coinvale::Instance()->gameObject()->GetComponent<FakeHouseAds>()->problem =
        "the server could not be reached";
    Step(1);
    EXPECT_TRUE(demo().CrossPromoLoading->activeSelf()) << "still no house ad to press";
    EXPECT_EQ(line, "No house ads: the server could not be reached");
}
