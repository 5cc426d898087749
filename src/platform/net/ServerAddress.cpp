/*
 * Keeps two process-wide addresses in function-local statics, set from the build's macros on first
 * use. The getters return references to them, so a reference held across a setter call reads the
 * new address.
 */
#include "platform/net/ServerAddress.h"

namespace platform {
namespace {

// Without this, a base ending in a slash and a path starting with one would join with two.
std::string WithoutTrailingSlashes(std::string_view url) {
    while (url.ends_with('/')) url.remove_suffix(1);
    return std::string(url);
}

std::string& BaseAddress() {
    static std::string base = WithoutTrailingSlashes(RICOCHET_SERVER_URL);
    return base;
}

std::string& RegionAddress() {
    static std::string region = RICOCHET_REGION_URL;
    return region;
}

}  // namespace

const std::string& ServerAddress::Base() {
    return BaseAddress();
}

const std::string& ServerAddress::Region() {
    return RegionAddress();
}

void ServerAddress::SetBase(std::string_view url) {
    BaseAddress() = WithoutTrailingSlashes(url);
}

void ServerAddress::SetRegion(std::string_view url) {
    RegionAddress() = std::string(url);
}

std::string ServerAddress::Url(std::string_view path) {
    return Base() + std::string(path);
}

bool ServerAddress::IsWebAddress(std::string_view url) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.starts_with(scheme)) {
            // A bare scheme, or one followed at once by another slash, has no host and is refused.
            const std::string_view rest = url.substr(scheme.size());
            return !rest.empty() && rest.front() != '/';
        }
    }
    return false;
}

}  // namespace platform
