#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crosspromo/CrossPromoData.h"
#include "crosspromo/CrossPromoURL.h"

namespace VantrelInteractive::Coinvale {

/// Readers of the house-ad list replies; none, with `problem` saying why, when a reply is not the JSON
/// expected, so that nothing half-read is kept.
class CrossPromoReplies {
public:
    /// Line 1 lists the promoted projects (objects keyed "Id"), line 2 their statements. One entry per
    /// listed project, in list order, with the statements about it in reply order; statements about
    /// projects not listed are dropped.
    static std::optional<std::vector<CrossPromoData>> ReadProjectList(std::string_view body,
                                                                      std::string& problem);
    static std::optional<std::vector<CrossPromoURL>> ReadAssetList(std::string_view body,
                                                                   std::string& problem);
};

}  // namespace VantrelInteractive::Coinvale
