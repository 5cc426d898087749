#pragma once

#include <string>
#include <string_view>

namespace platform::sdk::inmobi {

/// InMobi's start-up with the publisher's account.
class InMobiPlugin {
public:
    static constexpr std::string_view kNetwork = "InMobi";

    explicit InMobiPlugin(const std::string& accountId);
    /// The account the SDK was started with; empty before.
    static const std::string& AccountId();
};

}  // namespace platform::sdk::inmobi
