#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ServedFolder.h"

namespace authors_server {

/// The publisher's content on disk, read afresh on every request so an author's edit shows at once:
///   account.json          {"Publisher": …, "SignatureSha256": hex of the developer credential's SHA-256}
///   region.json           the region endpoint's reply
///   projects/<id>.json    one project: identity, switches, placements, sequences, house-ad material
///   ads/<id>/…            the house-ad files, served below "/vantrelads/ads/"
/// Only the credential's digest is stored, so the folder can be shared without handing out the key.
class ContentFolder {
public:
    using Json = nlohmann::ordered_json;

    explicit ContentFolder(std::filesystem::path root)
        : root_(std::move(root)), files_(root_), ads_(root_, "ads") {}

    /// Whether `signature` is the account's credential (compared by digest, in constant time).
    bool SignatureMatches(std::string_view signature) const;
    /// The project record with this id, none when there is none (or it cannot be read: logged by the caller
    /// through `problem`).
    std::optional<Json> Project(std::string_view id, std::string* problem = nullptr) const;
    /// The region endpoint's reply text, none when the folder has no region.json.
    std::optional<std::string> RegionReply() const;

    using FileLookup = ServedFolder::Lookup;
    /// The house-ad file at `link` below ads/, looked up as ServedFolder does: a linked ads/ folder that
    /// leads out of the content folder serves nothing.
    FileLookup AdFile(std::string_view link, std::filesystem::path& file) const {
        return ads_.Find(link, file);
    }
    const ServedFolder& ads() const { return ads_; }

    const std::filesystem::path& root() const { return root_; }
    /// Whether account.json can be read: the folder is content at all.
    bool Readable(std::string& problem) const;

private:
    /// A JSON file named relative to the root, read only where it really lies inside the folder.
    std::optional<Json> ReadJsonFile(std::string_view relative, std::string* problem) const;

    std::filesystem::path root_;
    ServedFolder files_;
    ServedFolder ads_;
};

}  // namespace authors_server
