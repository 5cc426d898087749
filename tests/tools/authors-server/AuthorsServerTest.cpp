/*
 * Sends the game's requests through the engine to an in-process authors' server and compares the
 * replies, the status codes and the server's log with exact expectations. The fixture class holds
 * one valid form for each kind of request; tests send it as it stands or change a copy. Other
 * tests rewrite or relink the temporary content folder first and then ask for what it serves. Most
 * refused forms are told apart by their reply text, while refused files are told apart by status.
 * Log checks name the number of requests to wait for, since a line can be written after its reply.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "AuthorsServerFixture.h"
#include "platform/storage/ImageDecoder.h"
#include "platform/video/VideoDecoder.h"

using testing_support::AuthorsServerFixture;
using Json = nlohmann::ordered_json;

namespace {

// Binary mode keeps the bytes as they are on disk, so the result can be compared with a served
// file. A file that cannot be opened reads as an empty string.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class AuthorsServerTest : public AuthorsServerFixture {
protected:
    /// What the game does with a house-ad file of that kind works: pictures decode at their size, a
    /// video opens and lasts a few seconds.
    void ExpectPlayable(int adType, const platform::WebRequest& file) {
        if (adType == 4) {
            // The decoder opens a file, not a buffer, so the reply is written out first. The
            // unnamed stream is closed at the end of its statement, before Open reads the file.
            const auto video = dataDir() / "video.webm";
            std::ofstream(video, std::ios::binary) << file.text();
            std::string error;
            const auto decoder = platform::VideoDecoder::Open(video, error);
            ASSERT_TRUE(decoder) << error;
            EXPECT_EQ(decoder->width(), 320);
            EXPECT_NEAR(decoder->duration(), 3.0, 0.1);
            return;
        }
        const auto picture = platform::ImageDecoder::Decode(file.bytes());
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, adType == 1 ? 256 : 1280);
    }

    // With exceptions turned off, text that is not JSON comes back as a discarded value instead of
    // throwing. The ordered Json type keeps the keys as the server sent them, so tests can compare
    // dump() with a literal string. EXPECT is used because ASSERT needs a function returning void.
    Json PostJson(std::string_view path, const Fields& fields) {
        auto request = Post(path, fields);
        EXPECT_EQ(request.error(), "");
        return Json::parse(request.text(), nullptr, false);
    }

    // The forms are const and shared by the tests; a test that needs a variation works on its own
    // copy.
    const Fields project_ = {
        {"ProjectId", "1001"}, {"Signature", kSignature}, {"Version", "0.1.0"}, {"Platform", "Google"}};
    const Fields placements_ = {{"ProjectId", "1001"}, {"Signature", kSignature}, {"Platform", "Google"}};
    const Fields networks_ = {
        {"ProjectId", "1001"}, {"Signature", kSignature}, {"Platform", "Google"}, {"Brand", "Tundravox"}};
    const Fields promoted_ = {{"ProjectId", "1001"},
                              {"Signature", kSignature},
                              {"Platform", "Google"},
                              {"Brand", "Tundravox"},
                              {"Category", "Action"}};
    // Count tells the server how many numbered ProjectId fields to expect, so the two have to
    // change together.
    const Fields adFiles_ = {{"ProjectId1", "2001"},
                             {"ProjectId2", "2002"},
                             {"Signature", kSignature},
                             {"Platform", "Google"},
                             {"Count", "2"}};
};

TEST_F(AuthorsServerTest, TheSampleAnswersTheStartUpSync) {
    EXPECT_EQ(PostJson("/tvk/fetchproject.php", project_).dump(),
              R"({"TestAds":true,"ShowAds":true,"ShowCrossPromo":true,"EnableLog":true,"CampaignType":3,)"
              R"("CampaignOverride":3})");

    const Json placements = PostJson("/tvk/fetchadplacements.php", placements_);
    ASSERT_EQ(placements["Data"].size(), 7u);
    EXPECT_EQ(placements["Data"][0].dump(), R"({"Placement":"MainMenu","PlacementType":"Both","Use":1})");

    const Json networks = PostJson("/vantrelads/scripts/fetchnetworkdata.php", networks_);
    ASSERT_TRUE(networks["Data"].is_array());
    std::vector<std::string> used;
    for (const Json& record : networks["Data"]) used.push_back(record["Network"]);
    // Every one of the nine networks serves some sequence.
    for (const char* network : {"ADMOB", "ADCOLONY", "APPLOVIN", "FACEBOOK", "INMOBI", "IRONSOURCE",
                                "LEADBOLT", "UNITYADS", "VUNGLE"}) {
        // A record's network name also carries the kind of ad, as in ADMOBBANNER, so a prefix
        // match finds the network. None of the nine names is a prefix of another.
        EXPECT_TRUE(std::ranges::any_of(used, [&](const std::string& n) { return n.starts_with(network); }))
            << network;
    }
    EXPECT_EQ(networks["Data"][0].dump(),
              R"({"Placement":"MainMenu","IterationType":"Sequential","Adtype":5,"SortIndex":0,)"
              R"("Network":"ADMOBBANNER","NetworkListId":1})");
}

TEST_F(AuthorsServerTest, TheSampleAnswersTheHouseAdRequestsAndServesEveryFile) {
    auto projects = Post("/vantrelads/scripts/fetchcpproject.php", promoted_);
    ASSERT_EQ(projects.error(), "");
    const std::string text(projects.text());
    // This reply is two JSON documents with a line feed between them, the project ids and then the
    // promo messages, so it has to be split before parsing. PostJson would not read it as one
    // document.
    const std::size_t lineFeed = text.find('\n');
    ASSERT_NE(lineFeed, std::string::npos);
    EXPECT_EQ(text.substr(0, lineFeed), R"({"Data":[{"Id":2001},{"Id":2002}]})");
    const Json promos = Json::parse(text.substr(lineFeed + 1));
    ASSERT_EQ(promos["Data"].size(), 3u);
    EXPECT_EQ(
        promos["Data"][0].dump(),
        R"({"Project":2001,"PromoMessage":"Race the rooftops at sunset and drift through every corner."})");

    const Json assets = PostJson("/vantrelads/scripts/fetchcpadurl.php", adFiles_);
    ASSERT_EQ(assets["Data"].size(), 6u);
    EXPECT_EQ(
        assets["Data"][0].dump(),
        R"({"Name":"Skyline Drift","Project":2001,"AdType":1,"FileLink":"2001/icon.png",)"
        R"("DownloadLink":"https://play.google.com/store/apps/details?id=com.vantrelinteractive.skylinedrift"})");
    // Follows each link as the game would: the bytes must equal the file in the content folder,
    // and they must also decode as the kind of media that AdType announces.
    for (const Json& record : assets["Data"]) {
        const std::string link = record["FileLink"];
        SCOPED_TRACE(link);
        auto file = Get("/vantrelads/ads/" + link);
        EXPECT_EQ(file.error(), "");
        EXPECT_EQ(file.text(), FileText(content / "ads" / link));
        ExpectPlayable(record["AdType"], file);
    }

    auto region = Get("/region");
    EXPECT_EQ(Json::parse(region.text()).dump(), R"({"is_request_in_eea_or_unknown":false})");
}

TEST_F(AuthorsServerTest, AFormThatDoesNotCheckOutIsAnsweredInvalid) {
    // The form is taken by value, so the shared member stays unchanged. A name that is not in the
    // form changes nothing.
    const auto with = [](Fields fields, const std::string& name, const std::string& value) {
        for (auto& field : fields) {
            if (field.first == name) field.second = value;
        }
        return fields;
    };
    const auto without = [](Fields fields, const std::string& name) {
        std::erase_if(fields, [&](const auto& field) { return field.first == name; });
        return fields;
    };
    struct Case {
        const char* path;
        Fields fields;
        const char* reply;
    };
    // Each case alters one field of a valid form, so the reply can be put down to that field. The
    // first wrong signature has the right length and differs in its last character. A ProjectId
    // written as a path gets the same answer as an unknown one. Count 3 with two ids names the
    // first id that is missing.
    const Case cases[] = {
        {"/tvk/fetchproject.php", with(project_, "Signature", "ricochet-local-authors-server-signaturX"),
         "Invalid Signature"},
        {"/tvk/fetchadplacements.php", with(placements_, "Signature", ""), "Invalid Signature"},
        {"/vantrelads/scripts/fetchnetworkdata.php", with(networks_, "Signature", "x"), "Invalid Signature"},
        {"/vantrelads/scripts/fetchcpproject.php", with(promoted_, "Signature", "x"), "Invalid Signature"},
        {"/vantrelads/scripts/fetchcpadurl.php", with(adFiles_, "Signature", "x"), "Invalid Signature"},
        {"/tvk/fetchproject.php", with(project_, "ProjectId", "1002"), "Invalid Project ID"},
        {"/tvk/fetchproject.php", with(project_, "ProjectId", "../account"), "Invalid Project ID"},
        {"/tvk/fetchproject.php", without(project_, "Version"), "Invalid request: no Version"},
        {"/tvk/fetchproject.php", with(project_, "Platform", "Apple"), "Invalid Platform"},
        {"/vantrelads/scripts/fetchnetworkdata.php", with(networks_, "Brand", "Pebblequay"),
         "Brand mismatch"},
        {"/vantrelads/scripts/fetchcpproject.php", with(promoted_, "Category", "Puzzle"),
         "Category mismatch"},
        {"/vantrelads/scripts/fetchcpadurl.php", with(adFiles_, "Count", "3"),
         "Invalid Count: no ProjectId3"},
        {"/vantrelads/scripts/fetchcpadurl.php", with(adFiles_, "Count", "0"), "Invalid Count"},
        {"/vantrelads/scripts/fetchcpadurl.php", with(adFiles_, "ProjectId2", "7"), "Invalid Project ID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " -> " + c.reply);
        auto request = Post(c.path, c.fields);
        // A refused form is still a completed request: the error stays empty and the refusal is in
        // the body.
        EXPECT_EQ(request.error(), "");
        EXPECT_EQ(request.text(), c.reply);
    }
}

TEST_F(AuthorsServerTest, AFilePathLeavingTheAdsFolderIsRefused) {
    // The link's target is inside the content but outside the ads folder, so a check against the
    // content root alone would let it through.
    std::filesystem::create_directory_symlink(content / "projects", content / "ads" / "escape");
    struct Case {
        const char* path;
        long status;
    };
    // %2f decodes to a slash and %5c to a backslash, so 2001%2f..%2f..%2faccount.json becomes
    // 2001/../../account.json, which climbs out of ads. Leaving the folder gives 403; a missing
    // file or a directory inside it gives 404.
    const Case cases[] = {
        {"/vantrelads/ads/..%2faccount.json", 403},
        {"/vantrelads/ads/2001%2f..%2f..%2faccount.json", 403},
        {"/vantrelads/ads/%2fetc%2fpasswd", 403},
        {"/vantrelads/ads/..%5caccount.json", 403},
        {"/vantrelads/ads/escape/1001.json", 403},
        {"/vantrelads/ads/2001/missing.png", 404},
        {"/vantrelads/ads/2001", 404},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = Get(c.path);
        EXPECT_EQ(request.responseCode(), c.status);
        EXPECT_EQ(request.text(), c.status == 403 ? "Forbidden" : "Not Found");
    }
}

TEST_F(AuthorsServerTest, AContentFolderLinkedOutOfTheContentServesNothingFromThere) {
    // The whole ads folder, and the region reply, linked to a folder beside the content.
    const auto outside = dataDir() / "outside";
    std::filesystem::create_directories(outside / "2001");
    std::ofstream(outside / "hostname") << "not for clients";
    std::ofstream(outside / "2001" / "icon.png") << "not for clients";
    // The real folder has to go first, because a link cannot be created over an existing path.
    std::filesystem::remove_all(content / "ads");
    std::filesystem::create_directory_symlink(outside, content / "ads");
    std::filesystem::remove(content / "region.json");
    std::filesystem::create_symlink(outside / "hostname", content / "region.json");

    // The first two files exist behind the link and the third does not, yet all three get 403, so
    // the reply does not reveal what is there.
    for (const char* path :
         {"/vantrelads/ads/hostname", "/vantrelads/ads/2001/icon.png", "/vantrelads/ads/none"}) {
        SCOPED_TRACE(path);
        auto request = Get(path);
        EXPECT_EQ(request.responseCode(), 403);
        EXPECT_EQ(request.text(), "Forbidden");
    }
    auto region = Get("/region");
    EXPECT_EQ(region.responseCode(), 404);
    EXPECT_EQ(region.text().find("not for clients"), std::string::npos);
}

TEST_F(AuthorsServerTest, NetworkRecordsComeBySequenceThenSortIndex) {
    // List 7 comes before list 9, which puts A first despite its SortIndex of 5. Within list 9, C
    // has index 0, and B and D tie at 1 and keep their order in the file, giving ACBD.
    WriteContent("projects/1001.json", R"({"Brand": "Tundravox", "Platforms": ["Google"], "Networks": [
        {"Network": "B", "SortIndex": 1, "NetworkListId": 9},
        {"Network": "C", "SortIndex": 0, "NetworkListId": 9},
        {"Network": "A", "SortIndex": 5, "NetworkListId": 7},
        {"Network": "D", "SortIndex": 1, "NetworkListId": 9}]})");

    const Json networks = PostJson("/vantrelads/scripts/fetchnetworkdata.php", networks_);

    std::string order;
    for (const Json& record : networks["Data"]) order += record["Network"].get<std::string>();
    EXPECT_EQ(order, "ACBD");
}

TEST_F(AuthorsServerTest, WhatAProjectLacksIsAnsweredAsTheGameExpects) {
    // Brand, Category and Platforms stay in the record because the forms are checked against them;
    // without them the requests would be refused before the missing data mattered.
    WriteContent("projects/1001.json",
                 R"({"Brand": "Tundravox", "Category": "Action", "Platforms": ["Google"]})");
    struct Case {
        const char* path;
        Fields fields;
        const char* reply;
    };
    const Case cases[] = {
        {"/tvk/fetchproject.php", project_, "Sorry, no project record synced for this project"},
        {"/tvk/fetchadplacements.php", placements_, "Sorry, no ad placements synced for this project"},
        {"/vantrelads/scripts/fetchnetworkdata.php", networks_,
         "Sorry, no network data synced for this project"},
        {"/vantrelads/scripts/fetchcpproject.php", promoted_, "No Promo Message Synced"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Post(c.path, c.fields).text(), c.reply);
    }
    WriteContent("projects/1001.json", "{ not json");
    auto broken = Post("/tvk/fetchproject.php", project_);
    EXPECT_EQ(broken.responseCode(), 500);
    const auto lines = ServerLog();
    EXPECT_TRUE(std::ranges::any_of(lines, [](const std::string& line) {
        return line.find("content error: ") == 0 &&
               line.find("1001.json: not valid JSON") != std::string::npos;
    }));
}

TEST_F(AuthorsServerTest, EachRequestLogsOneLineWithoutTheCredential) {
    Post("/tvk/fetchproject.php", project_);
    // The line feed in the signature would split the log entry if the value were written out, and
    // the exact count of three lines below would then fail.
    Post("/tvk/fetchproject.php",
         {{"ProjectId", "1001"}, {"Signature", "wrong\nline"}, {"Version", "0.1.0"}, {"Platform", "Google"}});
    Get("/region");

    const auto lines = ServerLog(3);
    ASSERT_EQ(lines.size(), 3u);
    // Both fragments must be in the same line, whatever the order of the lines. An empty second
    // fragment is found in every string, so it adds no condition.
    const auto has = [&](std::string_view first, std::string_view second) {
        return std::ranges::any_of(lines, [&](const std::string& line) {
            return line.find(first) != std::string::npos && line.find(second) != std::string::npos;
        });
    };
    EXPECT_TRUE(has("POST /tvk/fetchproject.php 200", "Signature=(hidden, 39 characters)"));
    EXPECT_TRUE(has("Signature=(hidden, 10 characters)", "-> \"Invalid Signature\""));
    EXPECT_TRUE(has("GET /region 200", ""));
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(kSignature), std::string::npos) << line;
        EXPECT_EQ(line.find("wrong"), std::string::npos) << line;
    }
}

TEST_F(AuthorsServerTest, TheCredentialStaysOutOfTheLogUnderAnyFieldName) {
    // Every way a client might misname it; only the game's own fields are shown.
    const char* names[] = {"signature",   "UserSignature", "Signature ",     " Signature", "SIGNATURE",
                           "Signature[]", "ProjectIdX",    "ProjectId12345", "Sig\nnature"};
    // The form keeps its valid Signature and gains one extra field holding the same value, so a
    // leak could come only from the way unknown names are logged. ProjectIdX and ProjectId12345
    // begin like fields the game does send, but still count as unknown.
    for (const char* name : names) {
        Fields fields = project_;
        fields.emplace_back(name, kSignature);
        Post("/tvk/fetchproject.php", fields);
    }
    const auto lines = ServerLog(std::size(names));
    ASSERT_EQ(lines.size(), std::size(names));
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(kSignature), std::string::npos) << line;
        // The known fields are logged in alphabetical order, not in the order they were sent, and
        // the signature shows up just as its length.
        EXPECT_NE(line.find("Platform=Google ProjectId=1001 Signature=(hidden, 39 characters) Version=0.1.0"),
                  std::string::npos)
            << line;
        EXPECT_NE(line.find("(1 other fields not logged)"), std::string::npos) << line;
    }
}

}  // namespace
