#pragma once

#include <optional>
#include <string>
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

    /// None, with `problem` saying why, for an empty body and for one that is not a JSON object holding
    /// the key as a boolean: the region stays unknown.
    static std::optional<GoogleServiceResponse> Parse(std::string_view body, std::string& problem);
};

}  // namespace VantrelInteractive::Coinvale
