#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Tavrik {

/// The scope of the project's house-ad campaign; the game stores it and never acts on it.
enum class CampaignType : std::int32_t {
    LocalCampaign = 0,
    BrandCampaign = 1,
    CategoryCampaign = 2,
    UniversalCampaign = 3,
};

constexpr auto EnumNames(CampaignType) {
    using E = platform::EnumEntry<CampaignType>;
    return std::array{E{CampaignType::LocalCampaign, "LocalCampaign"},
                      E{CampaignType::BrandCampaign, "BrandCampaign"},
                      E{CampaignType::CategoryCampaign, "CategoryCampaign"},
                      E{CampaignType::UniversalCampaign, "UniversalCampaign"}};
}

}  // namespace VantrelInteractive::Tavrik
