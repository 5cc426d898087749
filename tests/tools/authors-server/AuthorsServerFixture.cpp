/*
 * Runs an authors-server inside the test process and sends it requests through the engine's own
 * web client. The constructor copies the sample content before it starts the server on the copy,
 * so content changes made by a test stay in that copy. Post and Get build a request for the
 * server's address, and Complete sends it and steps the engine until the reply is due. Log lines
 * come in through a callback and are read back by polling, with one mutex guarding the list.
 */
#include "AuthorsServerFixture.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/net/WebForm.h"
#include "platform/net/WebRequests.h"

namespace testing_support {

AuthorsServerFixture::AuthorsServerFixture() : content(assetsDir() / "server") {
    engine().Start<platform::WebRequests>();
    std::filesystem::copy(GameAssets() / "server", content, std::filesystem::copy_options::recursive);
    server_ = std::make_unique<authors_server::AuthorsServer>(content, [this](const std::string& line) {
        const std::lock_guard lock(logMutex_);
        serverLog_.push_back(line);
    });
    // Port 0 lets the system pick a free port, so requests must take the address from the server.
    EXPECT_GT(server_->Listen("127.0.0.1", 0), 0);
}

AuthorsServerFixture::~AuthorsServerFixture() {
    // Stopped while the log list and its mutex, which the callback uses, still exist.
    server_->Stop();
}

platform::WebRequest AuthorsServerFixture::Post(std::string_view path, const Fields& fields) {
    platform::WebForm form;
    for (const auto& [name, value] : fields) form.AddField(name, value);
    auto request = platform::WebRequest::Post(server_->Address() + std::string(path), form);
    Complete(request);
    return request;
}

platform::WebRequest AuthorsServerFixture::Get(std::string_view path) {
    auto request = platform::WebRequest::Get(server_->Address() + std::string(path));
    Complete(request);
    return request;
}

void AuthorsServerFixture::Complete(platform::WebRequest& request) {
    request.Send();
    Step(1);
    EXPECT_TRUE(request.isDone());
}

std::vector<std::string> AuthorsServerFixture::ServerLog(std::size_t lines) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (true) {
        {
            const std::lock_guard lock(logMutex_);
            // With the default of 0 this returns at once. After five seconds it returns what there
            // is, so a caller that needs an exact count must check the size.
            if (serverLog_.size() >= lines || std::chrono::steady_clock::now() > giveUp) return serverLog_;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void AuthorsServerFixture::WriteContent(std::string_view relative, std::string_view text) {
    const auto file = content / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void AuthorsServerFixture::SetProjectKey(std::string_view project, const std::string& key,
                                         const nlohmann::json& value) {
    const std::string relative = "projects/" + std::string(project) + ".json";
    // The temporary stream is closed before WriteContent truncates the same file. Parsing into
    // nlohmann::json sorts the keys, so the rewritten record loses its original key order.
    nlohmann::json record = nlohmann::json::parse(std::ifstream(content / relative));
    record[key] = value;
    WriteContent(relative, record.dump());
}

}  // namespace testing_support
