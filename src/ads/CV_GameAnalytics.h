#pragma once

#include <cstdint>
#include <string_view>

#include "ads/PacingRule.h"
#include "core/AdTypes.h"
#include "core/PlacementNames.h"
#include "platform/object/Component.h"

namespace VantrelInteractive::Coinvale {

/// Turns the library's milestones into analytics progression events and house-ad activity into design
/// events, handing each to the analytics kit before logging it. A component of the mediation object.
class CV_GameAnalytics : public platform::Component {
public:
    static constexpr std::string_view kSettingsResource = "GameAnalytics/GameAnalytics";

    void InitializeAnalytics();

    void SceneLoadEvent(std::string_view LevelName);
    void SceneLoadEvent(std::string_view LevelName, std::int32_t LevelIndex);
    void LevelStartEvent(std::string_view LevelIndex);
    void LevelWinEvent(std::string_view LevelIndex);
    void LevelFailedEvent(std::string_view LevelIndex);
    /// Design event "VantrleAds:<kind>:<name>:<platform>:Displayed"; the prefix is spelt so in the data.
    void CrossPromoAdDisplayed(Shared::AdTypes adType, std::string_view ApplicationName);
    void CrossPromoAdClicked(Shared::AdTypes adType, std::string_view ApplicationName);
    /// Design event "Coinvale:Paced:<placement>:<rule>", so the publisher sees what a rule costs. Sent
    /// without a line of its own: the mediation's pacing line names both already.
    void FullScreenAdPaced(Shared::PlacementNames placement, PacingRule rule);

private:
    void CrossPromoEvent(Shared::AdTypes adType, std::string_view ApplicationName, std::string_view action);
};

}  // namespace VantrelInteractive::Coinvale
