/*
 * Connects AdColony to the mediation's adapter interface for interstitials and rewarded videos.
 * InitializeNetwork registers the SDK callbacks and configures the SDK; the configuration answer
 * starts the first loads, and each later answer is matched to its kind by zone ID. A loaded ad is
 * held in one optional per kind, which the readiness tests and show methods read. Load status,
 * reward reporting and full-screen state go through the inherited helpers.
 */
#include "ads/networks/CV_AdColony.h"

#include "platform/sdk/adcolony/Ads.h"
#include "project/SharedUtils.h"

namespace VantrelInteractive::Coinvale {

using platform::sdk::adcolony::AdOrientationType;
using platform::sdk::adcolony::Ads;
using platform::sdk::adcolony::AppOptions;
using platform::sdk::adcolony::InterstitialAd;
using Shared::SharedUtils;

AdColonyIDs CV_AdColony::TestIDs() {
    return AdColonyIDs("ADCOLONY-SAMPLE-APP", "SAMPLE-INTERSTITIAL-ZONE", "SAMPLE-REWARDED-ZONE");
}

void CV_AdColony::InitializeNetwork(std::optional<AdColonyIDs> IDs) {
    SharedUtils::ShowMessage_CV("Setting up AdColony !");
    // Test mode overrides whatever IDs the caller passed, also when ZoneReady configures again.
    if (SharedUtils::TestAds()) IDs = TestIDs();
    AdIDs = IDs.value_or(AdColonyIDs{});
    // The handlers are registered before Configure, so its answer cannot arrive unheard.
    SetupDelegates();
    AppOptions options;
    options.GdprRequired = true;
    // Consent is read at this moment; a later change reaches the SDK only when this method runs
    // again.
    options.GdprConsentString = SharedUtils::GDPRConsent() ? "1" : "0";
    options.AdOrientation = AdOrientationType::All;
    std::vector<std::string> zones{AdIDs.InterstitalZoneID};
    // An empty rewarded ID is left out, so a game without rewarded videos configures the
    // interstitial zone alone.
    if (!AdIDs.RewardedZoneID.empty()) zones.push_back(AdIDs.RewardedZoneID);
    Ads::Configure(AdIDs.AppID, options, zones);
}

void CV_AdColony::SetupDelegates() {
    // InitializeNetwork can run more than once, through ZoneReady; registering again would handle
    // each SDK event twice.
    if (delegatesSet_) return;
    delegatesSet_ = true;
    Ads::OnConfigurationCompleted().Add(this, &CV_AdColony::OnConfigured);
    Ads::OnRequestInterstitial().Add(this, &CV_AdColony::OnAdAnswer);
    Ads::OnRequestInterstitialFailedWithZone().Add(this, &CV_AdColony::OnNoFill);
    Ads::OnOpened().Add(this, &CV_AdColony::OnOpened);
    Ads::OnExpiring().Add(this, &CV_AdColony::OnExpiring);
    Ads::OnClosed().Add(this, &CV_AdColony::OnClosed);
    Ads::OnRewardGranted().Add(this, &CV_AdColony::OnRewardGranted);
}

void CV_AdColony::OnConfigured(const std::vector<platform::sdk::adcolony::Zone>& zones) {
    // An empty zone list means the configuration failed. With the flag false, the next request
    // that passes CanRequest configures the SDK again.
    if (zones.empty()) {
        SharedUtils::ShowMessage_CV("AdColony Configuration Failed !");
        isConfigured = false;
        return;
    }
    SharedUtils::ShowMessage_CV("AdColony Configured !");
    // Set before the two requests: with the flag still false, ZoneReady would start another
    // configuration instead of loading.
    isConfigured = true;
    RequestInterstitial();
    RequestRewardedVideo();
}

// A request before the SDK is configured configures it instead; its load follows the configuration.
bool CV_AdColony::ZoneReady(const std::string& zoneId, std::string_view nullLine) {
    // Tested first, so a request that is refused here does not set off a configuration.
    if (!CanRequest(zoneId, nullLine)) return false;
    if (!isConfigured) {
        InitializeNetwork(AdIDs);
        return false;
    }
    return true;
}

void CV_AdColony::RequestInterstitial() {
    if (!ZoneReady(AdIDs.InterstitalZoneID, "AdColony Interstitial Id is NULL")) return;
    SharedUtils::ShowMessage_CV("Requesting AdColony Interstitial.");
    // The held ad is dropped before the new request, so the interstitial reads as not loaded until
    // OnAdAnswer stores the next one.
    InterstitalAd.reset();
    LoadStarted(AdKind::Interstitial);
    Ads::RequestInterstitialAd(AdIDs.InterstitalZoneID);
}

void CV_AdColony::RequestRewardedVideo() {
    if (!ZoneReady(AdIDs.RewardedZoneID, "AdColony Rewarded Video Id is NULL")) return;
    SharedUtils::ShowMessage_CV("Requesting AdColony Rewarded Video.");
    RewardedVideo.reset();
    LoadStarted(AdKind::Rewarded);
    // The SDK loads rewarded videos through the same call as interstitials; only the zone ID makes
    // this one rewarded.
    Ads::RequestInterstitialAd(AdIDs.RewardedZoneID);
}

// One answer handler for both zones, registered once, instead of one per request: the zone tells them
// apart and no answer is seen twice.
void CV_AdColony::OnAdAnswer(const InterstitialAd& ad) {
    if (ad.ZoneId() == AdIDs.InterstitalZoneID) OnInterstitialRequest(ad);
    if (ad.ZoneId() == AdIDs.RewardedZoneID) OnRewardedVideoRequest(ad);
}

void CV_AdColony::OnInterstitialRequest(const InterstitialAd& ad) {
    SharedUtils::ShowMessage_CV("AdColony.Ads.OnRequestInterstitial called" + ad.ZoneId());
    SharedUtils::ShowMessage_CV("AdColony : Interstitial Ad Loaded.");
    // Stored before success is reported, so anything reacting to the report already finds the ad
    // loaded.
    InterstitalAd = ad;
    LoadSucceeded(AdKind::Interstitial);
}

void CV_AdColony::OnRewardedVideoRequest(const InterstitialAd& ad) {
    SharedUtils::ShowMessage_CV("AdColony.Ads.OnRequestRewardedVideo called" + ad.ZoneId());
    SharedUtils::ShowMessage_CV("AdColony : Rewarded Video Loaded.");
    RewardedVideo = ad;
    LoadSucceeded(AdKind::Rewarded);
}

// Each kind hands LoadFailed its own request as the retry, so a failed rewarded load does not
// reload the interstitial.
void CV_AdColony::OnNoFill(const std::string& zoneId) {
    if (zoneId == AdIDs.InterstitalZoneID)
        LoadFailed(AdKind::Interstitial, [this] { RequestInterstitial(); });
    if (zoneId == AdIDs.RewardedZoneID) LoadFailed(AdKind::Rewarded, [this] { RequestRewardedVideo(); });
}

// An expired ad would show nothing, so it counts as absent and the readiness test asks for a new one.
bool CV_AdColony::IsInterstitialLoaded() const {
    return InterstitalAd && !InterstitalAd->Expired();
}

bool CV_AdColony::IsInterstitialAvailable() {
    return ReadyOrRequest(IsInterstitialLoaded(), [this] { RequestInterstitial(); });
}

bool CV_AdColony::ShowInterstitial() {
    if (!IsInterstitialLoaded()) {
        RequestInterstitial();
        RequestInterstitial();
        return false;
    }
    SharedUtils::ShowMessage_CV("Displaying AdColony Interstitial.");
    Ads::ShowAd(*InterstitalAd);
    return true;
}

bool CV_AdColony::IsRewardedVideoLoaded() const {
    return RewardedVideo && !RewardedVideo->Expired();
}

bool CV_AdColony::IsRewardedVideoAvailable() {
    return ReadyOrRequest(IsRewardedVideoLoaded(), [this] { RequestRewardedVideo(); });
}

bool CV_AdColony::ShowRewardedVideo(Shared::PlacementNames Placement) {
    if (!IsRewardedVideoLoaded()) {
        RequestRewardedVideo();
        RequestRewardedVideo();
        return false;
    }
    SharedUtils::ShowMessage_CV("Displaying AdColony Rewarded Video.");
    // The SDK's reward callback carries no placement, so it is noted here, before the video starts
    // and any reward can arrive.
    ExpectReward(Placement);
    Ads::ShowAd(*RewardedVideo);
    return true;
}

// A video on screen is spent: forgotten, it is asked for again by the next readiness test even when it
// is skipped, which brings no reward and so no new request.
void CV_AdColony::OnOpened(const InterstitialAd& ad) {
    FullScreenOpened();
    SharedUtils::ShowMessage_CV("AdColony.Ads.OnOpened called");
    // The next interstitial is requested as soon as this one opens, which also forgets the one on
    // screen.
    if (ad.ZoneId() == AdIDs.InterstitalZoneID) RequestInterstitial();
    if (ad.ZoneId() == AdIDs.RewardedZoneID) RewardedVideo.reset();
}

void CV_AdColony::OnExpiring(const InterstitialAd& ad) {
    SharedUtils::ShowMessage_CV("AdColony.Ads.OnExpiring called");
    // Only the interstitial is replaced at once. An expired rewarded video fails
    // IsRewardedVideoLoaded, so the next availability test requests another.
    if (ad.ZoneId() == AdIDs.InterstitalZoneID) RequestInterstitial();
}

void CV_AdColony::OnClosed(const InterstitialAd& /*ad*/) {
    // Needs no zone test, since both kinds end the full-screen state that OnOpened began.
    FullScreenClosed();
}

void CV_AdColony::OnRewardGranted(const std::string& /*zoneId*/, bool /*success*/,
                                  const std::string& /*name*/, int /*amount*/) {
    // The next video is requested only when ReportReward answers true; otherwise loading waits for
    // the next availability test or show attempt.
    if (ReportReward("AdColony: Rewarded Video was completed.")) RequestRewardedVideo();
}

}  // namespace VantrelInteractive::Coinvale
