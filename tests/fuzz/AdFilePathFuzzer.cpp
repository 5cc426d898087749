// The authors-server's house-ad file paths: whatever a request names, only files inside the ads folder
// are ever served.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "ContentFolder.h"

namespace {

namespace fs = std::filesystem;

/// A content folder with one ad file, a secret beside the ads folder and a symbolic link from inside the
/// ads folder to outside it; removed when the run ends.
class Content {
public:
    Content() : root_(fs::temp_directory_path() / ("ricochet-fuzz-ads-" + std::to_string(::getpid()))) {
        fs::create_directories(root_ / "ads" / "2001");
        std::ofstream(root_ / "ads" / "2001" / "icon.png") << "icon";
        std::ofstream(root_ / "account.json") << "secret";
        fs::create_directory_symlink(root_, root_ / "ads" / "up");
        ads_ = fs::canonical(root_ / "ads");
    }
    ~Content() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    authors_server::ContentFolder folder() const { return authors_server::ContentFolder(root_); }
    bool InsideAds(const fs::path& file) const {
        const auto [end, rest] = std::mismatch(ads_.begin(), ads_.end(), file.begin(), file.end());
        return end == ads_.end() && rest != file.end();
    }

private:
    fs::path root_;
    fs::path ads_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Content content;
    const std::string_view link(reinterpret_cast<const char*>(data), size);
    fs::path file;
    if (content.folder().AdFile(link, file) != authors_server::ContentFolder::FileLookup::Found) return 0;
    if (!content.InsideAds(file)) {
        std::fprintf(stderr, "served a file outside the ads folder: %s\n", file.c_str());
        std::abort();
    }
    return 0;
}
