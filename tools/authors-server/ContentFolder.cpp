/*
 * Turns files of the content folder into replies, looking each one up through files_ before
 * opening it. JSON goes through ReadJsonFile, which finds, reads and parses, and reports a failure
 * as an empty optional plus a text in `problem` when the caller passes one. The region reply skips
 * parsing and goes out as stored. Nothing is cached between calls.
 */
#include "ContentFolder.h"

#include <openssl/crypto.h>

#include <fstream>
#include <sstream>

#include "platform/storage/Sha256.h"

namespace authors_server {
namespace {

namespace fs = std::filesystem;

// An empty file gives an empty string, not nullopt, which is kept for a file that cannot be
// opened.
std::optional<std::string> ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The id stays text, so leading zeros count: "007" names 007.json, not 7.json.
bool IsDecimalId(std::string_view id) {
    return !id.empty() && id.size() <= 10 && id.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

bool ContentFolder::SignatureMatches(std::string_view signature) const {
    const auto account = ReadJsonFile("account.json", nullptr);
    // contains() is false for anything but an object, so an account.json holding [] is refused
    // here before the lookup by key.
    if (!account || !account->contains("SignatureSha256") || !(*account)["SignatureSha256"].is_string())
        return false;
    const std::string expected = (*account)["SignatureSha256"].get<std::string>();
    const std::string given = platform::Sha256::Hex(signature);
    // CRYPTO_memcmp reads the same length from both sides, so the sizes must match first.
    return expected.size() == given.size() && CRYPTO_memcmp(expected.data(), given.data(), given.size()) == 0;
}

std::optional<ContentFolder::Json> ContentFolder::Project(std::string_view id, std::string* problem) const {
    // Only digits reach the file system: the id names a file.
    if (!IsDecimalId(id)) return std::nullopt;
    const std::string file = "projects/" + std::string(id) + ".json";
    fs::path found;
    // A missing project leaves `problem` untouched, while one leading outside goes on to
    // ReadJsonFile, which fills it in.
    if (files_.Find(file, found) == ServedFolder::Lookup::Missing) return std::nullopt;
    auto project = ReadJsonFile(file, problem);
    if (project && !project->is_object()) {
        if (problem) *problem = (root_ / file).string() + ": not a JSON object";
        return std::nullopt;
    }
    return project;
}

std::optional<std::string> ContentFolder::RegionReply() const {
    fs::path file;
    return files_.Find("region.json", file) == ServedFolder::Lookup::Found ? ReadText(file) : std::nullopt;
}

// Any valid JSON passes, even without a SignatureSha256.
bool ContentFolder::Readable(std::string& problem) const {
    return ReadJsonFile("account.json", &problem).has_value();
}

std::optional<ContentFolder::Json> ContentFolder::ReadJsonFile(std::string_view relative,
                                                               std::string* problem) const {
    const fs::path named = root_ / relative;
    fs::path file;
    const auto lookup = files_.Find(relative, file);
    const auto text = lookup == ServedFolder::Lookup::Found ? ReadText(file) : std::nullopt;
    if (!text) {
        if (problem)
            *problem = named.string() + (lookup == ServedFolder::Lookup::Outside
                                             ? ": leads outside the content folder"
                                             : ": cannot be read");
        return std::nullopt;
    }
    // With exceptions off, bad syntax yields a discarded value.
    Json json = Json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        if (problem) *problem = named.string() + ": not valid JSON";
        return std::nullopt;
    }
    return json;
}

}  // namespace authors_server
