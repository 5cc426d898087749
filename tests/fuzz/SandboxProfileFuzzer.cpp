// The ad sandbox's profile as the SDK stand-ins read it: whatever it keeps passes its range checks, so
// every load, fill draw and expiry works with sound numbers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzWorkspace.h"
#include "platform/sdk/SandboxProfile.h"

using platform::sdk::AdKind;
using platform::sdk::AdLoadProfile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzWorkspace::Get();
    std::vector<std::string> problems;
    const auto profile = platform::sdk::SandboxProfile::Parse(fuzzing::AsText(data, size), problems);
    fuzzing::Require(profile || !problems.empty(), "a refused profile says why");
    if (!profile) return 0;
    for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::Native}) {
        const AdLoadProfile ad = profile->For("AdMob", kind);
        fuzzing::Require(std::isfinite(ad.LatencySeconds) && ad.LatencySeconds >= 0, "latency is 0 or more");
        fuzzing::Require(ad.FillRate >= 0 && ad.FillRate <= 1, "fill rate lies in [0, 1]");
        fuzzing::Require(std::isfinite(ad.ExpirySeconds) && ad.ExpirySeconds > 0, "expiry is above 0");
        fuzzing::Require(std::isfinite(ad.VideoSeconds) && ad.VideoSeconds >= 0, "video length is 0 or more");
    }
    return 0;
}
