/*
 * Builds event names and log lines and passes them to the static calls of the GameAnalytics kit,
 * holding no state of its own. Scene and level calls become Start, Complete or Fail progression
 * events, while house-ad and pacing calls become design events whose id is joined with colons.
 * Coinvale::InitializeCV adds this component and runs InitializeAnalytics first; Coinvale's
 * forwarding methods check that the library has started before they call in here.
 */
#include "ads/CV_GameAnalytics.h"

#include <string>

#include "platform/object/EnumNames.h"
#include "platform/sdk/GameAnalyticsSdk.h"
#include "project/SharedUtils.h"

namespace VantrelInteractive::Coinvale {

using platform::sdk::GameAnalyticsSdk;
using platform::sdk::ProgressionStatus;
using Shared::SharedUtils;

void CV_GameAnalytics::InitializeAnalytics() {
    SharedUtils::ShowMessage_CV("Setting up GameAnalytics !");
    GameAnalyticsSdk::Initialize(kSettingsResource);
}

void CV_GameAnalytics::SceneLoadEvent(std::string_view LevelName) {
    GameAnalyticsSdk::AddProgressionEvent(ProgressionStatus::Start, LevelName);
    // The + chain joins std::string values, so the string_view is copied into one first.
    SharedUtils::ShowMessage_CV("GameAnalytics: Scene Started -> Scene Name : " + std::string(LevelName));
}

void CV_GameAnalytics::SceneLoadEvent(std::string_view LevelName, std::int32_t LevelIndex) {
    // Converted once because the text is used twice: as the second part of the progression event
    // and in the log line. Index 7 is sent as "7".
    const std::string level = std::to_string(LevelIndex);
    GameAnalyticsSdk::AddProgressionEvent(ProgressionStatus::Start, LevelName, level);
    SharedUtils::ShowMessage_CV("GameAnalytics: Scene Started -> Scene Name : " + std::string(LevelName) +
                                " | Level : " + level);
}

// The level arrives as text, since Coinvale turns its integer into a string first: 12 is sent as
// "12". A scene load also uses the Start status, so the two differ only in the text they carry.
void CV_GameAnalytics::LevelStartEvent(std::string_view LevelIndex) {
    GameAnalyticsSdk::AddProgressionEvent(ProgressionStatus::Start, LevelIndex);
    SharedUtils::ShowMessage_CV("GameAnalytics: Level Start -> Level : " + std::string(LevelIndex));
}

void CV_GameAnalytics::LevelWinEvent(std::string_view LevelIndex) {
    GameAnalyticsSdk::AddProgressionEvent(ProgressionStatus::Complete, LevelIndex);
    SharedUtils::ShowMessage_CV("GameAnalytics: Level Win -> Level : " + std::string(LevelIndex));
}

void CV_GameAnalytics::LevelFailedEvent(std::string_view LevelIndex) {
    GameAnalyticsSdk::AddProgressionEvent(ProgressionStatus::Fail, LevelIndex);
    SharedUtils::ShowMessage_CV("GameAnalytics: Level Fail -> Level : " + std::string(LevelIndex));
}

void CV_GameAnalytics::CrossPromoAdDisplayed(Shared::AdTypes adType, std::string_view ApplicationName) {
    CrossPromoEvent(adType, ApplicationName, "Displayed");
}

void CV_GameAnalytics::CrossPromoAdClicked(Shared::AdTypes adType, std::string_view ApplicationName) {
    CrossPromoEvent(adType, ApplicationName, "Clicked");
}

void CV_GameAnalytics::FullScreenAdPaced(Shared::PlacementNames placement, PacingRule rule) {
    GameAnalyticsSdk::AddDesignEvent("Coinvale:Paced:" + platform::EnumName(placement) + ":" +
                                     platform::EnumName(rule));
}

// Shared by the displayed and clicked events, so both ids have the same five parts and differ only
// in the last. A click on "Puzzle" gives "VantrleAds:<kind>:Puzzle:<platform>:Clicked".
void CV_GameAnalytics::CrossPromoEvent(Shared::AdTypes adType, std::string_view ApplicationName,
                                       std::string_view action) {
    const std::string kind = platform::EnumName(adType);
    const std::string name(ApplicationName);
    const std::string platformName = platform::EnumName(SharedUtils::GetCurrentPlatform());
    GameAnalyticsSdk::AddDesignEvent("VantrleAds:" + kind + ":" + name + ":" + platformName + ":" +
                                     std::string(action));
    SharedUtils::ShowMessage_CV("GameAnalytics: VantrelAds [" + kind + "] : " + std::string(action) +
                                " -> Application Name : " + name + " Platform: " + platformName);
}

}  // namespace VantrelInteractive::Coinvale
