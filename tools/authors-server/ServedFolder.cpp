#include "ServedFolder.h"

#include <algorithm>
#include <system_error>

namespace authors_server {
namespace {

namespace fs = std::filesystem;

// Without a trailing separator, whose empty last component would count as one more name.
fs::path Normal(const fs::path& path) {
    const fs::path normal = path.lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

// Component-wise, so "ads-old" is not inside "ads".
bool IsInside(const fs::path& path, const fs::path& folder) {
    auto [end, rest] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end() && rest != path.end();
}

}  // namespace

ServedFolder::ServedFolder(fs::path root, const fs::path& folder)
    : root_(Normal(root)), folder_(Normal(root / folder)) {}

ServedFolder::Lookup ServedFolder::Find(std::string_view link, fs::path& file) const {
    if (link.empty() || link.find('\\') != std::string_view::npos ||
        link.find('\0') != std::string_view::npos)
        return Lookup::Outside;
    const fs::path relative(link);
    if (relative.is_absolute()) return Lookup::Outside;
    const fs::path wanted = (folder_ / relative).lexically_normal();
    if (!IsInside(wanted, folder_)) return Lookup::Outside;
    // Where the folder and the file really are decides, not where their names point.
    std::error_code error;
    const fs::path realRoot = fs::canonical(root_, error);
    if (error) return Lookup::Missing;
    const fs::path realFolder = fs::canonical(folder_, error);
    if (error) return Lookup::Missing;
    if (realFolder != realRoot && !IsInside(realFolder, realRoot)) return Lookup::Outside;
    const fs::path real = fs::weakly_canonical(wanted, error);
    if (error || !IsInside(real, realFolder)) return Lookup::Outside;
    if (!fs::is_regular_file(real, error)) return Lookup::Missing;
    file = real;
    return Lookup::Found;
}

}  // namespace authors_server
