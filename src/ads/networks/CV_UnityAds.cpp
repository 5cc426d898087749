/*
 * Serves both ad kinds from two fixed Unity Ads placements that the SDK fills itself, so the
 * request methods only log. Ready and error events settle the load state, while start and finish
 * events mark the time the game is covered. A rewarded show also passes its own result callback,
 * and that path alone reports the reward; the finish event only ends the full-screen state.
 */
#include "ads/networks/CV_UnityAds.h"

#include "platform/object/Ref.h"
#include "platform/sdk/unityads/Advertisement.h"
#include "project/SharedUtils.h"

namespace VantrelInteractive::Coinvale {

using platform::sdk::unityads::Advertisement;
using platform::sdk::unityads::MetaData;
using platform::sdk::unityads::ShowResult;
using Shared::SharedUtils;

namespace {

// Both names come from the SDK's constants, and the event handlers compare incoming identifiers
// with `kVideo` to pick the ad kind.
const std::string kVideo(Advertisement::kInterstitialPlacement);
const std::string kRewardedVideo(Advertisement::kRewardedPlacement);

}  // namespace

void CV_UnityAds::InitializeNetwork(std::optional<UnityAdsIDs> IDs) {
    SharedUtils::ShowMessage_CV("Setting up UnityAds !");
    AdIDs = IDs.value_or(UnityAdsIDs{});
    // Consent is handed over before `Initialize`, so the SDK starts with the user's choice already
    // set. The value is sent as text, "True" or "False".
    MetaData gdpr("gdpr");
    gdpr.Set("consent", SharedUtils::GDPRConsent() ? "True" : "False");
    Advertisement::SetMetaData(gdpr);
    // Added before `Initialize`, so events raised while the SDK starts are not missed.
    Advertisement::OnUnityAdsReady().Add(this, &CV_UnityAds::OnReady);
    Advertisement::OnUnityAdsDidError().Add(this, &CV_UnityAds::OnError);
    Advertisement::OnUnityAdsDidStart().Add(this, &CV_UnityAds::OnStarted);
    Advertisement::OnUnityAdsDidFinish().Add(this, &CV_UnityAds::OnFinished);
    Advertisement::Initialize(AdIDs.AppID, SharedUtils::TestAds());
    RequestInterstitial();
    RequestRewardedVideo();
}

void CV_UnityAds::RequestInterstitial() {
    SharedUtils::ShowMessage_CV("Requesting UnityAds Interstitial.");
}

void CV_UnityAds::RequestRewardedVideo() {
    SharedUtils::ShowMessage_CV("Requesting UnityAds Rewarded Video.");
}

bool CV_UnityAds::IsInterstitialLoaded() const {
    return Advertisement::IsReady(kVideo);
}

// A miss starts no request here, since the SDK loads the placement without being asked.
bool CV_UnityAds::IsInterstitialAvailable() {
    return IsInterstitialLoaded();
}

bool CV_UnityAds::ShowInterstitial() {
    if (!IsInterstitialAvailable()) return false;
    auto content = Advertisement::GetPlacementContent(kVideo);
    if (!content) return true;
    if (content->showable()) {
        content->Show();
        SharedUtils::ShowMessage_CV("Displaying UnityAds Interstitial.");
    }
    return true;
}

bool CV_UnityAds::IsRewardedVideoLoaded() const {
    return Advertisement::IsReady(kRewardedVideo);
}

bool CV_UnityAds::IsRewardedVideoAvailable() {
    return IsRewardedVideoLoaded();
}

bool CV_UnityAds::ShowRewardedVideo(Shared::PlacementNames Placement) {
    if (!IsRewardedVideoAvailable()) return false;
    // The show result carries no game placement, so it is recorded before the video starts.
    ExpectReward(Placement);
    auto content = Advertisement::GetPlacementContent(kRewardedVideo);
    if (!content) return true;
    if (content->showable()) {
        // The result arrives later, when the adapter may be gone. The lambda therefore holds a
        // `Ref` and tests it before the call, where a bare `this` could dangle.
        content->Show([self = platform::Ref<CV_UnityAds>(this)](ShowResult result) {
            if (self) self->HandleShowResult(result);
        });
        SharedUtils::ShowMessage_CV("Displaying UnityAds Rewarded Video.");
    }
    return true;
}

void CV_UnityAds::HandleShowResult(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            SharedUtils::ShowMessage_CV("Unity Ads: Rewarded Video failed to show.");
            break;
        case ShowResult::Skipped:
            SharedUtils::ShowMessage_CV("Unity Ads: Rewarded Video was skipped.");
            break;
        case ShowResult::Finished:
            ReportReward("Unity Ads: Rewarded Video was completed.");
            break;
    }
}

void CV_UnityAds::OnReady(const std::string& placementId) {
    // Any identifier other than `kVideo` is taken as the rewarded placement.
    LoadSucceeded(placementId == kVideo ? AdKind::Interstitial : AdKind::Rewarded);
}

// The SDK loads by itself, but not again after a failure: the back-off asks it to.
void CV_UnityAds::OnError(const std::string& placementId, const std::string& message) {
    const AdKind kind = placementId == kVideo ? AdKind::Interstitial : AdKind::Rewarded;
    // The request methods never mark a load as started, so it is marked here to give the failure a
    // load to end.
    LoadStarted(kind);
    // The retry captures the identifier by value, because it can run after the event's string
    // reference has ended.
    LoadFailed(
        kind, [placementId] { Advertisement::Load(placementId); }, message);
}

void CV_UnityAds::OnStarted(const std::string& /*placementId*/) {
    FullScreenOpened();
}

// A placement that failed to show never covered the game.
void CV_UnityAds::OnFinished(const std::string& /*placementId*/, ShowResult result) {
    if (result != ShowResult::Failed) FullScreenClosed();
}

}  // namespace VantrelInteractive::Coinvale
