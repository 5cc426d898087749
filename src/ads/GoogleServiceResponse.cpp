#include "ads/GoogleServiceResponse.h"

#include <vector>

#include "platform/object/Json.h"

namespace VantrelInteractive::Coinvale {

std::optional<GoogleServiceResponse> GoogleServiceResponse::Parse(std::string_view body,
                                                                  std::string& problem) {
    constexpr std::string_view kKey = "is_request_in_eea_or_unknown";
    if (body.empty()) {
        problem = "an empty body";
        return std::nullopt;
    }
    GoogleServiceResponse reply;
    std::vector<std::string> problems;
    if (!platform::FromJson(body, reply, &problems) || !problems.empty()) {
        problem = problems.empty() ? "not a JSON object" : problems.front();
        return std::nullopt;
    }
    // Without the key the reply says nothing of the region; reading it as "outside the EEA" would guess.
    if (!platform::JsonHasKey(body, kKey)) {
        problem = "no \"" + std::string(kKey) + "\" key";
        return std::nullopt;
    }
    return reply;
}

}  // namespace VantrelInteractive::Coinvale
