/*
 * Serves interstitial and rewarded ads through the Vungle SDK. InitializeNetwork settles
 * identifiers and consent and subscribes to the SDK's events; the initialized event then starts
 * the first load of both kinds. A playable event settles a load as succeeded or failed, and a
 * finished event requests the next ad of that kind. AdIDs is the shared state: requests take their
 * placement from it, and the handlers compare the SDK's placement id with it to tell the kinds
 * apart.
 */
#include "ads/networks/CV_Vungle.h"

#include "platform/sdk/vungle/Vungle.h"
#include "project/SharedUtils.h"

namespace VantrelInteractive::Coinvale {

using platform::sdk::vungle::Consent;
using platform::sdk::vungle::Vungle;
using Shared::SharedUtils;

VungleIDs CV_Vungle::TestIDs() {
    return VungleIDs("VUNGLE-SAMPLE-APP", "SAMPLE-INTERSTITIAL", "SAMPLE-REWARDED");
}

void CV_Vungle::InitializeNetwork(std::optional<VungleIDs> IDs) {
    AdIDs = IDs.value_or(VungleIDs{});
    SharedUtils::ShowMessage_CV("Setting up Vungle !");
    consentState = SharedUtils::GDPRConsent() ? Consent::Accepted : Consent::Denied;
    Vungle::updateConsentStatus(consentState, "1.0");
    // Replaces the whole record, even an absent one, and has to come before init, which reads
    // AppID from it.
    if (SharedUtils::TestAds()) AdIDs = TestIDs();
    Vungle::init(AdIDs.AppID);
    Vungle::onInitializeEvent().Add(this, &CV_Vungle::OnInitialized);
    Vungle::adPlayableEvent().Add(this, &CV_Vungle::OnAdPlayable);
    Vungle::onAdStartedEvent().Add(this, &CV_Vungle::OnAdStarted);
    Vungle::onAdFinishedEvent().Add(this, &CV_Vungle::OnAdFinished);
}

void CV_Vungle::OnInitialized() {
    SharedUtils::ShowMessage_CV("Vungle SDK Initialized !");
    RequestInterstitial();
    RequestRewardedVideo();
}

// True means the request was handed to the SDK, so callers report LoadStarted just for loads that
// went out. The outcome arrives later, in OnAdPlayable.
bool CV_Vungle::Load(const std::string& placementId, const char* nullLine, const char* requestLine) {
    if (!CanRequest(placementId, nullLine, requestLine)) return false;
    Vungle::loadAd(placementId);
    return true;
}

void CV_Vungle::RequestInterstitial() {
    if (Load(AdIDs.InterstitialPlacementID, "Vungle Interstitial Id is NULL",
             "Requesting Vungle Interstitial."))
        LoadStarted(AdKind::Interstitial);
}

void CV_Vungle::RequestRewardedVideo() {
    if (Load(AdIDs.RewardedVideoPlacementID, "Vungle Rewarded Video Id is NULL",
             "Requesting Vungle Rewarded Video."))
        LoadStarted(AdKind::Rewarded);
}

bool CV_Vungle::IsInterstitialLoaded() const {
    // An empty identifier answers false without asking the SDK.
    return !AdIDs.InterstitialPlacementID.empty() && Vungle::isAdvertAvailable(AdIDs.InterstitialPlacementID);
}

bool CV_Vungle::IsInterstitialAvailable() {
    return ReadyOrRequest(IsInterstitialLoaded(), [this] { RequestInterstitial(); });
}

bool CV_Vungle::ShowInterstitial() {
    if (!IsInterstitialAvailable()) return false;
    Vungle::playAd(AdIDs.InterstitialPlacementID);
    SharedUtils::ShowMessage_CV("Displaying Vungle Interstitial.");
    return true;
}

bool CV_Vungle::IsRewardedVideoLoaded() const {
    return !AdIDs.RewardedVideoPlacementID.empty() &&
           Vungle::isAdvertAvailable(AdIDs.RewardedVideoPlacementID);
}

bool CV_Vungle::IsRewardedVideoAvailable() {
    return ReadyOrRequest(IsRewardedVideoLoaded(), [this] { RequestRewardedVideo(); });
}

bool CV_Vungle::ShowRewardedVideo(Shared::PlacementNames Placement) {
    if (!IsRewardedVideoAvailable()) return false;
    // OnAdFinished reports the reward without naming a placement, so it has to be handed over
    // here, before playback can raise an event.
    ExpectReward(Placement);
    Vungle::playAd(AdIDs.RewardedVideoPlacementID);
    SharedUtils::ShowMessage_CV("Displaying Vungle Rewarded Video.");
    return true;
}

void CV_Vungle::OnAdPlayable(const std::string& placementId, bool playable) {
    const bool interstitial = placementId == AdIDs.InterstitialPlacementID;
    // Ids that match neither placement are ignored. If both placements shared one id, the event
    // would count as interstitial, because that comparison is made first.
    if (!interstitial && placementId != AdIDs.RewardedVideoPlacementID) return;
    const AdKind kind = interstitial ? AdKind::Interstitial : AdKind::Rewarded;
    if (playable) {
        LoadSucceeded(kind);
        return;
    }
    // An unplayable placement counts as a failed load; the callback lets LoadFailed repeat the
    // request for the same kind.
    LoadFailed(kind, [this, interstitial] { interstitial ? RequestInterstitial() : RequestRewardedVideo(); });
}

void CV_Vungle::OnAdStarted(const std::string& /*placementId*/) {
    FullScreenOpened();
}

void CV_Vungle::OnAdFinished(const std::string& placementId,
                             const platform::sdk::vungle::AdFinishedEventArgs& /*args*/) {
    FullScreenClosed();
    if (placementId == AdIDs.InterstitialPlacementID) {
        RequestInterstitial();
    } else if (placementId == AdIDs.RewardedVideoPlacementID) {
        ReportReward("Vungle: Rewarded Video was completed.");
        RequestRewardedVideo();
    }
}

}  // namespace VantrelInteractive::Coinvale
