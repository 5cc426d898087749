/*
 * Drives the shared helper functions through a headless engine: logging, server reply checks,
 * consent, orientation, store links and the project's metadata file. The helpers keep static
 * state, such as the log switch and the platform, behind functions that return references, so a
 * test assigns to the call and then observes the effect. Effects are read from the captured log,
 * the opener's list of recorded links, or the files under the test's own folder.
 * OverrideSharedData is the step that carries loaded settings into that static state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/Coinvale.h"
#include "ads/RegisterAdsComponents.h"
#include "core/GameManager.h"
#include "core/RegisterKitComponents.h"
#include "platform/native/Screen.h"
#include "platform/native/UrlOpener.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Prefs.h"
#include "project/SharedUtils.h"
#include "project/TVKSettings.h"
#include "support/EngineFixture.h"

using namespace VantrelInteractive::Shared;
using platform::LogLevel;
using platform::ScreenOrientation;
using platform::UrlOpener;

namespace {

// The constructor registers the kit and ads components and hands GameManager the function that
// makes its mediation object, so this wiring is in place before a test body starts.
class SharedUtilsTest : public testing_support::EngineFixture {
protected:
    SharedUtilsTest() {
        VantrelInteractive::RegisterKitComponents(registry);
        VantrelInteractive::RegisterAdsComponents(registry);
        VantrelInteractive::Tavrik::GameManager::SetMediationMaker(
            &VantrelInteractive::Coinvale::Coinvale::MakeKeptObject);
    }

    // Replaces the metadata file at the path the code under test itself reports, creating the
    // settings folder first because a write into a missing folder would fail. A failed ASSERT here
    // leaves only this helper, and the calling test goes on.
    void WriteMeta(std::string_view text) {
        const std::filesystem::path path = SharedUtils::GetSavePath();
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(platform::FileSystem::WriteText(path, text));
    }
};

}  // namespace

TEST_F(SharedUtilsTest, TheSixLogOperationsWriteOnlyWhileLogsAreOnAndAlwaysAtInformationLevel) {
    // Wrapping the six functions in one signature lets them run through the same steps. Message,
    // warning and error differ in name only: the expected level is Info for each, and the prefix
    // depends on the suffix of the function.
    const std::vector<std::pair<std::function<void(std::string_view)>, std::string>> operations{
        {SharedUtils::ShowMessage_TVK, "Tavrik: "},  {SharedUtils::ShowWarning_TVK, "Tavrik: "},
        {SharedUtils::ShowError_TVK, "Tavrik: "},    {SharedUtils::ShowMessage_CV, "Coinvale: "},
        {SharedUtils::ShowWarning_CV, "Coinvale: "}, {SharedUtils::ShowError_CV, "Coinvale: "},
    };
    for (const auto& [write, prefix] : operations) {
        SCOPED_TRACE(prefix);
        // The log gathers lines across rounds. Without this, the two lines of the previous round
        // would fail the emptiness check and spoil the count of two.
        log.Clear();
        SharedUtils::EnableLogs() = false;
        write("x");
        EXPECT_TRUE(log.Lines().empty());

        SharedUtils::EnableLogs() = true;
        write("x");
        write("");
        ASSERT_EQ(log.Lines().size(), 2u);
        EXPECT_EQ(log.Lines()[0].text, prefix + "x");
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
        EXPECT_EQ(log.Lines()[1].text, prefix) << "an absent message is the prefix alone";
    }
}

TEST_F(SharedUtilsTest, ServerRepliesAreErrorsByTheirKeywordsInAnyLetterCase) {
    struct Case {
        const char* reply;
        bool kitIgnoringFailed, kit, mediation;
    };
    // Each row gives the reply, then the result with "failed" left out of the search, with it
    // included, and for mediation. The first row shows why the flag exists: a healthy placement
    // list holds the name LevelFailed, which contains "failed", so it counts as an error unless
    // that word is ignored. "Invalid", "sorry" and "mismatch" count either way, and an empty reply
    // is no error.
    const Case cases[] = {
        {R"({"Data":[{"Placement":"LevelFailed"}]})", false, true, true},
        {"Invalid signature", true, true, true},
        {"SORRY, no project", true, true, true},
        {"Version MisMatch", true, true, true},
        {"Request FAILED", false, true, true},
        {"", false, false, false},
        {R"({"Data":[{"Placement":"MainMenu"}]})", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(SharedUtils::HasError_TVK(c.reply, true), c.kitIgnoringFailed);
        EXPECT_EQ(SharedUtils::HasError_TVK(c.reply, false), c.kit);
        EXPECT_EQ(SharedUtils::HasError_CV(c.reply), c.mediation);
    }
}

TEST_F(SharedUtilsTest, ConsentIsGivenOnlyWhenThePreferenceIsExactlyOne) {
    EXPECT_FALSE(SharedUtils::GDPRConsent()) << "missing key";
    // The values are stored one after another under the same key, so the step from 1 to -1 also
    // shows that the preference is read afresh and an earlier consent does not stick.
    for (const auto& [value, given] : {std::pair{0, false}, {2, false}, {1, true}, {-1, false}}) {
        platform::Prefs::SetInt("ConsentGiven", value);
        EXPECT_EQ(SharedUtils::GDPRConsent(), given) << value;
    }
}

TEST_F(SharedUtilsTest, GameOrientationIsPortraitOnlyForBothPortraitOrientations) {
    EXPECT_EQ(SharedUtils::GameOrientation(), Orientation::Landscape) << "the headless 1280 x 720 screen";
    // No orientation has been set yet, so the answer comes from the window's shape: 1280 x 720 is
    // landscape and 720 x 1280 is portrait.
    engine().SetScreenSize(720, 1280);
    EXPECT_EQ(SharedUtils::GameOrientation(), Orientation::Portrait) << "a window taller than wide";

    const std::pair<ScreenOrientation, Orientation> cases[] = {
        {ScreenOrientation::Portrait, Orientation::Portrait},
        {ScreenOrientation::PortraitUpsideDown, Orientation::Portrait},
        {ScreenOrientation::LandscapeLeft, Orientation::Landscape},
        {ScreenOrientation::LandscapeRight, Orientation::Landscape},
        {ScreenOrientation::AutoRotation, Orientation::Landscape},
        {ScreenOrientation::Unknown, Orientation::Landscape},
    };
    // The window stays 720 x 1280 during this loop. AutoRotation and Unknown are still expected to
    // be landscape, so once an orientation has been set it decides and the window's shape no
    // longer does.
    for (const auto& [screen, game] : cases) {
        platform::Screen::SetOrientation(screen);
        EXPECT_EQ(SharedUtils::GameOrientation(), game) << static_cast<int>(screen);
    }
}

TEST_F(SharedUtilsTest, OpenAppURLOpensTheStorePageOfTheCopiedPlatform) {
    const std::pair<Platforms, const char*> cases[] = {
        {Platforms::Google, "https://play.google.com/store/apps/details?id=com.tundravox.drift"},
        {Platforms::Apple, "itms-apps://itunes.apple.com/app/idcom.tundravox.drift"},
        {Platforms::Amazon, "https://www.amazon.com/gp/mas/dl/android?p=com.tundravox.drift"},
    };
    // Recorded keeps growing over the loop, so the newest link is at the back. One link for each
    // of the three stores also explains the total of three checked after the UDP call.
    for (const auto& [store, link] : cases) {
        SharedUtils::Platform() = store;
        SharedUtils::OpenAppURL("com.tundravox.drift");
        ASSERT_FALSE(UrlOpener::Recorded().empty());
        EXPECT_EQ(UrlOpener::Recorded().back(), link);
        EXPECT_TRUE(log.Contains(link, LogLevel::Info)) << "the headless opener says what it would open";
    }
    // Writing UDP straight into the shared value bypasses the settings copy, which would have
    // turned it into Google. This is how the branch that opens nothing is reached.
    SharedUtils::Platform() = Platforms::UDP;
    SharedUtils::OpenAppURL("com.tundravox.drift");
    EXPECT_EQ(UrlOpener::Recorded().size(), 3u) << "nothing is opened for UDP";
}

TEST_F(SharedUtilsTest, AProjectSetToUdpOpensTheGooglePlayPage) {
    // The resource has to be written before OverrideSharedData, because the settings object is
    // loaded once, on first use, and would otherwise already hold its initial values.
    WriteResource("VantrelInteractive/Tavrik/TVKSettings", R"({"Platform": "UDP"})");
    VantrelInteractive::Tavrik::TVKSettings::OverrideSharedData();
    EXPECT_EQ(SharedUtils::GetCurrentPlatform(), Platforms::Google);
    SharedUtils::OpenAppURL("42");
    ASSERT_EQ(UrlOpener::Recorded().size(), 1u);
    EXPECT_EQ(UrlOpener::Recorded()[0], "https://play.google.com/store/apps/details?id=42");
}

TEST_F(SharedUtilsTest, AStoreIdCannotAddParametersOrBreakTheLink) {
    // The characters that could end the value or start a new parameter are percent-encoded: &
    // becomes %26, = becomes %3D, the space %20 and the line feed %0A. The whole text therefore
    // stays inside the single id parameter.
    SharedUtils::OpenAppURL("x&id=evil y\n");
    ASSERT_EQ(UrlOpener::Recorded().size(), 1u);
    EXPECT_EQ(UrlOpener::Recorded()[0], "https://play.google.com/store/apps/details?id=x%26id%3Devil%20y%0A");
    EXPECT_FALSE(UrlOpener::Open("https://example.com/a b"));
    EXPECT_FALSE(UrlOpener::Open(""));
    // Tells the fixture that this error is expected. Both refused links are also left out of
    // Recorded, which still holds just the escaped one.
    log.ExpectError("UrlOpener: refused a link that is empty or holds spaces or control characters");
    EXPECT_EQ(UrlOpener::Recorded().size(), 1u);
}

TEST_F(SharedUtilsTest, TheMetadataFileLiesInTheSettingsFolderBesideTheAssets) {
    // The expected folder is a sibling of the assets folder, not a child of it.
    EXPECT_EQ(SharedUtils::GetSavePath(),
              (assetsDir().parent_path() / "ProjectSettings" / "ProjectMeta.asset").string());
}

TEST_F(SharedUtilsTest, IsSyncedLooksForTheStepByExactNamesWhateverItsFlag) {
    EXPECT_FALSE(SharedUtils::GetMeta()) << "no file";
    EXPECT_FALSE(SharedUtils::IsSynced(SharedUtils::SyncTypes::Project, "Google", false));

    // The two lists hold different steps so that the cases below can tell which one was searched.
    // The Google entry is marked as not synced on purpose: being listed is what counts, not the
    // flag.
    WriteMeta(R"({"ProjectId": 12, "ProjectVersion": "1.4",
        "CheckList": [{"Platform": "Google", "SyncType": "Project", "IsSynced": false}],
        "AdCompleted": [{"Platform": "Apple", "SyncType": "Icon", "IsSynced": true, "SyncCounter": 2,
                         "FileName": ["icon.png"]}]})");
    const auto meta = SharedUtils::GetMeta();
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->ProjectId, 12);
    ASSERT_EQ(meta->AdCompleted.size(), 1u);
    EXPECT_EQ(meta->AdCompleted[0].FileName, std::vector<std::string>{"icon.png"});

    using S = SharedUtils::SyncTypes;
    struct Case {
        S type;
        const char* platform;
        bool interstitial, synced;
    };
    // The third column picks the list: false searches CheckList, true searches AdCompleted.
    // Project for Google is therefore found with false and not with true, and Icon for Apple the
    // other way round. The platform must match letter for letter, so "google" finds nothing.
    const Case cases[] = {
        {S::Project, "Google", false, true}, {S::Project, "google", false, false},
        {S::Project, "Apple", false, false}, {S::Icon, "Apple", true, true},
        {S::Icon, "Apple", false, false},    {S::Project, "Google", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SharedUtils::IsSynced(c.type, c.platform, c.interstitial), c.synced)
            << platform::EnumName(c.type) << " " << c.platform << " " << c.interstitial;
    }

    // The new file takes effect without any reload call, because the metadata is read again when
    // asked for. Absent lists load as empty ones instead of making the file invalid.
    WriteMeta(R"({"ProjectId": 12})");
    EXPECT_FALSE(SharedUtils::IsSynced(S::Icon, "Apple", true)) << "a missing list has no entries";
}

TEST_F(SharedUtilsTest, AMetadataFileThatIsNotJsonGivesNoneWithAWarning) {
    // Unlike a missing file, which simply gives nothing, an unreadable one is also reported, with
    // its full path in the warning. IsSynced then answers false, just as it does without a file.
    WriteMeta("ProjectId: 12");
    EXPECT_FALSE(SharedUtils::GetMeta());
    EXPECT_TRUE(log.Contains(SharedUtils::GetSavePath(), LogLevel::Warning));
    EXPECT_FALSE(SharedUtils::IsSynced(SharedUtils::SyncTypes::Project, "Google", false));
}
