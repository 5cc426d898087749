/*
 * Turns request values into reads below one root folder and reports failure through return values:
 * an empty optional, false or a lookup result. The JSON lookups share one reader, which opens and
 * parses the file again on each call, so nothing is cached between requests. Ids and links are
 * checked as text before they touch the disk, and ad links a second time after symbolic links are
 * resolved.
 */
#include "ContentFolder.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/storage/Sha256.h"

namespace authors_server {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsDecimalId(std::string_view id) {
    return !id.empty() && id.size() <= 10 && id.find_first_not_of("0123456789") == std::string_view::npos;
}

// Component-wise, so "ads-old" is not inside "ads".
bool IsInside(const fs::path& path, const fs::path& folder) {
    // The whole folder must match and at least one component must follow, so the folder itself
    // does not count as inside.
    auto [end, rest] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end() && rest != path.end();
}

}  // namespace

bool ContentFolder::SignatureMatches(std::string_view signature) const {
    const auto account = ReadJsonFile(root_ / "account.json", nullptr);
    // The order matters: contains() is false for anything but an object, and the const operator[]
    // needs a key that exists.
    if (!account || !account->contains("SignatureSha256") || !(*account)["SignatureSha256"].is_string())
        return false;
    const std::string expected = (*account)["SignatureSha256"].get<std::string>();
    const std::string given = platform::Sha256::Hex(signature);
    // The sizes are compared first because CRYPTO_memcmp reads given.size() bytes from both. The
    // hex is compared as text, so the stored digest must use the same letter case as Sha256::Hex.
    return expected.size() == given.size() && CRYPTO_memcmp(expected.data(), given.data(), given.size()) == 0;
}

std::optional<ContentFolder::Json> ContentFolder::Project(std::string_view id, std::string* problem) const {
    // Only digits reach the file system: the id names a file.
    if (!IsDecimalId(id)) return std::nullopt;
    const fs::path file = root_ / "projects" / (std::string(id) + ".json");
    // An unknown id leaves `problem` untouched; only a file that exists but is unusable fills it.
    if (!fs::exists(file)) return std::nullopt;
    auto project = ReadJsonFile(file, problem);
    if (project && !project->is_object()) {
        if (problem) *problem = file.string() + ": not a JSON object";
        return std::nullopt;
    }
    return project;
}

std::optional<std::string> ContentFolder::RegionReply() const {
    return ReadText(root_ / "region.json");
}

ContentFolder::FileLookup ContentFolder::AdFile(std::string_view link, fs::path& file) const {
    if (link.empty() || link.find('\\') != std::string_view::npos ||
        link.find('\0') != std::string_view::npos)
        return FileLookup::Outside;
    const fs::path relative(link);
    if (relative.is_absolute()) return FileLookup::Outside;
    const fs::path folder = (root_ / "ads").lexically_normal();
    // Normalizing resolves ".." before the check: "7/../8/a.png" becomes ads/8/a.png and passes,
    // while "7/../../region.json" lands beside ads and is Outside.
    const fs::path wanted = (folder / relative).lexically_normal();
    if (!IsInside(wanted, folder)) return FileLookup::Outside;
    std::error_code error;
    if (!fs::is_regular_file(wanted, error)) return FileLookup::Missing;
    // A symbolic link inside the folder may still point out of it.
    const fs::path real = fs::canonical(wanted, error);
    const fs::path realFolder = fs::canonical(folder, error);
    // `error` holds only the second call's result; had the first failed, `real` would be empty and
    // IsInside would refuse it.
    if (error || !IsInside(real, realFolder)) return FileLookup::Outside;
    file = real;
    return FileLookup::Found;
}

bool ContentFolder::Readable(std::string& problem) const {
    // Any valid JSON passes, even without a digest; SignatureMatches then refuses every
    // credential.
    return ReadJsonFile(root_ / "account.json", &problem).has_value();
}

std::optional<ContentFolder::Json> ContentFolder::ReadJsonFile(const fs::path& file,
                                                               std::string* problem) const {
    const auto text = ReadText(file);
    if (!text) {
        if (problem) *problem = file.string() + ": cannot be read";
        return std::nullopt;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value.
    Json json = Json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        if (problem) *problem = file.string() + ": not valid JSON";
        return std::nullopt;
    }
    return json;
}

}  // namespace authors_server
