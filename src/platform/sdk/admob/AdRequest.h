#pragma once

#include <map>
#include <string>

namespace platform::sdk::admob {

/// One ad request with its network extras (key, text), such as the consent signal.
struct AdRequest {
    std::map<std::string, std::string> extras;

    AdRequest& AddExtra(std::string key, std::string value) {
        extras[std::move(key)] = std::move(value);
        return *this;
    }
};

}  // namespace platform::sdk::admob
