#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "AuthorsServer.h"
#include "platform/net/WebRequest.h"
#include "support/EngineFixture.h"

namespace testing_support {

/// The game's engine beside an in-process authors-server on 127.0.0.1 with a free port, serving a
/// temporary copy of the sample content that a test may change.
class AuthorsServerFixture : public EngineFixture {
protected:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    static constexpr const char* kSignature = "ricochet-local-authors-server-signature";

    AuthorsServerFixture();
    ~AuthorsServerFixture() override;

    /// Posts the form through the engine, as the game does, and steps until the reply is in.
    platform::WebRequest Post(std::string_view path, const Fields& fields);
    platform::WebRequest Get(std::string_view path);
    /// The server's log lines, once there are at least `lines`: a request's line is written after its
    /// reply went out, so it can lag behind the reply a little.
    std::vector<std::string> ServerLog(std::size_t lines = 0);
    void WriteContent(std::string_view relative, std::string_view text);
    /// Replaces one key of a project's record ("projects/<project>.json").
    void SetProjectKey(std::string_view project, const std::string& key, const nlohmann::json& value);
    authors_server::AuthorsServer& server() { return *server_; }
    /// The server's base address, "http://127.0.0.1:PORT".
    std::string Address() const { return server_->Address(); }

    std::filesystem::path content;

private:
    void Complete(platform::WebRequest& request);

    std::mutex logMutex_;
    std::vector<std::string> serverLog_;
    std::unique_ptr<authors_server::AuthorsServer> server_;
};

}  // namespace testing_support
