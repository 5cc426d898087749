#pragma once

#include <string>
#include <string_view>

namespace platform::sdk::admob {

/// The AdMob SDK's start-up.
class MobileAds {
public:
    static constexpr std::string_view kNetwork = "AdMob";

    static void Initialize(std::string_view appId);
    /// The application id the SDK was started with; empty before.
    static const std::string& AppId();
};

}  // namespace platform::sdk::admob
