/*
 * Parses into a local reply that is handed out only after FromJson succeeds, so a rejected body
 * yields no reply.
 */
#include "ads/GoogleServiceResponse.h"

#include "platform/object/Json.h"

namespace VantrelInteractive::Coinvale {

std::optional<GoogleServiceResponse> GoogleServiceResponse::Parse(std::string_view body) {
    if (body.empty()) return std::nullopt;
    GoogleServiceResponse reply;
    if (!platform::FromJson(body, reply)) return std::nullopt;
    return reply;
}

}  // namespace VantrelInteractive::Coinvale
