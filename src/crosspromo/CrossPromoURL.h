#pragma once

#include <cstdint>
#include <string>

namespace VantrelInteractive::Coinvale {

/// One house-ad file of a promoted project: where it lies (below the server's ad folder and below the
/// persistent data folder alike) and the store page a tap on it opens.
struct CrossPromoURL {
    std::string Name;
    std::int32_t Project = 0;
    std::int32_t AdType = 0;  ///< an `AdTypes` value: 1 icon, 2 full-screen picture, 4 video
    std::string FileLink;     ///< "<Project>/<file>"
    std::string DownloadLink;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Project", Project);
        v("AdType", AdType);
        v("FileLink", FileLink);
        v("DownloadLink", DownloadLink);
    }
};

}  // namespace VantrelInteractive::Coinvale
