/*
 * Checks the ad settings from three sides: the validators and the messages they write, the static
 * lookups and overrides that work on the shared instance, and the asset shipped with the game.
 * Validator tests build their own local objects, while lookup tests first write an asset or edit
 * the instance, because the static functions read only that one. Messages start as "untouched"
 * where a test must prove that a validator wrote nothing.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <type_traits>

#include "AdsFixture.h"
#include "ads/networks/NetworkTable.h"
#include "platform/object/Json.h"
#include "platform/storage/Application.h"
#include "platform/storage/FileSystem.h"
#include "project/SharedUtils.h"

using namespace VantrelInteractive::Coinvale;
using VantrelInteractive::Shared::PlacementNames;
using VantrelInteractive::Shared::Platforms;
using VantrelInteractive::Shared::SharedUtils;

namespace {

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class CVSettingsTest : public ads_testing::AdsFixture {};

using VantrelInteractive::Shared::Brands;

// The brand rule reads the build's application identifier, so the cases follow what it names.
bool NamedByBuild(Brands brand) {
    // Lower-cases only the enumerator's name, so Tundravox is searched for as "tundravox"; the
    // identifier is compared as it stands. The cast to unsigned char is needed because tolower is
    // undefined for negative values.
    std::string name = platform::EnumName(brand);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return platform::Application::Identifier().find(name) != std::string_view::npos;
}

// Every network choice of the kind that some adapter serves appears in one of the kind's sequences.
template <class Sequence>
void ExpectEveryServedChoiceIn(const std::vector<Sequence>& list) {
    using Advert = std::decay_t<decltype(list.front().NetworkList.front())>;
    // The decltype above is never evaluated, so an empty list does no harm there; every served
    // choice is then reported as unused.
    std::set<Advert> used;
    for (const auto& sequence : list) used.insert(sequence.NetworkList.begin(), sequence.NetworkList.end());
    // The value-initialised Advert only selects the overload for the enumeration; its value does
    // not matter.
    for (const auto& entry : EnumNames(Advert{})) {
        // Choices whose ready test is Never have no adapter that could serve them, so their
        // absence from the sequences is fine.
        if (NetworkTable::For(entry.value).ready == NetworkRule::ReadyTest::Never) continue;
        EXPECT_TRUE(used.count(entry.value)) << entry.name << " serves in no sequence";
    }
}

// Takes the networks by value and moves them on, so the tests can pass braced lists. The walk is
// Sequential throughout, as these tests do not depend on it.
InterstitialAdSequence Interstitial(PlacementNames at, std::vector<InterstitialAdvertType> networks) {
    return {IterationTypes::Sequential, at, std::move(networks)};
}

}  // namespace

TEST_F(CVSettingsTest, SignaturesAreJudgedByPresenceAndLength) {
    struct Case {
        std::optional<std::string> signature;
        bool valid;
        const char* message;
    };
    // The lengths sit on both sides of each limit: 34 fails, 35 and 55 pass, 56 fails. An absent
    // signature has a message of its own, while an empty one counts as a wrong length.
    const Case cases[] = {
        {std::nullopt, false, "Please provide your user signature !"},
        {"", false, "Please provide a valid user signature !"},
        {std::string(34, 'a'), false, "Please provide a valid user signature !"},
        {std::string(35, 'a'), true, "untouched"},
        {std::string(55, 'a'), true, "untouched"},
        {std::string(56, 'a'), false, "Please provide a valid user signature !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signature ? std::to_string(c.signature->size()) : "absent");
        CVSettings settings;
        settings.UserSignature = c.signature;
        std::string message = "untouched";
        // The argument is 40 characters long and would pass by itself, so the failing cases show
        // that the stored signature is the one judged.
        EXPECT_EQ(settings.ValidateSignature(std::string(40, 'b'), message), c.valid)
            << "its own, not the argument";
        EXPECT_EQ(message, c.message);
        // A valid signature is not enough for the identifiers: the brand must also match the
        // build.
        EXPECT_EQ(settings.CanGetIDs(), c.valid && NamedByBuild(settings.Brand));
    }
}

TEST_F(CVSettingsTest, TheBrandMustBeNamedInTheApplicationIdentifier) {
    for (const Brands brand :
         {Brands::Tundravox, Brands::Pebblequay, Brands::Sorrelgrid, Brands::Ivorystep}) {
        SCOPED_TRACE(platform::EnumName(brand));
        CVSettings settings;
        settings.Brand = brand;
        std::string message = "untouched";
        const bool named = NamedByBuild(brand);
        // The argument stays Tundravox while the stored brand changes, so a validator that used
        // the argument would give one answer for all four.
        EXPECT_EQ(settings.ValidateBrand(Brands::Tundravox, message), named) << "its own, not the argument";
        EXPECT_EQ(message, named ? "untouched" : "Please choose corret Brand for this project !");
    }
    CVSettings settings;
    // A value outside the named enumerators matches no brand, which takes the path that fails but
    // leaves the message alone.
    settings.Brand = static_cast<Brands>(9);
    std::string message = "untouched";
    EXPECT_FALSE(settings.ValidateBrand(settings.Brand, message));
    EXPECT_EQ(message, "untouched") << "an unknown brand fails without a message";
}

TEST_F(CVSettingsTest, ValidationsNameTheFirstDuplicatedPlacementThenTheFirstWithoutNetworks) {
    using A = InterstitialAdvertType;
    CVSettings settings;
    // Both placements are duplicated and one entry has no networks. The LevelComplete pair is
    // complete at index 2, before MainMenu's at 3, yet MainMenu must be named because it appears
    // first, at 0.
    settings.InterstitialAdSequences = {
        Interstitial(PlacementNames::MainMenu, {A::ADMOBSTATICNTERSTITIAL}),
        Interstitial(PlacementNames::LevelComplete, {}),
        Interstitial(PlacementNames::LevelComplete, {A::VUNGLEVIDEOINTERSTITIAL}),
        Interstitial(PlacementNames::MainMenu, {A::FACEBOOKINTERSTITIAL})};
    std::string message;
    // An empty list is passed in, so the failure can only come from the object's own sequences.
    EXPECT_FALSE(settings.ValidateInterstitialSequence({}, message));
    EXPECT_EQ(message, "Placement \"MainMenu\" is defined multiple times !") << "groups by first appearance";

    // Removing the last two entries leaves MainMenu and the empty LevelComplete: no duplicates
    // remain, so the check for missing networks gets its turn.
    settings.InterstitialAdSequences.pop_back();
    settings.InterstitialAdSequences.pop_back();
    EXPECT_FALSE(settings.ValidateInterstitialSequence({}, message));
    EXPECT_EQ(message, "No networks defined for Placement \"LevelComplete\" !");

    // Only MainMenu with one network is left, which is valid, so the reset message must stay as it
    // is.
    settings.InterstitialAdSequences.pop_back();
    message = "untouched";
    EXPECT_TRUE(settings.ValidateInterstitialSequence({}, message));
    EXPECT_EQ(message, "untouched");
}

TEST_F(CVSettingsTest, PacingValidationNamesTheFirstNegativeLimitOrTwicePacedPlacement) {
    const PlacementPacing win(PlacementNames::LevelComplete, {30, 2, 0, 0});
    struct Case {
        const char* name;
        AdPacing all;
        std::vector<PlacementPacing> own;
        const char* message;  ///< none: valid
    };
    // A null message marks a valid case. The numbers are interval, session cap, hourly cap and
    // grace, so -1 in first place is a bad interval and -2 in third a bad hourly cap. The last
    // case repeats a sound record to show that repetition alone is an error.
    const Case cases[] = {
        {"defaults", CVSettings().FullScreenPacing, {}, nullptr},
        {"rules of both", {60, 10, 20, 120}, {win}, nullptr},
        {"negative interval of all",
         {-1, 0, 0, 0},
         {},
         "Pacing of all full-screen ads has a negative MinimumInterval !"},
        {"negative hourly cap of one",
         {},
         {PlacementPacing(PlacementNames::LevelFailed, {0, 0, -2, 0})},
         "Pacing of placement \"LevelFailed\" has a negative HourlyCap !"},
        {"paced twice", {}, {win, win}, "Pacing of placement \"LevelComplete\" is defined multiple times !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVSettings settings;
        settings.FullScreenPacing = c.all;
        settings.PlacementPacings = c.own;
        std::string message = "untouched";
        EXPECT_EQ(settings.ValidatePacing(message), c.message == nullptr);
        EXPECT_EQ(message, c.message == nullptr ? "untouched" : c.message);
    }
}

TEST_F(CVSettingsTest, TheServersPacingChangesOnlyTheRulesItNames) {
    CVSettings settings = BasicSettings();
    settings.FullScreenPacing = {60, 0, 0, 90};
    WriteSettings(settings);
    // Fields left unset in an override mean "keep what is there", so only the session cap may
    // change: 60, 0, 0, 90 becomes 60, 3, 0, 90.
    PacingOverride capped;
    capped.SessionCap = 3;
    CVSettings::OverrideFullScreenPacing(capped);
    const AdPacing& all = CVSettings::GetFullScreenPacing();
    EXPECT_EQ(all.MinimumInterval, 60.0f);
    EXPECT_EQ(all.SessionCap, 3);
    EXPECT_EQ(all.FirstSessionGrace, 90.0f);

    PacingOverride slower;
    slower.MinimumInterval = 120.0f;
    CVSettings::OverridePlacementPacing(PlacementNames::LevelFailed, slower);
    // The second override must merge into the record the first one created. The 120 s interval
    // stays and the cap of 3 joins it; the hourly cap, named by neither, keeps its default of 0.
    CVSettings::OverridePlacementPacing(PlacementNames::LevelFailed, capped);
    const PlacementPacing* failed = CVSettings::GetPlacementPacing(PlacementNames::LevelFailed);
    ASSERT_NE(failed, nullptr) << "a placement the asset did not pace gets a record";
    EXPECT_EQ(failed->MinimumInterval, 120.0f);
    EXPECT_EQ(failed->SessionCap, 3);
    EXPECT_EQ(failed->HourlyCap, 0);
    // One record after two overrides: a second one for the same placement would count as paced
    // twice.
    EXPECT_EQ(CVSettings::Instance().PlacementPacings.size(), 1u);
}

TEST_F(CVSettingsTest, LookupsReturnTheFirstDefinitionAndOverridesReplaceTheList) {
    using A = InterstitialAdvertType;
    CVSettings settings = BasicSettings();
    // Two definitions of one placement with different networks, so the list that comes back tells
    // which one was found.
    settings.InterstitialAdSequences = {Interstitial(PlacementNames::MainMenu, {A::ADMOBSTATICNTERSTITIAL}),
                                        Interstitial(PlacementNames::MainMenu, {A::VUNGLEVIDEOINTERSTITIAL})};
    WriteSettings(settings);
    const auto* found = CVSettings::GetInterstitialAdSequenceByPlacement(PlacementNames::MainMenu);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->NetworkList, std::vector<A>{A::ADMOBSTATICNTERSTITIAL});
    EXPECT_EQ(CVSettings::GetInterstitialAdSequenceByPlacement(PlacementNames::PauseScreen), nullptr);

    // The new list takes the place of the old one and is not merged into it, so MainMenu can no
    // longer be found. Look placements up again after an override, as found may point into the
    // replaced list.
    CVSettings::OverrideInterstitialAdSequences({Interstitial(PlacementNames::PauseScreen, {A::NONE})});
    EXPECT_EQ(CVSettings::GetInterstitialAdSequenceByPlacement(PlacementNames::MainMenu), nullptr);
    EXPECT_NE(CVSettings::GetInterstitialAdSequenceByPlacement(PlacementNames::PauseScreen), nullptr);
}

TEST_F(CVSettingsTest, IdentifiersFollowTheSharedStorePlatformAfterSetup) {
    CVSettings& settings = CVSettings::Instance();
    // Each store gets a different value, so an answer from the wrong record cannot pass unnoticed.
    settings.Google_IDs->admobAppId = "g";
    settings.Amazon_IDs->admobAppId = "am";
    settings.Apple_IDs->admobAppId = "ap";
    settings.Apple_IDs->vungleRewardedVideoPlacementID = "ap-vungle-rewarded";
    // Must follow the edits above: it builds the per-network identifiers that the Fetch functions
    // return from the flat records.
    settings.SetupAdNetworkIDs();
    const std::pair<Platforms, std::optional<std::string>> cases[] = {{Platforms::Google, "g"},
                                                                      {Platforms::Apple, "ap"},
                                                                      {Platforms::Amazon, "am"},
                                                                      {Platforms::UDP, std::nullopt}};
    for (const auto& [platform, appId] : cases) {
        SCOPED_TRACE(platform::EnumName(platform));
        // Platform returns a reference to shared state, and the lookup follows it on each call
        // without another setup. UDP has no record, so its result is empty.
        SharedUtils::Platform() = platform;
        const auto ids = CVSettings::FetchAdMobAdsIDs();
        EXPECT_EQ(ids ? std::optional(ids->AppID) : std::nullopt, appId);
    }
    // The loop ends on UDP, which has no identifiers, so the platform is set back before the
    // result is dereferenced.
    SharedUtils::Platform() = Platforms::Apple;
    EXPECT_EQ(CVSettings::FetchVungleIDs()->RewardedVideoPlacementID, "ap-vungle-rewarded");

    // Clears the flat records as well as the identifiers built from them.
    settings.ResetAdNetworkIDs();
    EXPECT_FALSE(CVSettings::FetchAdMobAdsIDs());
    EXPECT_FALSE(settings.Google_IDs);
}

TEST_F(CVSettingsTest, SyncStatusIsTheIndexOfTheProjectStepForTheSettingsPlatform) {
    EXPECT_EQ(CVSettings::GetProjectSyncedStatus(), -1) << "no metadata";
    const std::filesystem::path meta = SharedUtils::GetSavePath();
    std::filesystem::create_directories(meta.parent_path());
    // The step at index 0 has the right platform but the wrong type, and the one at 1 the wrong
    // platform, so the answer is 2. That step is not synced: the result tells where it stands in
    // the list, not whether it is done.
    ASSERT_TRUE(platform::FileSystem::WriteText(meta, R"({"ProjectId": 4, "CheckList": [
        {"Platform": "Google", "SyncType": "Icon", "IsSynced": true},
        {"Platform": "Apple", "SyncType": "Project", "IsSynced": true},
        {"Platform": "Google", "SyncType": "Project", "IsSynced": false}]})"));
    EXPECT_EQ(CVSettings::GetProjectSyncedStatus(), 2);
    // Matches the ProjectId in the metadata, so a differing project is not what makes the next
    // check fail.
    SharedUtils::ProjectID() = 4;
    EXPECT_FALSE(CVSettings::Instance().CanSyncNetworkData()) << "stops at the signature";
}

TEST_F(CVSettingsTest, ABrokenAssetGivesTheInitialValuesWithAWarning) {
    // Well-formed JSON of the wrong shape, an array instead of an object, so this tests the shape
    // check and not the parser.
    WriteResource("VantrelInteractive/Coinvale/CVSettings", "[1, 2]");
    EXPECT_TRUE(CVSettings::GetBannerAdSequences().empty());
    EXPECT_TRUE(CVSettings::Instance().Google_IDs) << "a new object has its three flat records";
    // The flat records exist from the start, but no network identifiers have been built from them
    // yet.
    EXPECT_FALSE(CVSettings::FetchAdMobAdsIDs());
    EXPECT_TRUE(log.Contains("is not a settings asset", platform::LogLevel::Warning));
}

TEST_F(CVSettingsTest, TheShippedAssetDefinesEveryPlacementOfEveryKindSoundly) {
    // Parsed straight from the game's folder into a local object, so neither the fixture's
    // settings nor earlier overrides can colour the result.
    const auto text = platform::FileSystem::ReadText(
        GameAssets() / "Resources/VantrelInteractive/Coinvale/CVSettings.asset");
    ASSERT_TRUE(text);
    CVSettings shipped;
    std::vector<std::string> problems;
    ASSERT_TRUE(platform::FromJson(*text, shipped, &problems));
    // The streamed part runs only when the expectation fails, and then the list has at least one
    // entry, so front is valid.
    EXPECT_TRUE(problems.empty()) << problems.front();
    std::string message;
    EXPECT_TRUE(shipped.ValidateBannerSequence({}, message)) << message;
    EXPECT_TRUE(shipped.ValidateInterstitialSequence({}, message)) << message;
    EXPECT_TRUE(shipped.ValidateRewardedVideoSequence({}, message)) << message;
    EXPECT_TRUE(shipped.ValidatePacing(message)) << message;
    // Shared by the three checks below, so the two walks may come from different kinds of ad.
    std::set<IterationTypes> walks;
    const auto check = [&](const auto& list) {
        // The validators above have already ruled out duplicates, so seven entries mean seven
        // different placements.
        EXPECT_EQ(list.size(), 7u) << "every placement the game shows";
        for (const auto& sequence : list) {
            EXPECT_GE(sequence.NetworkList.size(), 2u) << platform::EnumName(sequence.PlacementName);
            walks.insert(sequence.IterationType);
        }
    };
    check(shipped.BannerAdSequences);
    check(shipped.InterstitialAdSequences);
    check(shipped.RewardedAdSequences);
    EXPECT_EQ(walks.size(), 2u) << "both walks are used";
    ExpectEveryServedChoiceIn(shipped.BannerAdSequences);
    ExpectEveryServedChoiceIn(shipped.InterstitialAdSequences);
    ExpectEveryServedChoiceIn(shipped.RewardedAdSequences);
    // Stops the test if the record is absent, since the next line dereferences it.
    ASSERT_TRUE(shipped.AdMob_Google);
    EXPECT_EQ(shipped.AdMob_Google->InterstitalAdUnit, "ca-app-pub-3940256099942544/1033173712")
        << "a test unit";
}
