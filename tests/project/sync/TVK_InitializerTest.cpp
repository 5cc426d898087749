/*
 * Runs the start-up sync against an in-process authors' server and checks what ends up in the two
 * settings singletons, the log and the mediation object. The fixture fills the settings with
 * values that differ from the server's sample, so a test can tell an applied reply from an
 * untouched asset. Where a test needs other input, it changes the server's project record or the
 * settings before the sync starts. The project record is requested first, and a refused one stops
 * the requests after it. The parameterised suites cover refused, slow and unreadable replies.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "AuthorsServerFixture.h"
#include "ads/CVSettings.h"
#include "ads/CV_PrivacyConsent.h"
#include "ads/Coinvale.h"
#include "ads/RegisterAdsComponents.h"
#include "core/GameManager.h"
#include "core/RegisterKitComponents.h"
#include "platform/audio/AudioSystem.h"
#include "platform/net/ServerAddress.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/AdSandbox.h"
#include "platform/time/Time.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiSystem.h"
#include "project/SharedUtils.h"
#include "project/TVKSettings.h"
#include "project/sync/RegisterSyncComponents.h"
#include "project/sync/TVK_Initializer.h"

using namespace VantrelInteractive;
using Coinvale::CVSettings;
using Shared::PlacementNames;
using Shared::PlacementTypes;
using Shared::Platforms;
using Tavrik::CampaignType;
using Tavrik::TVKSettings;

namespace {

/// The game's kit and mediation beside the authors' server on its sample content (project 1001), with a
/// settings asset whose switches differ from the server's so an override shows.
class TVK_InitializerTest : public testing_support::AuthorsServerFixture {
protected:
    TVK_InitializerTest() {
        platform::RegisterUiComponents(registry);
        RegisterKitComponents(registry);
        RegisterAdsComponents(registry);
        VantrelInteractive::Tavrik::GameManager::SetMediationMaker(
            &VantrelInteractive::Coinvale::Coinvale::MakeKeptObject);
        RegisterSyncComponents(registry);
        engine().Start<platform::sdk::AdSandbox>();
        engine().Start<platform::UiSystem>();
        engine().Start<platform::AudioSystem>();
        // The server listens on a free port, so its address is known only at run time and has to
        // be set before a test makes the initializer.
        platform::ServerAddress::SetBase(Address());
        platform::ServerAddress::SetRegion(Address() + "/region");
        TVKSettings& settings = TVKSettings::Instance();
        settings.ProjectID = 1001;
        settings.UserSignature = kSignature;
        settings.Platform = Platforms::Google;
        settings.EnableLogs = true;
        settings.EnableAdvertisements = false;
        // One placement stands against the sample's seven: a size of 1 after a sync means the
        // asset's list was kept, 7 that the server's list replaced it. PauseScreen is in use here
        // and off on the server.
        settings.AdPlacement = {{true, PlacementNames::PauseScreen, PlacementTypes::Network}};
        CVSettings::Instance().BannerAdSequences = {
            {Coinvale::IterationTypes::RoundRobin, PlacementNames::PauseScreen}};
        // The pointer does not own the component. The latency suite still reads it after
        // LoadSceneText, so the object has to outlive a scene switch.
        coinvale = platform::GameObject::Create("Coinvale")->AddComponent<Coinvale::Coinvale>();
    }

    /// Runs the sync until every reply is in.
    void Sync() {
        // With no latency the first frame sends the project request, the second brings its reply
        // and the third the placements; by the fourth the network data is in too. A further
        // request in the chain would need more frames here.
        platform::GameObject::Create("Sync")->AddComponent<Tavrik::TVK_Initializer>();
        Step(4);
    }

    // The consent component on the mediation's object is taken as the sign that its start was
    // asked for. Completion is a separate matter, read from IsInitialized after more frames.
    bool MediationStarting() const {
        return coinvale->gameObject()->GetComponent<Coinvale::CV_PrivacyConsent>() != nullptr;
    }

    Coinvale::Coinvale* coinvale = nullptr;
};

}  // namespace

TEST_F(TVK_InitializerTest, TheServersRecordsAreLaidOverTheAssetsAndTheMediationStarts) {
    Sync();
    const TVKSettings& settings = TVKSettings::Instance();
    EXPECT_TRUE(settings.EnableAdvertisements);
    EXPECT_TRUE(settings.EnableCrossPromo);
    EXPECT_EQ(settings.CampaignType, CampaignType::UniversalCampaign);
    EXPECT_TRUE(Shared::SharedUtils::TestAds());
    ASSERT_EQ(settings.AdPlacement.size(), 7u);
    EXPECT_EQ(settings.AdPlacement[0].PlacementName, PlacementNames::MainMenu);
    EXPECT_EQ(settings.AdPlacement[0].PlacementType, PlacementTypes::Both);
    EXPECT_FALSE(settings.AdPlacement[4].Use);  // PauseScreen, off on the server
    ASSERT_EQ(CVSettings::GetBannerAdSequences().size(), 1u);
    EXPECT_EQ(CVSettings::GetBannerAdSequences()[0].NetworkList.size(), 5u);
    EXPECT_TRUE(MediationStarting());
    for (const char* line :
         {"Tavrik: Project record fetched from server for Project ID: 1001 - Platform: Google",
          "Tavrik: Project ad placements fetched from server for Project ID: 1001 - Platform: Google",
          "Tavrik: Project network data fetched from server for Project ID: 1001 - Platform: Google"})
        EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_FALSE(log.Contains(kSignature)) << "the developer's credential stays out of the log";
}

// A missing key does not keep the asset's value: without ShowAds the advertisements count as on,
// while the other switches count as off and both campaign settings fall back to LocalCampaign.
TEST_F(TVK_InitializerTest, AnEmptyProjectRecordTurnsNetworkAdsOnAndEverythingElseOff) {
    SetProjectKey("1001", "Project", nlohmann::json::object());
    // Set to true first, so that the false expected below can only come from the sync; the fixture
    // does the same for EnableLogs.
    TVKSettings::Instance().EnableCrossPromo = true;
    TVKSettings::Instance().EnableTestAds = true;
    Sync();
    const TVKSettings& settings = TVKSettings::Instance();
    EXPECT_TRUE(settings.EnableAdvertisements);
    EXPECT_FALSE(settings.EnableCrossPromo);
    EXPECT_FALSE(settings.EnableTestAds);
    EXPECT_FALSE(settings.EnableLogs);
    EXPECT_FALSE(Shared::SharedUtils::EnableLogs());
    EXPECT_EQ(settings.CampaignType, CampaignType::LocalCampaign);
    EXPECT_EQ(settings.ReceiveUniversalAds, CampaignType::LocalCampaign);
}

struct RefusedRecord {
    const char* name;
    nlohmann::json record;
    const char* line;
};

// WithParamInterface adds just the parameter, because the fixture already derives from
// testing::Test; TestWithParam would bring in a second copy of that base.
class TVK_InitializerRefusalTest : public TVK_InitializerTest,
                                   public ::testing::WithParamInterface<RefusedRecord> {};

// A record is refused as a whole: ShowAds is true in three of the cases, yet the switch stays
// false. The placement list keeps its size of 1 because the next request is not sent. The
// mediation's start does not depend on a good reply.
TEST_P(TVK_InitializerRefusalTest, AppliesNothingSendsNoMoreButStartsTheMediation) {
    SetProjectKey("1001", "Project", GetParam().record);
    Sync();
    EXPECT_TRUE(log.Contains(GetParam().line));
    EXPECT_FALSE(TVKSettings::Instance().EnableAdvertisements);
    EXPECT_EQ(TVKSettings::Instance().AdPlacement.size(), 1u) << "no placement request after a refusal";
    EXPECT_TRUE(MediationStarting());
}

// The cases are the word "failed" in mixed letter case inside the reply, a string where a boolean
// belongs, an enumeration value out of range and a negative limit. The lambda supplies the test
// names, which googletest requires to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    ProjectRecords, TVK_InitializerRefusalTest,
    ::testing::Values(
        RefusedRecord{"FailedInAnyCase",
                      {{"ShowAds", true}, {"Note", "Sync FaIlEd"}},
                      "Tavrik: Project record not synced to server for Project ID: 1001 - Platform: Google"},
        RefusedRecord{
            "AValueOfTheWrongKind", {{"ShowAds", "yes"}}, "Tavrik: Project record reply could not be read"},
        RefusedRecord{"ACampaignOutsideItsEnumeration",
                      {{"ShowAds", true}, {"CampaignType", 9}},
                      "Tavrik: Project record reply could not be read"},
        RefusedRecord{
            "ANegativePacingLimit",
            {{"ShowAds", true}, {"FullScreenPacing", {{"MinimumInterval", -5}}}},
            "Tavrik: Project record reply could not be read (negative MinimumInterval in the pacing "
            "of all full-screen ads)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A publisher tunes one rule without restating the others: what the server leaves out stays as the asset
// has it, for all full-screen ads and for each placement.
TEST_F(TVK_InitializerTest, TheServersPacingChangesOnlyTheRulesItNames) {
    using Coinvale::AdPacing;
    CVSettings::Instance().FullScreenPacing = AdPacing{60, 0, 0, 90};
    CVSettings::Instance().PlacementPacings = {{PlacementNames::LevelComplete, AdPacing{30, 2, 0, 0}}};
    // Only HourlyCap is named, so the asset's {60, 0, 0, 90} becomes {60, 0, 8, 90}.
    SetProjectKey("1001", "Project", {{"ShowAds", true}, {"FullScreenPacing", {{"HourlyCap", 8}}}});
    // MainMenu has no Pacing and gets no entry, so its lookup returns null. LevelComplete names
    // SessionCap over an asset entry, so {30, 2, 0, 0} becomes {30, 1, 0, 0}. LevelFailed has no
    // asset entry and starts from zeros, which gives {120, 0, 0, 0}.
    SetProjectKey("1001", "Placements",
                  {{{"Placement", "MainMenu"}, {"PlacementType", "Network"}, {"Use", 1}},
                   {{"Placement", "LevelComplete"},
                    {"PlacementType", "Network"},
                    {"Use", 1},
                    {"Pacing", {{"SessionCap", 1}}}},
                   {{"Placement", "LevelFailed"},
                    {"PlacementType", "Network"},
                    {"Use", 1},
                    {"Pacing", {{"MinimumInterval", 120}}}}});
    Sync();
    const auto rules = [](const AdPacing& p) {
        return std::vector<float>{p.MinimumInterval, static_cast<float>(p.SessionCap),
                                  static_cast<float>(p.HourlyCap), p.FirstSessionGrace};
    };
    EXPECT_EQ(rules(CVSettings::GetFullScreenPacing()), (std::vector<float>{60, 0, 8, 90}));
    const auto* won = CVSettings::GetPlacementPacing(PlacementNames::LevelComplete);
    const auto* lost = CVSettings::GetPlacementPacing(PlacementNames::LevelFailed);
    ASSERT_TRUE(won && lost);
    EXPECT_EQ(rules(*won), (std::vector<float>{30, 1, 0, 0}));
    EXPECT_EQ(rules(*lost), (std::vector<float>{120, 0, 0, 0}));
    EXPECT_EQ(CVSettings::GetPlacementPacing(PlacementNames::MainMenu), nullptr);
}

// One negative limit drops the whole reply: the row is otherwise valid, but the placement list
// stays as the asset has it and no pacing is stored.
TEST_F(TVK_InitializerTest, APlacementReplyWithANegativePacingLimitIsNotApplied) {
    SetProjectKey("1001", "Placements",
                  {{{"Placement", "LevelComplete"},
                    {"PlacementType", "Network"},
                    {"Use", 1},
                    {"Pacing", {{"SessionCap", -1}}}}});
    Sync();
    EXPECT_TRUE(
        log.Contains("Tavrik: Project ad placements reply could not be read (negative SessionCap in "
                     "the pacing of LevelComplete)"));
    EXPECT_EQ(TVKSettings::Instance().AdPlacement.size(), 1u);
    EXPECT_TRUE(CVSettings::Instance().PlacementPacings.empty());
}

TEST_F(TVK_InitializerTest, LevelFailedInAPlacementReplyIsNoError) {
    Sync();
    EXPECT_TRUE(TVKSettings::GetPlacementByName(PlacementNames::LevelFailed).has_value());
}

// An empty array is a valid answer, not a missing one. It replaces the list, so the asset's
// PauseScreen entry goes as well.
TEST_F(TVK_InitializerTest, AnEmptyPlacementArrayRemovesEveryPlacement) {
    SetProjectKey("1001", "Placements", nlohmann::json::array());
    Sync();
    EXPECT_TRUE(TVKSettings::Instance().AdPlacement.empty());
    EXPECT_FALSE(TVKSettings::GetPlacementByName(PlacementNames::MainMenu).has_value());
}

TEST_F(TVK_InitializerTest, PlacementsNamingAnUnknownMemberAreNotApplied) {
    // The outer braces make an array holding one object: nlohmann::json turns a list of pairs with
    // string keys into an object and other lists into an array.
    SetProjectKey("1001", "Placements",
                  {{{"Placement", "Credits"}, {"PlacementType", "Network"}, {"Use", 1}}});
    Sync();
    EXPECT_TRUE(log.Contains(
        "Tavrik: Project ad placements reply could not be read (unknown placement \"Credits\")"));
    EXPECT_EQ(TVKSettings::Instance().AdPlacement.size(), 1u);
}

TEST_F(TVK_InitializerTest, NetworkRunsBecomeSequencesAndEveryKindIsReplaced) {
    const auto row = [](const char* placement, int adtype, const char* network, int list) {
        return nlohmann::json{{"Placement", placement}, {"IterationType", "RoundRobin"},
                              {"Adtype", adtype},       {"SortIndex", 0},
                              {"Network", network},     {"NetworkListId", list}};
    };
    // The Adtype 5 rows become banner sequences, one for each NetworkListId. List 7 gives MainMenu
    // two networks, and the Adtype 1 row between them neither splits the run nor joins it. The
    // NONE row of list 8 yields no sequence, and list 9 yields the second one, for PauseScreen.
    SetProjectKey("1001", "Networks",
                  {row("MainMenu", 5, "ADMOBBANNER", 7), row("MainMenu", 1, "ADMOBBANNER", 7),
                   row("MainMenu", 5, "UNITYADSBANNER", 7), row("LevelComplete", 4, "NONE", 8),
                   row("PauseScreen", 5, "INMOBIBANNER", 9)});
    // None of the rows fills the interstitial kind, so the empty list expected below shows that a
    // kind without rows is cleared rather than left as the asset has it.
    CVSettings::Instance().InterstitialAdSequences = {
        {Coinvale::IterationTypes::Sequential, PlacementNames::MainMenu}};
    Sync();
    const auto& banners = CVSettings::GetBannerAdSequences();
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[0].PlacementName, PlacementNames::MainMenu);
    EXPECT_EQ(banners[0].IterationType, Coinvale::IterationTypes::RoundRobin);
    EXPECT_EQ(banners[0].NetworkList, (std::vector{Coinvale::BannerAdvertType::ADMOBBANNER,
                                                   Coinvale::BannerAdvertType::UNITYADSBANNER}));
    EXPECT_EQ(banners[1].PlacementName, PlacementNames::PauseScreen);
    EXPECT_EQ(banners[1].NetworkList, (std::vector{Coinvale::BannerAdvertType::INMOBIBANNER}));
    EXPECT_TRUE(CVSettings::GetInterstitialAdSequences().empty());
    EXPECT_TRUE(CVSettings::GetRewardedAdSequences().empty());
    EXPECT_TRUE(CVSettings::GetNativeAdAdSequences().empty());
}

TEST_F(TVK_InitializerTest, AnUdpBuildAsksForNoNetworkData) {
    // The server answers "Invalid Platform" for a platform its record does not list, so UDP has to
    // be added before this build can sync.
    SetProjectKey("1001", "Platforms", {"Google", "UDP"});
    TVKSettings::Instance().Platform = Platforms::UDP;
    Sync();
    EXPECT_TRUE(log.Contains(
        "Tavrik: Project ad placements fetched from server for Project ID: 1001 - Platform: UDP"));
    EXPECT_FALSE(log.Contains("network data"));
    // Without a network reply nothing is replaced, so the asset's own banner sequence is still
    // there.
    EXPECT_EQ(CVSettings::GetBannerAdSequences()[0].PlacementName, PlacementNames::PauseScreen);
}

TEST_F(TVK_InitializerTest, WithTheServerDownTheAssetsStayAndTheMediationStillStarts) {
    platform::ServerAddress::SetBase("http://127.0.0.1:1");
    platform::ServerAddress::SetRegion("http://127.0.0.1:1/region");
    Sync();
    EXPECT_TRUE(log.Contains("Tavrik: Failed to connect to 127.0.0.1 port 1"));
    EXPECT_FALSE(TVKSettings::Instance().EnableAdvertisements);
    EXPECT_EQ(TVKSettings::Instance().AdPlacement.size(), 1u);
    // The frames in Sync cover just the failed project request and the start of the mediation;
    // four more let it finish, although its region address is unreachable too.
    Step(4);
    EXPECT_TRUE(coinvale->IsInitialized);
}

// The second Sync puts another initializer on a new object. The count is taken from the server's
// log, so it covers requests that really arrived.
TEST_F(TVK_InitializerTest, AScreenEnteredAgainDoesNotSyncAgain) {
    Sync();
    Sync();
    const auto projectRequests = std::ranges::count_if(ServerLog(), [](const std::string& line) {
        return line.find("/tvk/fetchproject.php") != std::string::npos;
    });
    EXPECT_EQ(projectRequests, 1);
}

// Unlike a refused or failed sync, a ProjectID of -1 stops the initializer before both the first
// request and the start of the mediation.
TEST_F(TVK_InitializerTest, AProjectWithoutAnIdSendsNothingAndLeavesTheMediationAlone) {
    TVKSettings::Instance().ProjectID = -1;
    Sync();
    EXPECT_TRUE(log.Contains("Tavrik: Project Id hasn't been assigned. Please sync this project !"));
    EXPECT_TRUE(ServerLog().empty());
    EXPECT_FALSE(MediationStarting());
}

struct SlowReply {
    const char* name;
    int latencyMs;
    double mediationAt;  ///< seconds from the project request's leaving
    std::optional<double> placementsAt;
};

// googletest prints a parameter through this operator; without it a failure would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const SlowReply& c) {
    return out << c.name;
}

class TVK_InitializerLatencyTest : public TVK_InitializerTest,
                                   public ::testing::WithParamInterface<SlowReply> {};

// The splash screen leaves after 3 s; a phone's network may answer long after.
TEST_P(TVK_InitializerLatencyTest, TheSyncOutlivesTheScreenItStartedIn) {
    const SlowReply& c = GetParam();
    engine().SetNetLatency(std::chrono::milliseconds(c.latencyMs));
    platform::GameObject::Create("Sync")->AddComponent<Tavrik::TVK_Initializer>();
    Step(1);  // the project request leaves
    const std::uint64_t sent = platform::Time::frameCount();
    std::optional<std::uint64_t> mediation;
    std::optional<std::uint64_t> placements;
    // This is 65 s at 60 frames a second, which leaves room after the latest expected event, at 50
    // s.
    for (int frame = 1; frame <= 65 * 60; ++frame) {
        // At 3 s the scene holding the Sync object is replaced. With 5 s of latency the project
        // request is still under way then, and its reply must still be handled.
        if (frame == 3 * 60) {
            ASSERT_NO_FATAL_FAILURE(LoadSceneText(R"({"objects": []})", "MainMenu"));
        }
        Step(1);
        if (!mediation && MediationStarting()) mediation = platform::Time::frameCount() - sent;
        if (!placements && TVKSettings::Instance().AdPlacement.size() == 7u)
            placements = platform::Time::frameCount() - sent;
    }

    // Rounding is needed because a fraction such as 1.0 / 60 times 60 need not come out as a whole
    // number, and a plain cast would cut 0.99 to 0. For 10 s the result is 600.
    const auto frames = [](double seconds) { return static_cast<std::uint64_t>(std::lround(seconds * 60)); };
    EXPECT_EQ(mediation, frames(c.mediationAt));
    EXPECT_EQ(placements, c.placementsAt ? std::optional(frames(*c.placementsAt)) : std::nullopt);
    EXPECT_FALSE(log.Contains("aborted"));
    if (!c.placementsAt) {
        EXPECT_TRUE(log.Contains("Tavrik: Operation timed out after 30000 milliseconds"));
        EXPECT_FALSE(TVKSettings::Instance().EnableAdvertisements) << "the assets' settings stay";
    }
}

// The placements are asked for once the project reply is in, so latencies add up: at 5 s the
// mediation starts at 5 and the placements arrive at 10. With no latency each reply takes one
// frame. A latency of 40 s exceeds the 30 s time-out, so the mediation starts at 30 and no
// placements follow.
INSTANTIATE_TEST_SUITE_P(Latencies, TVK_InitializerLatencyTest,
                         ::testing::Values(SlowReply{"None", 0, 1.0 / 60, 2.0 / 60},
                                           SlowReply{"AfterTheSplash", 5000, 5.0, 10.0},
                                           SlowReply{"Slow", 25'000, 25.0, 50.0},
                                           SlowReply{"PastTheTimeOut", 40'000, 30.0, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// The key names the part of the project's record that value replaces; path and problem are the
// varying parts of the expected warning.
struct UnreadableReply {
    const char* name;
    const char* key;
    nlohmann::json value;
    const char* path;
    const char* problem;
};

std::ostream& operator<<(std::ostream& out, const UnreadableReply& c) {
    return out << c.name;
}

class TVK_InitializerUnreadableTest : public TVK_InitializerTest,
                                      public ::testing::WithParamInterface<UnreadableReply> {};

// The kit's own lines are silent while its logging is off; a developer still sees what the server sent.
TEST_P(TVK_InitializerUnreadableTest, IsAWarningNamingTheRequestAndWhatIsWrong) {
    const UnreadableReply& c = GetParam();
    // An applied record sets the kit's log switch, so EnableLog has to be false here as well as in
    // the settings below.
    nlohmann::json record = {{"ShowAds", true}, {"EnableLog", false}};
    if (std::string_view(c.key) == "Project") record = c.value;
    SetProjectKey("1001", "Project", record);
    // The placement and network cases need a readable project record first, or the sync would stop
    // before their requests. In the Project case the value has already replaced the record itself.
    if (std::string_view(c.key) != "Project") SetProjectKey("1001", c.key, c.value);
    TVKSettings::Instance().EnableLogs = false;
    Sync();
    EXPECT_TRUE(log.Contains("Web request POST " + Address() + c.path +
                                 ": the reply is not what was expected (" + c.problem +
                                 "); nothing of it applied",
                             platform::LogLevel::Warning));
    EXPECT_FALSE(log.Contains("Tavrik: ")) << "the kit's lines keep to their switch";
    EXPECT_TRUE(MediationStarting());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, TVK_InitializerUnreadableTest,
    ::testing::Values(UnreadableReply{"ProjectRecord",
                                      "Project",
                                      {{"ShowAds", "yes"}},
                                      "/tvk/fetchproject.php",
                                      "field 'ShowAds': expected true or false"},
                      UnreadableReply{"Placements",
                                      "Placements",
                                      {{{"Placement", "Credits"}, {"PlacementType", "Network"}, {"Use", 1}}},
                                      "/tvk/fetchadplacements.php",
                                      "unknown placement \"Credits\""},
                      UnreadableReply{"NetworkData",
                                      "Networks",
                                      {{{"Placement", "MainMenu"},
                                        {"IterationType", "Sequential"},
                                        {"Adtype", 5},
                                        {"SortIndex", 0},
                                        {"Network", "PIGEONPOST"},
                                        {"NetworkListId", 1}}},
                                      "/vantrelads/scripts/fetchnetworkdata.php",
                                      "unknown network \"PIGEONPOST\""}),
    [](const auto& info) { return std::string(info.param.name); });
