/*
 * Checks that a page folder is served beside the sync's paths with the right content types, and
 * that links or encoded paths leading out of it get 403. The fixture builds the folder inside the
 * test's data directory, then Client() starts a second server on its first call and reuses it
 * afterwards. Settings such as the reply delay are therefore made before that call. The destructor
 * stops the server while the members it uses are still alive.
 */
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "AuthorsServerFixture.h"

namespace {

namespace fs = std::filesystem;

/// A second in-process server that also serves a browser build's folder, beside the fixture's content.
class ServedPageTest : public testing_support::AuthorsServerFixture {
protected:
    ServedPageTest() : web(dataDir() / "web") {
        fs::create_directories(web / "assets");
        // Each file holds its own relative name as text, so a reply's body tells which file was
        // served.
        for (const char* name : {"index.html", "ricochet.js", "ricochet.wasm", "ricochet.data", "style.css",
                                 "assets/manifest.json", "assets/splash.png"})
            WriteFile(web / name, name);
        WriteFile(dataDir() / "secret.txt", "secret");
        // Both links lie inside the folder but resolve outside it, so checking the text of a path
        // would not be enough to catch them.
        fs::create_symlink(dataDir() / "secret.txt", web / "linked.txt");
        fs::create_directory_symlink(dataDir(), web / "linked");
    }
    ~ServedPageTest() override { page_.Stop(); }

    static void WriteFile(const fs::path& file, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the file is complete on
        // return. Its directory must exist already.
        std::ofstream(file, std::ios::binary) << text;
    }
    httplib::Client Client() {
        // A negative port means not started yet. Listening on port 0 lets the system pick a free
        // port, which is kept for later calls.
        if (port_ < 0) {
            page_.ServeWeb(web);
            port_ = page_.Listen("127.0.0.1", 0);
        }
        return httplib::Client("127.0.0.1", port_);
    }

    fs::path web;
    authors_server::AuthorsServer page_{content, [](const std::string&) {}};

private:
    int port_ = -1;
};

TEST_F(ServedPageTest, ThePageIsServedBesideTheSyncWithItsContentTypes) {
    struct Case {
        const char* path;
        int status;
        const char* body;
        const char* type;
    };
    // The escapes %2f, %2e and %5c stand for a slash, a dot and a backslash. "/%2fetc%2fhostname"
    // decodes to "//etc/hostname", which is an absolute path once its first slash is removed.
    const Case cases[] = {
        {"/", 200, "index.html", "text/html; charset=utf-8"},
        {"/index.html", 200, "index.html", "text/html; charset=utf-8"},
        {"/ricochet.js", 200, "ricochet.js", "text/javascript; charset=utf-8"},
        {"/ricochet.wasm", 200, "ricochet.wasm", "application/wasm"},
        {"/ricochet.data", 200, "ricochet.data", "application/octet-stream"},
        {"/style.css", 200, "style.css", "text/css; charset=utf-8"},
        {"/assets/manifest.json", 200, "assets/manifest.json", "application/json"},
        {"/assets/splash.png?v=2", 200, "assets/splash.png", "image/png"},
        // The sync's own paths keep their handlers.
        {"/region", 200, R"({"is_request_in_eea_or_unknown": false})", "application/json"},
        {"/vantrelads/ads/2001/missing.png", 404, "Not Found", "text/plain; charset=utf-8"},
        // No folder is listed, and nothing outside the folder is served, however it is named.
        {"/assets", 404, "Not Found", "text/plain; charset=utf-8"},
        {"/assets/", 404, "Not Found", "text/plain; charset=utf-8"},
        {"/missing.js", 404, "Not Found", "text/plain; charset=utf-8"},
        {"/linked.txt", 403, "Forbidden", "text/plain; charset=utf-8"},
        {"/linked/secret.txt", 403, "Forbidden", "text/plain; charset=utf-8"},
        {"/..%2fsecret.txt", 403, "Forbidden", "text/plain; charset=utf-8"},
        {"/assets/%2e%2e/%2e%2e/secret.txt", 403, "Forbidden", "text/plain; charset=utf-8"},
        {"/%2fetc%2fhostname", 403, "Forbidden", "text/plain; charset=utf-8"},
        {"/..%5csecret.txt", 403, "Forbidden", "text/plain; charset=utf-8"},
    };
    auto client = Client();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto reply = client.Get(c.path);
        // A failed transfer gives an empty result, which must not be dereferenced below.
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, c.status);
        EXPECT_TRUE(reply->body.starts_with(c.body)) << reply->body;
        EXPECT_EQ(reply->get_header_value("Content-Type"), c.type);
    }
}

TEST_F(ServedPageTest, ADelayHoldsEveryReplyAtLeastThatLong) {
    constexpr auto kDelay = std::chrono::milliseconds(150);
    page_.DelayReplies(kDelay);
    auto client = Client();
    for (const char* path : {"/", "/region"}) {
        SCOPED_TRACE(path);
        const auto sent = std::chrono::steady_clock::now();
        const auto reply = client.Get(path);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
        // Just a lower bound is checked, so a slow machine cannot fail the test.
        EXPECT_GE(std::chrono::steady_clock::now() - sent, kDelay);
    }
}

}  // namespace
