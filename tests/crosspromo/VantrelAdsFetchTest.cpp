#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "HouseAdsFixture.h"
#include "platform/net/ServerAddress.h"
#include "project/SharedUtils.h"

using namespace VantrelInteractive::Coinvale;

namespace {

class VantrelAdsFetchTest : public crosspromo_testing::HouseAdsFixture {
protected:
    /// A promoted project with these ad files on the server (their bytes are the file names).
    void WritePromoted(int id, const nlohmann::json& ads,
                       const nlohmann::json& texts = nlohmann::json::array()) {
        const std::string name = std::to_string(id);
        WriteContent("projects/" + name + ".json",
                     nlohmann::json{{"Name", "Game " + name},
                                    {"Brand", "Tundravox"},
                                    {"Category", "Puzzle"},
                                    {"Platforms", {"Google"}},
                                    {"StoreLinks",
                                     {{"Google", "https://play.google.com/store/apps/details?id=g" + name}}},
                                    {"PromoTexts", texts},
                                    {"Ads", ads}}
                         .dump());
        for (const auto& ad : ads)
            WriteContent("ads/" + ad["FileLink"].get<std::string>(), ad["FileLink"].get<std::string>());
    }

    static nlohmann::json Ad(int type, const std::string& link) {
        return {{"AdType", type}, {"FileLink", link}};
    }
};

}  // namespace

TEST_F(VantrelAdsFetchTest, TheSampleContentFetchesBothGamesAndDownloadsTheirFiles) {
    VantrelAds& client = Fetch();
    ASSERT_TRUE(client.FetchCompleted());
    EXPECT_EQ(client.FetchProblem(), "");
    ASSERT_EQ(client.crossPromoData.size(), 2u);
    EXPECT_EQ(client.crossPromoData[0].Project, 2001);
    EXPECT_EQ(client.crossPromoData[0].PromoMessage.size(), 2u);
    ASSERT_EQ(client.crossPromoURLs.size(), 6u);
    EXPECT_EQ(client.crossPromoURLs[0].Name, "Skyline Drift");
    for (const auto& record : client.crossPromoURLs)
        EXPECT_EQ(std::filesystem::file_size(dataDir() / record.FileLink),
                  std::filesystem::file_size(content / "ads" / record.FileLink))
            << record.FileLink;
    EXPECT_EQ(ServerLinesWith("GET /vantrelads/ads/").size(), 6u);
    EXPECT_FALSE(log.Contains(kSignature));
}

TEST_F(VantrelAdsFetchTest,
       TheAssetListAsksForEveryPromotedProjectByPositionAndIncompleteProjectsAreWarnedPerRecord) {
    SetProjectKey("1001", "CrossPromo", {12, 15});
    WritePromoted(12, {Ad(1, "12/icon.png"), Ad(4, "12/video.webm")});
    WritePromoted(15, {Ad(1, "15/icon.png"), Ad(2, "15/picture.jpg"), Ad(4, "15/video.webm")},
                  {"One", "Two"});
    VantrelAds& client = Fetch();
    const auto asked = ServerLinesWith("POST /vantrelads/scripts/fetchcpadurl.php 200");
    ASSERT_EQ(asked.size(), 1u);
    for (const char* field : {"ProjectId1=12", "ProjectId2=15", "Count=2"})
        EXPECT_NE(asked[0].find(field), std::string::npos) << field;
    EXPECT_EQ(log.Count("Coinvale: Interstitial Ad Hasn't Been Synced"), 2);
    ASSERT_EQ(client.crossPromoURLs.size(), 3u);
    for (const auto& record : client.crossPromoURLs) EXPECT_EQ(record.Project, 15);
    EXPECT_TRUE(client.FetchCompleted());
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "12"));
}

TEST_F(VantrelAdsFetchTest, AFileLinkOutsideItsProjectsFolderDropsItsRecord) {
    const char* links[] = {"../x", "2001/../../x", "/tmp/x", "2001\\x", "2002/x.png", "2001", "./2001/x"};
    for (const char* link : links) {
        SCOPED_TRACE(link);
        SetProjectKey("2001", "Ads", {Ad(1, "2001/icon.png"), Ad(2, "2001/interstitial.jpg"), Ad(4, link)});
        VantrelAds& client = Fetch();
        EXPECT_TRUE(log.Contains("Coinvale: House-ad file \"" + std::string(link) +
                                 "\" of project 2001 is dropped: it must lie in the project's own folder."));
        EXPECT_EQ(client.crossPromoURLs.size(), 5u);
        EXPECT_TRUE(client.FetchCompleted());
        EXPECT_FALSE(std::filesystem::exists(dataDir().parent_path() / "x"));
        log.Clear();
    }
}

TEST_F(VantrelAdsFetchTest, FoldersOfProjectsNoLongerPromotedAreDeletedAndOthersKept) {
    WriteData("31/icon.png", "old");
    WriteData("promo/keep.txt", "mine");
    WriteData("2001/old-extra.png", "kept with its project");
    Fetch();
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "31"));
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "promo" / "keep.txt"));
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "2001" / "old-extra.png"));
}

TEST_F(VantrelAdsFetchTest, ASecondStartDownloadsNothing) {
    Fetch();
    ASSERT_EQ(ServerLinesWith("GET /vantrelads/ads/").size(), 6u);
    VantrelAds& again = Fetch();
    EXPECT_TRUE(again.FetchCompleted());
    EXPECT_EQ(ServerLinesWith("POST /vantrelads/scripts/fetchcpadurl.php").size(), 2u);
    EXPECT_EQ(ServerLinesWith("GET /vantrelads/ads/").size(), 6u);
}

TEST_F(VantrelAdsFetchTest, AFailedDownloadLeavesItsFileMissingAndTheClientReady) {
    std::filesystem::remove(content / "ads" / "2002" / "video.webm");
    VantrelAds& client = Fetch();
    EXPECT_TRUE(log.Contains("Coinvale: Ads download Failed.HTTP/1.1 404 Not Found"));
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "2002" / "video.webm"));
    EXPECT_TRUE(client.FetchCompleted());
}

TEST_F(VantrelAdsFetchTest, RepliesThatStopTheFetchLeaveItUnreadyAndDeleteNothing) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* line;     // the Coinvale line it logs, if any
        const char* problem;  // what a status screen is told, where this case decides it
    };
    const Case cases[] = {
        {"server down", [] { platform::ServerAddress::SetBase("http://127.0.0.1:1"); },
         "Coinvale: Failed to connect to 127.0.0.1 port 1", "the server could not be reached"},
        {"nothing promoted", [this] { SetProjectKey("1001", "CrossPromo", nlohmann::json::array()); },
         nullptr, nullptr},
        {"no project id", [] { VantrelInteractive::Shared::SharedUtils::ProjectID() = -1; },
         "Coinvale: Project Id Not Created. Sync Project First", "the project has no id"},
        {"a wrong credential", [] { VantrelInteractive::Shared::SharedUtils::Signature() = "x"; }, nullptr,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteData("31/icon.png", "kept while nothing is known");
        c.arrange();
        VantrelAds& client = Fetch();
        EXPECT_FALSE(client.FetchCompleted());
        if (c.problem != nullptr) {
            EXPECT_EQ(client.FetchProblem(), c.problem);
        }
        EXPECT_TRUE(client.crossPromoURLs.empty());
        EXPECT_TRUE(std::filesystem::exists(dataDir() / "31" / "icon.png"));
        if (c.line != nullptr) {
            EXPECT_TRUE(log.Contains(c.line));
        }
        log.Clear();
    }
}

TEST_F(VantrelAdsFetchTest, AFetchThatEndsWithoutHouseAdsSaysWhy) {
    SetProjectKey("1001", "CrossPromo", nlohmann::json::array());
    EXPECT_EQ(Fetch().FetchProblem(), "this game promotes no other");
    VantrelInteractive::Shared::SharedUtils::Signature() = "x";
    EXPECT_EQ(Fetch().FetchProblem(), "the server refused the request");
}

TEST_F(VantrelAdsFetchTest, NoCompleteProjectDeletesEveryProjectFolderAndWarns) {
    SetProjectKey("2001", "Ads", nlohmann::json::array({Ad(4, "2001/video.webm")}));
    SetProjectKey("2002", "Ads", nlohmann::json::array({Ad(2, "2002/interstitial.jpg")}));
    WriteData("2001/icon.png", "old");
    VantrelAds& client = Fetch();
    EXPECT_TRUE(log.Contains("Coinvale: Icon AdInterstitial Ad Hasn't Been Synced"));
    EXPECT_TRUE(log.Contains("Coinvale: Icon Ad Hasn't Been Synced"));
    EXPECT_TRUE(log.Contains("Coinvale: No Id Fetch. Check the server"));
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "2001"));
    EXPECT_FALSE(client.FetchCompleted());
    EXPECT_EQ(client.FetchProblem(), "no promoted game has its ads");
}
