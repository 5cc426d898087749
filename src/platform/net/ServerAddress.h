#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Where the game's own back end lives: the publisher's server (scheme, host and port, no trailing
/// slash; request paths are appended to it) and the region endpoint of the consent step. Both default
/// to the build's RICOCHET_SERVER_URL and RICOCHET_REGION_URL, the local authors-server's address, and
/// `--server` / `--region-url` replace them for a run.
class ServerAddress {
public:
    static const std::string& Base();
    static const std::string& Region();
    static void SetBase(std::string_view url);
    static void SetRegion(std::string_view url);
    /// A publisher's server path on the base address: Url("/tvk/fetchproject.php").
    static std::string Url(std::string_view path);
    /// An http:// or https:// address with a host: what the flags accept.
    static bool IsWebAddress(std::string_view url);
};

}  // namespace platform
