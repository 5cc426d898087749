/*
 * Runs the house-ad fetch against a live server on this machine and checks the records kept, the
 * files in the data folder, the log and the requests the server saw. A test first changes the
 * server's content, the data folder or the shared identity, then calls Fetch, which stands for one
 * start of the game; a second call shows what the next start does with the files left behind. The
 * client asks once for the list, drops records and projects that do not qualify, deletes folders
 * no longer wanted, then downloads and checks the files it lacks. A single failed file still
 * leaves the fetch completed; a failed list does not.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <httplib.h>

#include "HttpListener.h"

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
        // The number makes the name and the store link: 12 becomes "Game 12" with a link ending in
        // id=g12. This only describes the project; it is promoted once project 1001 lists it under
        // CrossPromo.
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
        // The link serves as the file's content too, which is enough for tests of the list but
        // does not pass for a picture or a video when the client checks its download.
        for (const auto& ad : ads)
            WriteContent("ads/" + ad["FileLink"].get<std::string>(), ad["FileLink"].get<std::string>());
    }

    static nlohmann::json Ad(int type, const std::string& link) {
        return {{"AdType", type}, {"FileLink", link}};
    }

    // Reads the server's copy byte for byte, in binary mode so that no line ending is changed. A
    // file that is not there gives an empty string.
    std::string Served(const std::string& link) const {
        std::ifstream file(content / "ads" / link, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    // The fault may be just the beginning of the reason: the log is searched for a fragment, so
    // "it is no picture: " matches whatever detail follows.
    std::string Dropped(const std::string& link, const std::string& fault) const {
        return "Coinvale: House-ad file \"" + link + "\" is dropped, to be fetched again: " + fault;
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
    // Two games with an icon, a picture and a video each; the six requests counted below are one
    // for each record.
    ASSERT_EQ(client.crossPromoURLs.size(), 6u);
    EXPECT_EQ(client.crossPromoURLs[0].Name, "Skyline Drift");
    for (const auto& record : client.crossPromoURLs)
        EXPECT_EQ(std::filesystem::file_size(dataDir() / record.FileLink),
                  std::filesystem::file_size(content / "ads" / record.FileLink))
            << record.FileLink;
    EXPECT_EQ(ServerLinesWith("GET /vantrelads/ads/").size(), 6u);
    // The credential sent with the requests must not show up in the log.
    EXPECT_FALSE(log.Contains(kSignature));
}

TEST_F(VantrelAdsFetchTest,
       TheAssetListAsksForEveryPromotedProjectByPositionAndIncompleteProjectsAreWarnedPerRecord) {
    // Project 1001 is the game itself; its list decides which projects are asked for and in which
    // order, so 12 becomes ProjectId1 and 15 ProjectId2.
    SetProjectKey("1001", "CrossPromo", {12, 15});
    WritePromoted(12, {Ad(1, "12/icon.png"), Ad(4, "12/video.webm")});
    WritePromoted(15, {Ad(1, "15/icon.png"), Ad(2, "15/picture.jpg"), Ad(4, "15/video.webm")},
                  {"One", "Two"});
    VantrelAds& client = Fetch();
    // The fragment includes the status, so one match means one successful request that carried
    // both projects.
    const auto asked = ServerLinesWith("POST /vantrelads/scripts/fetchcpadurl.php 200");
    ASSERT_EQ(asked.size(), 1u);
    for (const char* field : {"ProjectId1=12", "ProjectId2=15", "Count=2"})
        EXPECT_NE(asked[0].find(field), std::string::npos) << field;
    // Project 12 has no picture, and the warning comes once for each of its two records, the icon
    // and the video. The whole project is then left out: only the three records of 15 remain and
    // no folder is made for 12.
    EXPECT_EQ(log.Count("Coinvale: Interstitial Ad Hasn't Been Synced"), 2);
    ASSERT_EQ(client.crossPromoURLs.size(), 3u);
    for (const auto& record : client.crossPromoURLs) EXPECT_EQ(record.Project, 15);
    EXPECT_TRUE(client.FetchCompleted());
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "12"));
}

TEST_F(VantrelAdsFetchTest, AFileLinkOutsideItsProjectsFolderDropsItsRecord) {
    // Besides climbing out and absolute paths, the list has a backslash, another project's folder,
    // the bare folder name and "./2001/x", which would resolve to the right folder: the link has
    // to begin with the project's own folder and name something in it.
    const char* links[] = {"../x", "2001/../../x", "/tmp/x", "2001\\x", "2002/x.png", "2001", "./2001/x"};
    for (const char* link : links) {
        SCOPED_TRACE(link);
        SetProjectKey("2001", "Ads", {Ad(1, "2001/icon.png"), Ad(2, "2001/interstitial.jpg"), Ad(4, link)});
        VantrelAds& client = Fetch();
        EXPECT_TRUE(log.Contains("Coinvale: House-ad file \"" + std::string(link) +
                                 "\" of project 2001 is dropped: it must lie in the project's own folder."));
        // One of six records goes. Project 2001 keeps its icon and picture and stays promoted,
        // since a video is not required.
        EXPECT_EQ(client.crossPromoURLs.size(), 5u);
        EXPECT_TRUE(client.FetchCompleted());
        // Where "../x" and "2001/../../x" would land if they were joined to the data folder
        // unchecked.
        EXPECT_FALSE(std::filesystem::exists(dataDir().parent_path() / "x"));
        log.Clear();
    }
}

TEST_F(VantrelAdsFetchTest, FoldersOfProjectsNoLongerPromotedAreDeletedAndOthersKept) {
    // One folder for each outcome: 31 is a project's number that is not promoted and goes, promo
    // is no project's folder and stays, and 2001 is still promoted and keeps even a file that no
    // record names.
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
    // The list is asked for at each start, so its count rises to two while the downloads stay at
    // the six of the first start.
    EXPECT_EQ(ServerLinesWith("POST /vantrelads/scripts/fetchcpadurl.php").size(), 2u);
    EXPECT_EQ(ServerLinesWith("GET /vantrelads/ads/").size(), 6u);
}

// A file from an earlier start that is not what its record names (spoilt since, or kept by a build that
// did not check) is fetched again; the good ones are not.
TEST_F(VantrelAdsFetchTest, ASpoiltFileFromAnEarlierStartIsFetchedAgain) {
    Fetch();
    const std::string icon = Served("2001/icon.png");
    // Half a PNG still begins like a PNG, so looking at the first bytes would not find the damage;
    // the check has to read further.
    WriteData("2001/icon.png", icon.substr(0, icon.size() / 2));
    VantrelAds& again = Fetch();
    EXPECT_TRUE(again.FetchCompleted());
    EXPECT_TRUE(log.Contains(Dropped("2001/icon.png", "it is no picture: "), platform::LogLevel::Warning));
    // Six downloads at the first start and one at the second; the line below shows that the extra
    // one was the icon.
    EXPECT_EQ(ServerLinesWith("GET /vantrelads/ads/").size(), 7u);
    EXPECT_EQ(ServerLinesWith("GET /vantrelads/ads/2001/icon.png").size(), 2u);
    std::ifstream kept(dataDir() / "2001/icon.png", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), icon);
}

TEST_F(VantrelAdsFetchTest, AFailedDownloadLeavesItsFileMissingAndTheClientReady) {
    // Removed on the server before the first start, so the list still names the video but its
    // download is answered with 404.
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
    // The loop does not undo an arrangement, so each case runs on top of those before it and their
    // order matters. A null line or problem is not checked here; the next test checks the reasons
    // for an empty list and a refused credential on a fresh fixture.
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
        // Planted again for each case. The fetch stops before it knows which projects are
        // promoted, so even a folder that would otherwise go, such as 31, has to stay.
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
    // The promoted list is still empty here, so the refusal has to be what is reported, ahead of
    // the reason given above.
    VantrelInteractive::Shared::SharedUtils::Signature() = "x";
    EXPECT_EQ(Fetch().FetchProblem(), "the server refused the request");
}

TEST_F(VantrelAdsFetchTest, NoCompleteProjectDeletesEveryProjectFolderAndWarns) {
    // json::array keeps a list of one element a list; with plain braces, some compilers would take
    // the single object itself. Project 2001 lacks both icon and picture, 2002 only the icon.
    SetProjectKey("2001", "Ads", nlohmann::json::array({Ad(4, "2001/video.webm")}));
    SetProjectKey("2002", "Ads", nlohmann::json::array({Ad(2, "2002/interstitial.jpg")}));
    WriteData("2001/icon.png", "old");
    VantrelAds& client = Fetch();
    // The names of the missing kinds are joined without a space, so this text cannot also satisfy
    // the check for "Icon Ad Hasn't" on the next line, which is project 2002's.
    EXPECT_TRUE(log.Contains("Coinvale: Icon AdInterstitial Ad Hasn't Been Synced"));
    EXPECT_TRUE(log.Contains("Coinvale: Icon Ad Hasn't Been Synced"));
    EXPECT_TRUE(log.Contains("Coinvale: No Id Fetch. Check the server"));
    // Unlike the fetches that stop early, this one had a valid answer: no project is complete, so
    // no folder is worth keeping, not even that of 2001, which is still promoted.
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "2001"));
    EXPECT_FALSE(client.FetchCompleted());
    EXPECT_EQ(client.FetchProblem(), "no promoted game has its ads");
}

// A reply of success is not yet the file its record names: an error page, a file of another kind or a
// picture that ends half-way is dropped with a warning naming it and why, and the next start, with the
// server sending the right file, fetches it again.
TEST_F(VantrelAdsFetchTest, ADownloadThatIsNotWhatItsRecordNamesIsDroppedAndFetchedAgain) {
    // Both are read before the loop replaces anything on the server, so the cases built from them
    // hold the real bytes.
    const std::string icon = Served("2001/icon.png");
    const std::string picture = Served("2001/interstitial.jpg");
    struct Case {
        const char* name;
        std::string link;
        std::string served;
        std::string fault;
    };
    // The half picture still begins like a JPEG, so its fault is compared only up to the colon,
    // where the decoder's own reason follows. The icon served as a video is a sound picture and is
    // dropped because its record names a video.
    const Case cases[] = {
        {"an error page where a picture is named", "2001/icon.png",
         "<!DOCTYPE html><html><body><h1>503 Service Unavailable</h1></body></html>",
         "it is no picture: not a PNG or JPEG image"},
        {"text where a picture is named", "2002/interstitial.jpg", "Sorry, the file is on its way.",
         "it is no picture: not a PNG or JPEG image"},
        {"a picture where a video is named", "2001/video.webm", icon, "it is a picture, not a video"},
        {"a picture that ends half-way", "2002/interstitial.jpg", picture.substr(0, picture.size() / 2),
         "it is no picture: "},
        {"bytes that are no video", "2002/video.webm", std::string(5000, '\x17'), "it is no video: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Kept so that the server's file can be put back after the bad start and compared with
        // what the next start downloads.
        const std::string good = Served(c.link);
        // A good file left by the case before would be kept and never asked for, so the bad reply
        // would not be seen.
        std::filesystem::remove(dataDir() / c.link);  // a first start for this file
        WriteContent("ads/" + c.link, c.served);
        VantrelAds& client = Fetch();
        EXPECT_TRUE(client.FetchCompleted());
        EXPECT_FALSE(std::filesystem::exists(dataDir() / c.link));
        EXPECT_TRUE(log.Contains(Dropped(c.link, c.fault), platform::LogLevel::Warning));
        EXPECT_EQ(log.Count("is dropped, to be fetched again"), 1) << "the good files are kept";

        WriteContent("ads/" + c.link, good);
        Fetch();
        EXPECT_EQ(Served(c.link), good);
        std::ifstream kept(dataDir() / c.link, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), good) << "fetched again";
        // The log was not cleared between the two starts, so a count still at one means that the
        // second start dropped nothing.
        EXPECT_EQ(log.Count("is dropped, to be fetched again"), 1);
        log.Clear();
    }
}

// Between the game and the authors' server, a connection that announces each ad file's length and drops
// half-way through it.
TEST_F(VantrelAdsFetchTest, ADownloadCutHalfWayIsNotKeptAndIsFetchedAgain) {
    httplib::Server cutting;
    // One request for each connection, so a connection that was cut is not used for the next file.
    cutting.set_keep_alive_max_count(1);
    httplib::Client upstream(Address());
    cutting.Post(".*", [&](const httplib::Request& request, httplib::Response& response) {
        // Passes the list request on with its path and form body unchanged, so the client gets the
        // real records and only the downloads are disturbed.
        const auto reply = upstream.Post(request.path, request.body, "application/x-www-form-urlencoded");
        if (reply) response.set_content(reply->body, "text/plain");
    });
    cutting.Get("/vantrelads/ads/(.*)", [&](const httplib::Request& request, httplib::Response& response) {
        // The provider runs after this handler has returned, so it holds the bytes through a
        // shared pointer copied into it.
        auto file = std::make_shared<std::string>(Served(request.matches[1]));
        // Giving the full size announces it in the reply. The first call, at offset 0, writes
        // half; the next comes with a larger offset and returns false, which ends the reply early.
        response.set_content_provider(file->size(), "application/octet-stream",
                                      [file](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          if (offset > 0) return false;
                                          sink.write(file->data(), file->size() / 2);
                                          return true;
                                      });
    });
    authors_server::HttpListener listener(cutting);
    ASSERT_GT(listener.Listen("127.0.0.1", 0), 0);
    // Only possible once the listener runs, since port 0 lets the system choose a free port that
    // the address then contains.
    platform::ServerAddress::SetBase(listener.Address());

    VantrelAds& client = Fetch();
    EXPECT_TRUE(client.FetchCompleted());
    const std::size_t size = Served("2001/icon.png").size();
    // The division drops a remainder as the provider's does, so a file of 1001 bytes is reported
    // as 500 of the 1001 announced.
    EXPECT_TRUE(log.Contains("Coinvale: Ads download Failed.the reply ended after " +
                             std::to_string(size / 2) + " of the " + std::to_string(size) +
                             " bytes announced"));
    EXPECT_TRUE(log.Contains("2001/icon.png failed: the reply ended after", platform::LogLevel::Warning));
    // Half of each file did arrive, yet nothing may be left under its name, or a later start could
    // find a broken file there.
    for (const auto& record : client.crossPromoURLs)
        EXPECT_FALSE(std::filesystem::exists(dataDir() / record.FileLink)) << record.FileLink;
    listener.Stop();

    // Back to the real server for the next start, which has to fetch all the files because none
    // was kept.
    platform::ServerAddress::SetBase(Address());
    Fetch();
    for (const auto& record : client.crossPromoURLs)
        EXPECT_EQ(std::filesystem::file_size(dataDir() / record.FileLink),
                  std::filesystem::file_size(content / "ads" / record.FileLink))
            << record.FileLink;
}
