#pragma once

#include <filesystem>
#include <string_view>

namespace authors_server {

/// The files a client may be served from one folder of the server's: a path is looked up only where it
/// really lies once every symbolic link is followed, the folder's own included, so neither a link to a
/// file nor a linked folder can hand out anything beyond `root`.
class ServedFolder {
public:
    enum class Lookup { Found, Missing, Outside };

    /// The files below `root` / `folder`; an empty `folder` serves the whole of `root`.
    ServedFolder(std::filesystem::path root, const std::filesystem::path& folder = {});

    /// The regular file at the client's `link` (relative, '/'-separated): Outside when the path, or the
    /// folder itself, would lead out (by "..", an absolute path, a backslash, a NUL or a symbolic link),
    /// Missing when no regular file is there. `file` is then the resolved path to read.
    Lookup Find(std::string_view link, std::filesystem::path& file) const;

private:
    std::filesystem::path root_;
    std::filesystem::path folder_;
};

}  // namespace authors_server
