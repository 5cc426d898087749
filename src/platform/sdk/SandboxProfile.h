#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/AdKind.h"
#include "platform/sdk/AdLoadProfile.h"

namespace platform::sdk {

/// The ad sandbox's behaviour per network and ad kind: load latency, fill, failure text, expiry and
/// video length. Read from "AdSandbox.json" in the data folder, else "Resources/Sdk/AdSandbox.json" in
/// the assets, else the built-in defaults (every load fills after half a second).
struct SandboxProfile {
    std::int32_t Seed = 1;  ///< the fill draws repeat run after run
    std::vector<AdLoadProfile> Ads;

    template <class V>
    void Fields(V& v) {
        v("Seed", Seed);
        v("Ads", Ads);
    }

    /// None when the text is not a profile; entries with a value out of range are dropped, and each
    /// problem is described.
    static std::optional<SandboxProfile> Parse(std::string_view text, std::vector<std::string>& problems);
    static SandboxProfile Load();
    /// The entry for exactly this network and kind, else the network's "*", else "*" for the kind,
    /// else "*" for both, else the defaults.
    AdLoadProfile For(std::string_view network, AdKind kind) const;
};

}  // namespace platform::sdk
