/*
 * Checks the AdMob adapter through the sandbox's record of loads: the units and extras a request
 * carries, when a failed or expired ad is asked for again, and how closes and rewards come back. A
 * test prepares preferences, settings or scripted outcomes first, then StartAdMob brings up the
 * mediation and returns its AdMob adapter. The list of loads keeps growing during a test and is
 * not limited to one kind, so the helpers filter it and the tests note its size before an action.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/networks/CV_AdMob.h"
#include "platform/sdk/SandboxAd.h"
#include "platform/sdk/admob/MobileAds.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Prefs.h"
#include "project/SharedUtils.h"

using namespace VantrelInteractive::Coinvale;
using platform::sdk::AdKind;
using platform::sdk::AdOutcome;
using platform::sdk::SandboxAd;
using VantrelInteractive::Shared::PlacementNames;
using VantrelInteractive::Shared::Platforms;
using VantrelInteractive::Shared::SharedUtils;

namespace {

class CV_AdMobTest : public ads_testing::AdsFixture {
protected:
    // Starts the whole mediation, so everything the adapter reads at set-up must be in place
    // first. The cast throws if the adapter is of another type.
    CV_AdMob& StartAdMob() { return dynamic_cast<CV_AdMob&>(*StartMediation().Adapter(AdNetwork::AdMob)); }

    // The pointers returned here still belong to the sandbox's list; the caller must not delete
    // them.
    static std::vector<const SandboxAd*> AdMobLoads() {
        std::vector<const SandboxAd*> found;
        for (const auto& ad : sandbox().loads())
            if (ad->network() == "AdMob") found.push_back(ad.get());
        return found;
    }

    /// The AdMob loads of one kind started from the `from`-th load on, in order.
    std::vector<const SandboxAd*> Loads(AdKind kind, std::size_t from = 0) const {
        // `from` is an index into the sandbox's full list, across networks and kinds, so the size
        // of an earlier filtered result is not a valid value for it.
        std::vector<const SandboxAd*> found;
        for (std::size_t i = from; i < sandbox().loads().size(); ++i)
            if (sandbox().loads()[i]->kind() == kind && sandbox().loads()[i]->network() == "AdMob")
                found.push_back(sandbox().loads()[i].get());
        return found;
    }
};

}  // namespace

TEST_F(CV_AdMobTest, EveryRequestCarriesTheConsentAsTheNpaExtra) {
    // The extra is the inverse of consent: a stored 1 sends "0", and everything else sends "1".
    // That includes 2, where the question is still open, and a missing key, so silence never
    // counts as consent.
    const std::pair<std::optional<int>, const char*> cases[] = {
        {1, "0"}, {0, "1"}, {2, "1"}, {std::nullopt, "1"}};
    for (const auto& [stored, npa] : cases) {
        SCOPED_TRACE(stored ? std::to_string(*stored) : "not asked");
        if (stored) {
            platform::Prefs::SetInt("ConsentGiven", *stored);
        } else {
            platform::Prefs::DeleteKey("ConsentGiven");
        }
        // Loads from earlier cases stay in the list, so this marks where the current case begins;
        // exactly three more are expected after it.
        const std::size_t from = AdMobLoads().size();
        CV_AdMob& admob = StartAdMob();
        EXPECT_EQ(admob.ConsentAvailable, stored == 1 ? 1 : 0);
        const auto loads = AdMobLoads();
        ASSERT_EQ(loads.size() - from, 3u) << "banner, interstitial and rewarded video at set-up";
        for (std::size_t i = from; i < loads.size(); ++i) EXPECT_EQ(loads[i]->extras().at("npa"), npa);
        platform::Object::Destroy(admob.gameObject());
        Step(1);
    }
}

TEST_F(CV_AdMobTest, TestAdsUseGooglesSampleUnitsOnEveryPlatform) {
    SharedUtils::TestAds() = true;
    SharedUtils::Platform() = Platforms::Amazon;  // the settings hold no Amazon record
    CV_AdMob& admob = StartAdMob();
    EXPECT_EQ(admob.AdIDs.AppID, "ca-app-pub-3940256099942544~3347511713");
    EXPECT_EQ(platform::sdk::admob::MobileAds::AppId(), admob.AdIDs.AppID) << "the SDK starts with it";
    // Index 0 is the load made at set-up; at() throws if that kind was not requested at all.
    EXPECT_EQ(Loads(AdKind::Interstitial).at(0)->adUnit(), "ca-app-pub-3940256099942544/1033173712");
    EXPECT_EQ(Loads(AdKind::Rewarded).at(0)->adUnit(), "ca-app-pub-3940256099942544/5224354917");
    EXPECT_EQ(Loads(AdKind::Banner).at(0)->adUnit(), "ca-app-pub-3940256099942544/6300978111");
}

TEST_F(CV_AdMobTest, AFailedLoadIsTriedAgainAfterADoublingWaitThatASuccessResets) {
    // Four scripted failures are used up in order, and the fifth load then gets the sandbox's
    // normal fill.
    for (int i = 0; i < 4; ++i) sandbox().Script("AdMob", AdKind::Interstitial, AdOutcome::Fail("No fill"));
    StartAdMob();  // the first load fails half a second in
    std::vector<double> retries;
    // The first wait is counted from the failure, and half a second of it has passed when
    // StartAdMob returns, so it measures 2.0. Later ones are counted from the start of the
    // previous load and include its half second, for example 0.5 + 4 = 4.5.
    double waited = 0.5;
    std::size_t seen = Loads(AdKind::Interstitial).size();
    // The four retries take about 31 seconds, and the loop allows 40 at 60 frames a second. The
    // remaining time, with room for a fifth entry, exposes a retry made after the fill.
    for (int frame = 0; frame < 60 * 40 && retries.size() < 5; ++frame) {
        Step(1);
        waited += kFrame;
        if (Loads(AdKind::Interstitial).size() > seen) {
            seen = Loads(AdKind::Interstitial).size();
            retries.push_back(waited);
            waited = 0.0;
        }
    }
    // Each load lands half a second after it starts; then the wait: 2, 4, 8, 16 s, then a fill.
    ASSERT_EQ(retries.size(), 4u);
    const double expected[] = {2.0, 4.5, 8.5, 16.5};
    // Time advances in whole frames, so a retry can be noticed slightly late; three frames of
    // slack cover that.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(retries[i], expected[i], 3 * kFrame) << i;
    Step(60);
    EXPECT_TRUE(Loads(AdKind::Interstitial).back()->IsLoaded()) << "the fifth load filled";

    sandbox().Script("AdMob", AdKind::Interstitial, AdOutcome::Fail("No fill"));
    auto& admob = dynamic_cast<CV_AdMob&>(*Coinvale::Instance()->Adapter(AdNetwork::AdMob));
    admob.RequestInterstitial();
    seen = Loads(AdKind::Interstitial).size();
    // Half a second for the load to fail, 2 seconds of wait and two frames of slack. Had the wait
    // stayed at 16 seconds or more, no new load would have started by now.
    StepSeconds(0.5 + 2.0 + 2 * kFrame);
    EXPECT_EQ(Loads(AdKind::Interstitial).size(), seen + 1) << "back to 2 s after the success";
}

TEST_F(CV_AdMobTest, AnAdPastItsExpiryIsNotReadyAndIsLoadedAgain) {
    // Written before StartAdMob so that the ads loaded at set-up already carry the 10 second life.
    ASSERT_TRUE(platform::FileSystem::WriteText(platform::DataFolder::Path() / "AdSandbox.json",
                                                R"({"Ads": [{"Network": "AdMob", "ExpirySeconds": 10}]})"));
    CV_AdMob& admob = StartAdMob();
    EXPECT_TRUE(admob.IsInterstitialLoaded());
    EXPECT_TRUE(admob.IsRewardedVideoLoaded());
    StepSeconds(10.0);
    EXPECT_FALSE(admob.IsInterstitialLoaded());
    EXPECT_FALSE(admob.IsRewardedVideoLoaded());
    // The Loaded checks above merely look, while the Available checks below also ask for a
    // replacement. Taking the count between them shows one new load for each kind.
    const std::size_t before = sandbox().loads().size();
    EXPECT_FALSE(admob.IsInterstitialAvailable());
    EXPECT_FALSE(admob.IsRewardedVideoAvailable());
    EXPECT_EQ(sandbox().loads().size(), before + 2);
    StepSeconds(1.0);
    EXPECT_TRUE(admob.IsInterstitialLoaded());
}

TEST_F(CV_AdMobTest, ClosingAnInterstitialPreparesTheNextAndEachVideoReportsItsOwnPlacement) {
    CV_AdMob& admob = StartAdMob();
    std::vector<PlacementNames> rewards;
    // Nothing but its address is used: it is the key under which the handler is added and later
    // removed.
    struct Owner {
    } owner;
    Coinvale::OnRewardedVideoCompleted().Add(&owner, [&](PlacementNames p) { rewards.push_back(p); });

    ASSERT_TRUE(admob.ShowInterstitial());
    Step(1);
    const std::size_t before = Loads(AdKind::Interstitial).size();
    sandbox().Close();
    Step(1);
    EXPECT_EQ(LinesWith("Coinvale: AdMob: Interstitial Ad was Closed.").size(), 1u);
    EXPECT_EQ(Loads(AdKind::Interstitial).size(), before + 1);

    for (const PlacementNames at : {PlacementNames::LevelFailed, PlacementNames::MainMenu}) {
        // Gives the next video time to load, since the one before it has been used up.
        StepSeconds(2.0);
        ASSERT_TRUE(admob.ShowRewardedVideo(at));
        Step(1);
        // Finishing the video and closing it are separate steps, as in the SDK. The second round
        // uses another placement, so a handler that kept the first one would report LevelFailed
        // twice.
        sandbox().FinishVideo();
        Step(1);
        sandbox().Close();
        Step(1);
    }
    EXPECT_EQ(rewards, (std::vector<PlacementNames>{PlacementNames::LevelFailed, PlacementNames::MainMenu}));
    // The handler refers to the local `rewards`, so it has to be removed before the test returns.
    Coinvale::OnRewardedVideoCompleted().Remove(&owner);
}

TEST_F(CV_AdMobTest, BannerSizeAndPositionFollowTheSettings) {
    // Starts from the basic settings so that the AdMob identifiers stay in place, and is written
    // before the adapter starts and creates its banner.
    CVSettings settings = BasicSettings();
    settings.BannerSize = BannerSizes::STANDARD;
    settings.BannerPosition = BannerPositions::BOTTOM;
    WriteSettings(settings);
    CV_AdMob& admob = StartAdMob();
    ASSERT_TRUE(admob.bannerAd);
    EXPECT_EQ(admob.bannerAd->size(), platform::sdk::admob::AdSize::Banner);
    EXPECT_EQ(admob.bannerAd->position(), platform::sdk::admob::AdPosition::Bottom);
    EXPECT_EQ(sandbox().VisibleBanners(), 0) << "a requested banner stays hidden";
}
