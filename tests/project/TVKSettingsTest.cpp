/*
 * Covers the settings object from loading to use: the values it starts with, how a broken or
 * partly wrong asset is handled, the asset shipped with the game, overrides from a server, and the
 * checks made while authoring. Instance loads the asset once, on first use, so a test must write
 * its resource before touching any getter. The static getters read that same object, whereas
 * SharedUtils holds a separate copy that changes when OverrideSharedData is called. The
 * SettingsValidation tests need no fixture, since they work on local objects and static functions.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ads/Coinvale.h"
#include "ads/RegisterAdsComponents.h"
#include "core/GameManager.h"
#include "core/RegisterKitComponents.h"
#include "platform/storage/FileSystem.h"
#include "project/SharedUtils.h"
#include "project/TVKSettings.h"
#include "support/EngineFixture.h"

using namespace VantrelInteractive::Tavrik;
using platform::LogLevel;
using VantrelInteractive::Shared::Brands;
using VantrelInteractive::Shared::PlacementNames;
using VantrelInteractive::Shared::PlacementTypes;
using VantrelInteractive::Shared::Platforms;
using VantrelInteractive::Shared::SharedUtils;

namespace {

// A resource name without its extension. The loader's warning shows the file behind it as
// TVKSettings.json.
constexpr const char* kAsset = "VantrelInteractive/Tavrik/TVKSettings";

// Fixture for the tests that load an asset or use the kept object. It registers the components and
// sets the mediation maker before the test body runs.
class Settings : public testing_support::EngineFixture {
protected:
    Settings() {
        VantrelInteractive::RegisterKitComponents(registry);
        VantrelInteractive::RegisterAdsComponents(registry);
        VantrelInteractive::Tavrik::GameManager::SetMediationMaker(
            &VantrelInteractive::Coinvale::Coinvale::MakeKeptObject);
    }
};

// The state expected when no usable asset exists, shared by the tests for a missing and for a
// broken file. Fields are read from the object passed in and the rest through static getters, so
// the argument has to be the kept instance for both halves to describe one object. Links start as
// the text "Not Fetched", not as empty, and an empty placement table finds no row.
void ExpectInitialValues(const TVKSettings& s) {
    EXPECT_EQ(s.ProjectID, 0);
    EXPECT_FALSE(s.UserSignature);
    EXPECT_EQ(s.Platform, Platforms::Google);
    EXPECT_FALSE(s.EnableAdvertisements);
    EXPECT_FALSE(s.EnableCrossPromo);
    EXPECT_FALSE(s.EnableLogs);
    EXPECT_EQ(s.CampaignType, CampaignType::UniversalCampaign);
    EXPECT_TRUE(s.AdPlacement.empty());
    EXPECT_FLOAT_EQ(TVKSettings::GetPauseTimeScale(), 0.01f);
    EXPECT_FLOAT_EQ(TVKSettings::GetDefaultTimeScale(), 1.0f);
    EXPECT_EQ(TVKSettings::GetPlayableLevels(), 10);
    EXPECT_TRUE(TVKSettings::GetLockLevels());
    EXPECT_TRUE(TVKSettings::GetLockPlayers());
    EXPECT_EQ(TVKSettings::GetTotalPlayers(), 3);
    EXPECT_TRUE(TVKSettings::EnableFadeTransition());
    EXPECT_EQ(TVKSettings::GetRateUsURL(), "Not Fetched");
    EXPECT_EQ(TVKSettings::GetMoreGamesURL(), "Not Fetched");
    EXPECT_EQ(TVKSettings::GetFacebookURL(), "Not Fetched");
    EXPECT_EQ(TVKSettings::GetInstagramURL(), "Not Fetched");
    EXPECT_EQ(TVKSettings::GetYoutubeURL(), "Not Fetched");
    EXPECT_FALSE(TVKSettings::GetPlacementByName(PlacementNames::MainMenu));
}

}  // namespace

TEST_F(Settings, WithoutAnAssetANewObjectHasTheInitialValuesSilently) {
    ExpectInitialValues(TVKSettings::Instance());
    EXPECT_FALSE(log.Contains("", LogLevel::Warning));
    EXPECT_FALSE(log.Contains("", LogLevel::Error));
    EXPECT_EQ(&TVKSettings::Instance(), &TVKSettings::Instance()) << "loaded once";
}

TEST_F(Settings, ABrokenAssetGivesTheInitialValuesWithAWarningNamingTheFile) {
    // The text breaks off inside the list, after a readable ProjectID of 7. The expected ProjectID
    // is still 0, so nothing from a file that fails to parse is kept.
    WriteResource(kAsset, R"({"ProjectID": 7, "AdPlacement": [)");
    ExpectInitialValues(TVKSettings::Instance());
    EXPECT_TRUE(log.Contains("TVKSettings.json is not a settings asset", LogLevel::Warning));
}

TEST_F(Settings, AValueOfTheWrongKindIsReportedAndTheRestLoads) {
    // Here the JSON itself is sound, and faults are handled field by field. A text in place of a
    // number leaves ProjectID at 0, an unknown brand name is reported as well, and the 12 between
    // them still loads.
    WriteResource(kAsset, R"({"ProjectID": "seven", "PlayableLevels": 12, "Brand": "Nobody"})");
    EXPECT_EQ(TVKSettings::GetPlayableLevels(), 12);
    EXPECT_EQ(TVKSettings::GetProjectID(), 0);
    EXPECT_TRUE(log.Contains("field 'ProjectID'", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("field 'Brand'", LogLevel::Warning));
}

TEST_F(Settings, TheShippedAssetHoldsRicochetsOwnValues) {
    const std::filesystem::path folder = TVKSettings::TVKSettingsPath;
    const std::filesystem::path file =
        std::string(TVKSettings::TVKSettingsAssetName) + std::string(TVKSettings::TVKSettingsAssetExtension);
    // The copy goes to the path built from the class's own constants, which proves that the loader
    // looks where those constants say. It must be finished before Instance is first called, or the
    // initial values would be loaded and kept.
    std::filesystem::create_directories(assetsDir() / folder);
    std::filesystem::copy_file(GameAssets() / folder / file, assetsDir() / folder / file);

    const TVKSettings& s = TVKSettings::Instance();
    EXPECT_FALSE(log.Contains("", LogLevel::Warning));
    EXPECT_FALSE(log.Contains("", LogLevel::Error));
    EXPECT_EQ(TVKSettings::GetPlayableLevels(), 10);
    EXPECT_EQ(TVKSettings::GetTotalPlayers(), 3);
    EXPECT_TRUE(s.EnableLogs);
    std::string message;
    EXPECT_TRUE(s.ValidateSignature(s.UserSignature, message)) << message;
    ASSERT_EQ(s.AdPlacement.size(), 7u);
    // Seven rows with seven different names means that none repeats. That matters because a lookup
    // by name returns the first match, so a second row of the same name would never be used.
    std::set<PlacementNames> named;
    for (const auto& row : s.AdPlacement) named.insert(row.PlacementName);
    EXPECT_EQ(named.size(), 7u) << "one row for each placement";
}

TEST_F(Settings, TheShippedAssetPassesItsAuthoringValidations) {
    const auto text = platform::FileSystem::ReadText(GameAssets() / TVKSettings::TVKSettingsPath /
                                                     (std::string(TVKSettings::TVKSettingsAssetName) +
                                                      std::string(TVKSettings::TVKSettingsAssetExtension)));
    ASSERT_TRUE(text);
    // The shipped text is passed through the test's resource folder, so the values checked below
    // come from the normal loading path.
    WriteResource(kAsset, *text);
    const TVKSettings& s = TVKSettings::Instance();
    std::string message;
    EXPECT_TRUE(s.ValidateSignature(s.UserSignature, message)) << message;
    EXPECT_TRUE(s.ValidateBundleIdentifier(s.Brand, message)) << message;
    EXPECT_TRUE(s.ValidateAppleID(s.AppleID, message)) << message;
    EXPECT_TRUE(s.VerifyIcon(s.Icon, message)) << message;
    for (const auto& statement : {s.PromoText_1, s.PromoText_2, s.PromoText_3})
        EXPECT_TRUE(s.VerifyStatements(statement, message)) << message;
    EXPECT_TRUE(s.VerifyInterstitialAds(s.InterstitialAds, message)) << message;
    EXPECT_TRUE(s.VerifyVideoAds(s.VideoAds, message)) << message;
    // An asset without this list is checked as an empty list, which passes.
    EXPECT_TRUE(s.VerifyCrossPromos(s.ProjectIDs.value_or(std::vector<std::int32_t>{}), message)) << message;

    // The validations above judge slots and names. This gathers the icon, the interstitials and
    // the videos to ask as well that each one names a real file under the game's assets.
    std::vector<std::optional<std::string>> material{s.Icon};
    material.insert(material.end(), s.InterstitialAds.begin(), s.InterstitialAds.end());
    material.insert(material.end(), s.VideoAds.begin(), s.VideoAds.end());
    for (const auto& path : material)
        EXPECT_TRUE(std::filesystem::is_regular_file(GameAssets() / path.value_or("<unset>"))) << *path;
}

TEST_F(Settings, GetPlacementByNameReturnsTheFirstRowOfThatName) {
    // The two PauseScreen rows differ in both Use and type, so the result shows which was chosen.
    // A first row that is switched off is still returned: the lookup does not skip ahead to a
    // later row in use.
    TVKSettings::OverridePlacements(
        {AdPlacements(false, PlacementNames::PauseScreen, PlacementTypes::Network),
         AdPlacements(true, PlacementNames::MainMenu, PlacementTypes::CrossPromo),
         AdPlacements(true, PlacementNames::PauseScreen, PlacementTypes::Both)});
    const auto pause = TVKSettings::GetPlacementByName(PlacementNames::PauseScreen);
    ASSERT_TRUE(pause);
    EXPECT_FALSE(pause->Use);
    EXPECT_EQ(pause->PlacementType, PlacementTypes::Network);
    EXPECT_FALSE(TVKSettings::GetPlacementByName(PlacementNames::LevelFailed));

    TVKSettings::OverridePlacements({AdPlacements(true, PlacementNames::MainMenu, PlacementTypes::Both)});
    EXPECT_FALSE(TVKSettings::GetPlacementByName(PlacementNames::PauseScreen))
        << "the table is replaced, not merged";
    EXPECT_TRUE(TVKSettings::GetPlacementByName(PlacementNames::MainMenu));
}

TEST_F(Settings, StoreLinksFollowTheSettingsPlatformAndUdpIsCopiedAsGoogle) {
    // This is a reference to the kept object, so the links and platform assigned here are what the
    // static getters read.
    TVKSettings& s = TVKSettings::Instance();
    s.RateUs_Google = "rate-google";
    s.RateUs_Apple = "rate-apple";
    s.RateUs_Amazon = "rate-amazon";
    s.MoreGames_Google = "more-google";
    s.MoreGames_Apple = "more-apple";
    s.MoreGames_Amazon = "more-amazon";
    struct Case {
        Platforms platform;
        std::optional<std::string> rate, more;
        Platforms shared;
    };
    // UDP has a fixed rating text, spelled "UPD" in the code, no link to more games, and is copied
    // as Google. The value 9 matches no store: both links are absent, yet it is copied unchanged,
    // so UDP is the only platform here that the copy replaces. GetPlatform still reports the
    // original value in each case.
    const Case cases[] = {
        {Platforms::Google, "rate-google", "more-google", Platforms::Google},
        {Platforms::Apple, "rate-apple", "more-apple", Platforms::Apple},
        {Platforms::Amazon, "rate-amazon", "more-amazon", Platforms::Amazon},
        {Platforms::UDP, "UPD RateUs", std::nullopt, Platforms::Google},
        {static_cast<Platforms>(9), std::nullopt, std::nullopt, static_cast<Platforms>(9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::EnumName(c.platform));
        s.Platform = c.platform;
        EXPECT_EQ(TVKSettings::GetRateUsURL(), c.rate);
        EXPECT_EQ(TVKSettings::GetMoreGamesURL(), c.more);
        EXPECT_EQ(TVKSettings::GetPlatform(), c.platform);
        TVKSettings::OverrideSharedData();
        EXPECT_EQ(SharedUtils::Platform(), c.shared);
    }
}

TEST_F(Settings, ServerOverridesChangeTheObjectAndReachTheSharedCopyOnlyWhenCopied) {
    WriteResource(kAsset, R"({"ProjectID": 77, "UserSignature": "s3cr3t", "Brand": "Sorrelgrid",
                              "Category": "Puzzle", "EnableLogs": false})");
    // Loads the asset and copies it in one call. The short signature passes through as written,
    // because the length rule belongs to ValidateSignature and is not applied on loading or
    // copying.
    TVKSettings::OverrideSharedData();
    EXPECT_EQ(SharedUtils::GetProjectId(), 77);
    EXPECT_EQ(SharedUtils::Signature(), "s3cr3t");
    EXPECT_EQ(SharedUtils::Brand(), Brands::Sorrelgrid);
    EXPECT_EQ(SharedUtils::Category(), VantrelInteractive::Shared::ProjectCategory::Puzzle);

    // The two campaign arguments have the same type, so they are given different values: the first
    // must land in CampaignType and the second in ReceiveUniversalAds, and a swap would fail.
    TVKSettings::OverrideProjectSettings(true, true, true, true, CampaignType::BrandCampaign,
                                         CampaignType::LocalCampaign);
    const TVKSettings& s = TVKSettings::Instance();
    EXPECT_TRUE(s.EnableTestAds && TVKSettings::IsAdvertisementsEnabled() &&
                TVKSettings::IsCrossPromoEnabled());
    EXPECT_EQ(s.CampaignType, CampaignType::BrandCampaign);
    EXPECT_EQ(s.ReceiveUniversalAds, CampaignType::LocalCampaign);
    EXPECT_FALSE(SharedUtils::EnableLogs()) << "not refreshed until the caller copies";
    // The second copy is what brings the new flags across. Code that applies server overrides must
    // make this call, or SharedUtils keeps working with the old values.
    TVKSettings::OverrideSharedData();
    EXPECT_TRUE(SharedUtils::EnableLogs());
    EXPECT_TRUE(SharedUtils::TestAds());

    TVKSettings::SetTotalPlayers(5);
    EXPECT_EQ(TVKSettings::GetTotalPlayers(), 5);
}

TEST(SettingsValidation, SignaturesMustBe35To55Characters) {
    const TVKSettings s;
    // Both edges are tested from each side: 34 and 56 characters fail, 35 and 55 pass. An absent
    // and an empty signature share a message that asks for one, while a wrong length gets another.
    // A null failure text marks the rows that must pass.
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {std::nullopt, "Please provide your user signature !"},
        {"", "Please provide your user signature !"},
        {std::string(34, 's'), "Please provide a valid user signature !"},
        {std::string(35, 's'), nullptr},
        {std::string(55, 's'), nullptr},
        {std::string(56, 's'), "Please provide a valid user signature !"},
    };
    for (const auto& [signature, failure] : cases) {
        // The starting text shows that a signature that passes leaves the caller's message alone,
        // so a caller cannot rely on it being cleared.
        std::string message = "untouched";
        EXPECT_EQ(s.ValidateSignature(signature, message), failure == nullptr)
            << signature.value_or("<absent>");
        EXPECT_EQ(message, failure != nullptr ? failure : "untouched");
    }
}

TEST(SettingsValidation, CrossPromoIdsMayNotBeZeroNorRepeat) {
    const TVKSettings s;
    // The order of the checks shows in the messages. For 0, 0 the repeat is reported, not the
    // forbidden zero, so an id is tested for repeats first. For 3, 9, 9, 3 the answer is 3,
    // although the pair of nines is complete sooner: the ids are taken in turn from the front, and
    // the first one that occurs again anywhere is named.
    const std::pair<std::vector<std::int32_t>, const char*> cases[] = {
        {{5, 0, 7}, "CrossPromo ID: 0 is forbidden !"},
        {{5, 7, 5}, "CrossPromo ID: \"5\" is defined multiple times !"},
        {{0, 0}, "CrossPromo ID: \"0\" is defined multiple times !"},
        {{3, 9, 9, 3}, "CrossPromo ID: \"3\" is defined multiple times !"},
        {{5, 7}, nullptr},
        {{}, nullptr},
    };
    for (const auto& [ids, failure] : cases) {
        std::string message;
        EXPECT_EQ(s.VerifyCrossPromos(ids, message), failure == nullptr) << ::testing::PrintToString(ids);
        EXPECT_EQ(message, failure != nullptr ? failure : "");
    }
}

TEST(SettingsValidation, PromotionalMaterialRules) {
    const TVKSettings s;
    using Slots = std::vector<std::optional<std::string>>;
    // One string serves all the checks below, so each expected text must have been written by the
    // call just before it.
    std::string message;
    // For videos an unset slot counts as a blank file and fails the list even beside a filled
    // slot. A list with no slots at all gets the shorter message, since there is nothing to
    // delete.
    EXPECT_FALSE(s.VerifyVideoAds(Slots{"_Meta/Video/Trailer", std::nullopt}, message));
    EXPECT_EQ(message, "Please delete Blank files and copy this game's Video in Assets/_Meta/Video");
    EXPECT_FALSE(s.VerifyVideoAds(Slots{}, message));
    EXPECT_EQ(message, "Please copy this game's Video in Assets/_Meta/Video");
    EXPECT_TRUE(s.VerifyVideoAds(Slots{"_Meta/Video/Blank"}, message)) << "video names are not examined";

    // Interstitials follow the opposite rule: an unset slot is passed over, but the names of
    // filled ones are examined. In the next call the search goes past the unset slot to "Blank
    // (2)", which is refused although the name has a suffix.
    EXPECT_TRUE(s.VerifyInterstitialAds(Slots{"_Meta/Interstitial/Wide", std::nullopt}, message));
    EXPECT_FALSE(s.VerifyInterstitialAds(Slots{std::nullopt, "_Meta/Interstitial/Blank (2)"}, message));
    EXPECT_EQ(message,
              "Please delete Blank files and copy this game's Interstitial Ads in Assets/_Meta/Interstitial");
    EXPECT_FALSE(s.VerifyInterstitialAds(Slots{}, message));
    EXPECT_EQ(message, "Please copy this game's Interstitial Ads in Assets/_Meta/Interstitial");

    EXPECT_FALSE(s.VerifyIcon(std::nullopt, message));
    EXPECT_EQ(message, "Please copy this game's Icon in Assets/_Meta/Icon");
    EXPECT_FALSE(s.VerifyIcon("_Meta/Icon/Blank", message));
    EXPECT_EQ(message, "Please delete Blank file and copy this game's Icon in Assets/_Meta/Icon");
    EXPECT_TRUE(s.VerifyIcon("_Meta/Blank/Ricochet", message)) << "only the asset's own name counts";

    // Absent and empty differ here: a statement that was never set passes, while one set to empty
    // text fails. The Apple ID below follows the same rule.
    EXPECT_TRUE(s.VerifyStatements(std::nullopt, message));
    EXPECT_FALSE(s.VerifyStatements("", message));
    EXPECT_EQ(message, "Promo text statement cannot be empty !");

    EXPECT_TRUE(s.ValidateAppleID(std::nullopt, message));
    // The message held the promo text failure until this call, so ValidateAppleID empties it on
    // success. ValidateSignature, by contrast, leaves it untouched.
    EXPECT_EQ(message, "");
    EXPECT_FALSE(s.ValidateAppleID("", message));
    EXPECT_NE(message, "");
}

TEST(SettingsValidation, TheBundleIdentifierMustHoldTheBrandInLowerCase) {
    // The brand's name is put into lower case, but the identifier is compared as it stands, so a
    // capital letter in the identifier fails. A brand value of 4 is refused even when the
    // identifier contains that number.
    EXPECT_TRUE(TVKSettings::IsBundleIDValid(Brands::Pebblequay, "com.pebblequay.ricochet"));
    EXPECT_FALSE(TVKSettings::IsBundleIDValid(Brands::Pebblequay, "com.Pebblequay.ricochet"));
    EXPECT_FALSE(TVKSettings::IsBundleIDValid(Brands::Tundravox, "com.pebblequay.ricochet"));
    EXPECT_FALSE(TVKSettings::IsBundleIDValid(Brands::Tundravox, ""));
    EXPECT_FALSE(TVKSettings::IsBundleIDValid(static_cast<Brands>(4), "com.4.ricochet"));

    TVKSettings s;
    std::string message;
    // The identifier is not an argument: the method takes it from the running application and
    // compares it with the brand passed in. The text after the check shows which identifier that
    // is.
    EXPECT_FALSE(s.ValidateBundleIdentifier(Brands::Ivorystep, message)) << "com.tundravox.ricochet";
    EXPECT_EQ(message, "Please enter a valid bundle identifier in PlayerSettings !");
}

TEST(SettingsValidation, RatingLinksAreBuiltFromTheApplicationAndTheAppleId) {
    TVKSettings s;
    // The Apple ID has to be set before the links are built, because the Apple link is made from
    // it, with "id" put in front of the number. The other two links use the application's
    // identifier instead.
    s.AppleID = "1234567890";
    s.SetRateUsURLs();
    EXPECT_EQ(s.RateUs_Google, "https://play.google.com/store/apps/details?id=com.tundravox.ricochet");
    EXPECT_EQ(s.RateUs_Amazon, "https://www.amazon.com/gp/mas/dl/android?p=com.tundravox.ricochet");
    EXPECT_EQ(s.RateUs_Apple, "https://apps.apple.com/us/app/id1234567890");
}
