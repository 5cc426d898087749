#pragma once

#include <optional>
#include <string_view>

namespace VantrelInteractive::Coinvale {

/// The region endpoint's reply.
struct GoogleServiceResponse {
    bool is_request_in_eea_or_unknown = false;

    bool IsFromEEA() const { return is_request_in_eea_or_unknown; }

    template <class V>
    void Fields(V& v) {
        v("is_request_in_eea_or_unknown", is_request_in_eea_or_unknown);
    }

    /// None for an empty body and for a body that is not a JSON object: the region stays unknown.
    static std::optional<GoogleServiceResponse> Parse(std::string_view body);
};

}  // namespace VantrelInteractive::Coinvale
