/*
 * Serves interstitials and rewarded videos from one SDK that treats both as named modules.
 * Requests cache a module, showing loads it, and readiness is asked of AppTracker rather than kept
 * in flags. The SDK's events are shared by both modules, so the cached and failed handlers compare
 * the module name with kRewardModule to choose the ad kind, while the closed event's reward flag
 * decides whether a reward is reported.
 */
#include "ads/networks/CV_Leadbolt.h"

#include "platform/object/GameObject.h"
#include "platform/sdk/leadbolt/AppTracker.h"
#include "project/SharedUtils.h"

namespace VantrelInteractive::Coinvale {

using platform::sdk::leadbolt::AppTracker;
using platform::sdk::leadbolt::AppTrackerOrientation;
using Shared::SharedUtils;

namespace {

const std::string kInterstitialModule = "inapp";
const std::string kRewardModule(AppTracker::kRewardModule);

}  // namespace

// The handlers are registered here only, once per adapter, so one closed module is one report.
void CV_Leadbolt::InitializeNetwork(std::optional<LeadboltIDs> IDs) {
    SharedUtils::ShowMessage_CV("Setting up Leadbolt !");
    AdIDs = IDs.value_or(LeadboltIDs{});
    plugin.Reset(CreatePlugin("VantrelInteractive/Coinvale/Leadbolt/AppTrackerAndroid"));
    AppTracker::setOrientation(AppTrackerOrientation::AutoRotate);
    AppTracker::startSession(AdIDs.APIKey, true);
    // The handlers go in before the two requests below, so the outcome of the first caching is not
    // missed.
    AppTracker::onModuleCached().Add(this, &CV_Leadbolt::OnModuleCached);
    AppTracker::onModuleFailed().Add(this, &CV_Leadbolt::OnModuleFailed);
    AppTracker::onModuleLoaded().Add(this, &CV_Leadbolt::OnModuleLoaded);
    AppTracker::onModuleClosed().Add(this, &CV_Leadbolt::OnModuleClosed);
    RequestInterstitial();
    RequestRewardedVideo();
}

void CV_Leadbolt::RequestInterstitial() {
    SharedUtils::ShowMessage_CV("Requesting Leadbolt Interstitial.");
    LoadStarted(AdKind::Interstitial);
    AppTracker::cacheModule(kInterstitialModule);
}

void CV_Leadbolt::RequestRewardedVideo() {
    SharedUtils::ShowMessage_CV("Requesting Leadbolt Rewarded Video.");
    LoadStarted(AdKind::Rewarded);
    AppTracker::cacheModule(kRewardModule);
}

bool CV_Leadbolt::IsInterstitialLoaded() const {
    return AppTracker::isAdReady(kInterstitialModule);
}

bool CV_Leadbolt::IsInterstitialAvailable() {
    return ReadyOrRequest(IsInterstitialLoaded(), [this] { RequestInterstitial(); });
}

bool CV_Leadbolt::ShowInterstitial() {
    if (!IsInterstitialAvailable()) return false;
    SharedUtils::ShowMessage_CV("Displaying Leadbolt Interstitial.");
    // This call puts the module on screen; cacheModule only fetched it ahead of time.
    AppTracker::loadModule(kInterstitialModule);
    return true;
}

bool CV_Leadbolt::IsRewardedVideoLoaded() const {
    return AppTracker::isAdReady(kRewardModule);
}

bool CV_Leadbolt::IsRewardedVideoAvailable() {
    return ReadyOrRequest(IsRewardedVideoLoaded(), [this] { RequestRewardedVideo(); });
}

bool CV_Leadbolt::ShowRewardedVideo(Shared::PlacementNames Placement) {
    if (!IsRewardedVideoAvailable()) return false;
    SharedUtils::ShowMessage_CV("Displaying Leadbolt Rewarded Video.");
    // Recorded before the module opens, because the closed event brings a module name and a reward
    // flag but no placement.
    ExpectReward(Placement);
    AppTracker::loadModule(kRewardModule);
    return true;
}

void CV_Leadbolt::OnModuleCached(const std::string& module) {
    SharedUtils::ShowMessage_CV("LEADBOLT module Loaded " + module);
    // Any name other than kRewardModule counts as the interstitial, so "inapp" reports
    // Interstitial; a third module would need its own case here and in OnModuleFailed.
    LoadSucceeded(module == kRewardModule ? AdKind::Rewarded : AdKind::Interstitial);
}

void CV_Leadbolt::OnModuleFailed(const std::string& module, const std::string& error) {
    // The retry goes back through the kind's own request method, so the new attempt is marked by
    // LoadStarted again before caching.
    if (module == kRewardModule) {
        LoadFailed(
            AdKind::Rewarded, [this] { RequestRewardedVideo(); }, error);
    } else {
        LoadFailed(
            AdKind::Interstitial, [this] { RequestInterstitial(); }, error);
    }
}

// Loaded means opened here: the event follows loadModule, while a finished fetch arrives in
// OnModuleCached.
void CV_Leadbolt::OnModuleLoaded(const std::string& /*module*/) {
    FullScreenOpened();
}

// The full-screen state ends first, for both kinds, before the reward check can return. A module
// closed with reward false stops after the log line; with reward true it goes on to ReportReward,
// and the next video is requested only if that answers true.
void CV_Leadbolt::OnModuleClosed(const std::string& module, bool reward) {
    FullScreenClosed();
    SharedUtils::ShowMessage_CV("LEADBOLT " + module);
    if (!reward) return;
    if (ReportReward("Leadbolt: Rewarded Video was completed.")) RequestRewardedVideo();
}

}  // namespace VantrelInteractive::Coinvale
