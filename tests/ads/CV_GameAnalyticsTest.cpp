/*
 * Checks what the mediation reports to analytics by reading back the SDK's event file, which holds
 * one JSON object per line, and by matching the log lines that go with it. Each test starts the
 * mediation through the fixture, calls its event methods, then parses the file and compares order
 * and fields. The file and the log are separate outputs, so an event is still expected while logs
 * are off. The last test makes the file unwritable for one event and follows that event into the
 * next write.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AdsFixture.h"
#include "platform/sdk/GameAnalyticsSdk.h"
#include "platform/storage/FileSystem.h"
#include "project/SharedUtils.h"

using namespace VantrelInteractive::Coinvale;
using platform::sdk::GameAnalyticsSdk;
using VantrelInteractive::Shared::AdTypes;
using VantrelInteractive::Shared::Platforms;
using VantrelInteractive::Shared::SharedUtils;

namespace {

class CV_GameAnalyticsTest : public ads_testing::AdsFixture {
protected:
    // Reads the file afresh on each call, so call it after the last event of interest. A file that
    // cannot be read gives an empty list, which the tests' size ASSERT catches before they index
    // into it; a line that is not JSON throws from parse.
    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> events;
        const auto text = platform::FileSystem::ReadText(GameAnalyticsSdk::EventsPath());
        if (!text) return events;
        std::istringstream lines(*text);
        for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
        return events;
    }
};

}  // namespace

TEST_F(CV_GameAnalyticsTest, MilestonesBecomeProgressionEventsThenLogLines) {
    Coinvale& coinvale = StartMediation();
    coinvale.SceneLoadEvent("LevelSelection");
    coinvale.SceneLoadEvent("GamePlay", 4);
    coinvale.LevelStartEvent(7);
    coinvale.LevelWinEvent(7);
    coinvale.LevelFailedEvent(8);
    const auto events = Events();
    ASSERT_EQ(events.size(), 5u);
    // The progression is a list of texts: a scene with a level gives two entries, {"GamePlay",
    // "4"}, and a scene without one gives just its name.
    const std::pair<const char*, std::vector<std::string>> expected[] = {{"Start", {"LevelSelection"}},
                                                                         {"Start", {"GamePlay", "4"}},
                                                                         {"Start", {"7"}},
                                                                         {"Complete", {"7"}},
                                                                         {"Fail", {"8"}}};
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i]["category"], "progression");
        EXPECT_EQ(events[i]["status"], expected[i].first);
        EXPECT_EQ(events[i]["progression"].get<std::vector<std::string>>(), expected[i].second);
    }
    EXPECT_EQ(LinesWith("Coinvale: GameAnalytics: "),
              (std::vector<std::string>{
                  "Coinvale: GameAnalytics: Scene Started -> Scene Name : LevelSelection",
                  "Coinvale: GameAnalytics: Scene Started -> Scene Name : GamePlay | Level : 4",
                  "Coinvale: GameAnalytics: Level Start -> Level : 7",
                  "Coinvale: GameAnalytics: Level Win -> Level : 7",
                  "Coinvale: GameAnalytics: Level Fail -> Level : 8"}));
}

TEST_F(CV_GameAnalyticsTest, HouseAdActivityIsADesignEventSpeltAsTheServiceKnowsIt) {
    Coinvale& coinvale = StartMediation();
    SharedUtils::EnableLogs() = false;  // events go out with the logs off too
    coinvale.CrossPromoAdDisplayed(AdTypes::BANNER, "Jumpers");
    // Logs come back before the second call, so the log match below finds the ICON line alone
    // while the file holds both events.
    SharedUtils::EnableLogs() = true;
    SharedUtils::Platform() = Platforms::Apple;
    coinvale.CrossPromoAdClicked(AdTypes::ICON, "Jumpers");
    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    // The id ends with the platform in force at the moment of the call: Google for the first
    // event, Apple after the switch. Its first part is spelt differently from the log text, and
    // the two are matched separately.
    EXPECT_EQ(events[0]["event_id"], "VantrleAds:BANNER:Jumpers:Google:Displayed");
    EXPECT_EQ(events[1]["event_id"], "VantrleAds:ICON:Jumpers:Apple:Clicked");
    EXPECT_EQ(LinesWith("VantrelAds ["),
              std::vector<std::string>{"Coinvale: GameAnalytics: VantrelAds [ICON] : Clicked -> Application "
                                       "Name : Jumpers Platform: Apple"});
}

TEST_F(CV_GameAnalyticsTest, AnEventTheFullDiskRefusedIsWrittenWithTheNextOne) {
    Coinvale& coinvale = StartMediation();
    // A disk with no room left: every write fails once its bytes leave the stream's buffer.
    std::filesystem::create_symlink("/dev/full", GameAnalyticsSdk::EventsPath());
    log.ExpectError("GameAnalytics: cannot write");
    coinvale.LevelStartEvent(3);
    EXPECT_EQ(LinesWith("1 events kept for the next write").size(), 1u);

    // This removes the link and not the device behind it, so the next write creates an ordinary
    // file at the same path. The kept Start event must then come out ahead of the new Complete.
    std::filesystem::remove(GameAnalyticsSdk::EventsPath());
    coinvale.LevelWinEvent(3);

    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["status"], "Start");
    EXPECT_EQ(events[1]["status"], "Complete");
}
