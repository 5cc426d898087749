#pragma once

#include <string>

namespace platform::sdk {

/// How one network's SDK behaves for one ad kind in the sandbox. Times are real seconds.
struct AdLoadProfile {
    std::string Network = "*";  ///< "*": every network without an entry of its own
    std::string Kind = "*";     ///< an `AdKind` name, or "*"
    double LatencySeconds = 0.5;
    double FillRate = 1.0;  ///< [0, 1]: the share of loads that fill
    std::string Error = "No fill";
    double ExpirySeconds = 3600.0;
    double VideoSeconds = 5.0;  ///< how long a rewarded video runs before it rewards

    template <class V>
    void Fields(V& v) {
        v("Network", Network);
        v("Kind", Kind);
        v("LatencySeconds", LatencySeconds);
        v("FillRate", FillRate);
        v("Error", Error);
        v("ExpirySeconds", ExpirySeconds);
        v("VideoSeconds", VideoSeconds);
    }
};

}  // namespace platform::sdk
