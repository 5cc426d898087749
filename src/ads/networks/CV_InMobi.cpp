/*
 * Wraps InMobi's banner, interstitial and rewarded objects for the mediation, with one current
 * object per kind held in a unique_ptr. Set-up creates the plugin first, then starts the
 * interstitial and rewarded loads; a banner is created only when one is asked for. A request
 * builds a fresh ad, attaches its handlers and only then loads it. The handlers report to the base
 * class, and after a failure they hand it the request to repeat. Full-screen ads are shown only
 * once their availability check says yes.
 */
#include "ads/networks/CV_InMobi.h"

#include "ads/CVSettings.h"
#include "project/SharedUtils.h"

namespace VantrelInteractive::Coinvale {

using platform::sdk::inmobi::InMobiAd;
using platform::sdk::inmobi::InMobiAdPosition;
using platform::sdk::inmobi::InMobiBanner;
using platform::sdk::inmobi::InMobiInterstitial;
using platform::sdk::inmobi::InMobiRewarded;
using Shared::SharedUtils;

void CV_InMobi::InitializeNetwork(std::optional<InMobiIDs> IDs) {
    SharedUtils::ShowMessage_CV("Setting up InMobi !");
    AdIDs = IDs.value_or(InMobiIDs{});
    // The plugin is built from the account identifier before the requests below create ads;
    // emplace also drops a plugin left from an earlier call.
    plugin.emplace(AdIDs.AccountID);
    SetBannerSizeAndPosition();
    RequestInterstitial();
    RequestRewardedVideo();
}

void CV_InMobi::SetBannerSizeAndPosition() {
    // The position is handed to the banner's constructor, so a change here reaches the next banner
    // created, not one that already exists.
    bannerPosition = BannerEdge(InMobiAdPosition::TopCenter, InMobiAdPosition::BottomCenter);
}

// Must run before LoadAd, since it marks the load as started and attaches the handlers that hear
// its outcome. The handler keeps the loadedLine pointer, not a copy of the text, so the text has
// to outlive the ad; string literals do. The request pointer lets one helper serve both kinds: a
// failed rewarded load leads back to RequestRewardedVideo, which builds a new object.
void CV_InMobi::WatchFullScreen(InMobiAd& ad, AdKind kind, const char* loadedLine,
                                void (CV_InMobi::*request)()) {
    LoadStarted(kind);
    ad.events().OnAdLoadSucceeded.Add(this, [this, kind, loadedLine] {
        SharedUtils::ShowMessage_CV(loadedLine);
        LoadSucceeded(kind);
    });
    ad.events().OnAdLoadFailed.Add(this, [this, kind, request](const std::string&) {
        LoadFailed(kind, [this, request] { (this->*request)(); });
    });
    ad.events().OnAdDisplayed.Add(this, [] { FullScreenOpened(); });
    ad.events().OnAdDismissed.Add(this, [] { FullScreenClosed(); });
}

// A failed banner is asked for again after the back-off wait rather than at once: a network that
// cannot fill would otherwise be asked twice a second for the whole run.
void CV_InMobi::RequestBanner() {
    // An empty identifier stops here, before the load is marked as started, so bannerAd keeps
    // whatever it held.
    if (!CanRequest(AdIDs.BannerID, "InMobi Banner Id is NULL", "Requesting InMobi Banner.")) return;
    LoadStarted(AdKind::Banner);
    bannerAd = std::make_unique<InMobiBanner>(AdIDs.BannerID, 320, 50, bannerPosition);
    bannerAd->events().OnAdLoadSucceeded.Add(this, [this] {
        SharedUtils::ShowMessage_CV("InMobi: Banner Ad Loaded.");
        LoadSucceeded(AdKind::Banner);
    });
    bannerAd->events().OnAdLoadFailed.Add(this, [this](const std::string& error) {
        SharedUtils::ShowMessage_CV("InMobi: Banner Ad Load Failed: " + error);
        LoadFailed(AdKind::Banner, [this] { RequestBanner(); });
    });
    bannerAd->LoadAd();
}

bool CV_InMobi::IsBannerLoaded() const {
    return true;
}

bool CV_InMobi::IsBannerAvailable() {
    return true;
}

bool CV_InMobi::ShowBanner() {
    SharedUtils::ShowMessage_CV("Displaying InMobi Banner.");
    // An existing banner, loaded or still loading, is left alone; only a null pointer, as before
    // the first request or after HideBanner, leads to a new one.
    if (!bannerAd) RequestBanner();
    return true;
}

void CV_InMobi::HideBanner() {
    SharedUtils::ShowMessage_CV("InMobi Banner Destroyed.");
    if (!bannerAd) return;
    bannerAd->Destroy();
    // The reset is what lets the next ShowBanner request again.
    bannerAd.reset();
}

void CV_InMobi::RequestInterstitial() {
    if (!CanRequest(AdIDs.InterstitalID, "InMobi Interstitial Id is NULL", "Requesting InMobi Interstitial."))
        return;
    interstitialAd = std::make_unique<InMobiInterstitial>(AdIDs.InterstitalID);
    WatchFullScreen(*interstitialAd, AdKind::Interstitial, "InMobi: Interstitial Ad Loaded.",
                    &CV_InMobi::RequestInterstitial);
    interstitialAd->events().OnAdDisplayed.Add(this, [this] {
        SharedUtils::ShowMessage_CV("InMobi: Interstitial Ad Displayed.");
        RequestInterstitial();
    });
    interstitialAd->LoadAd();
}

bool CV_InMobi::IsInterstitialLoaded() const {
    // The pointer is null until a request has passed the identifier check, so it is tested before
    // the ad is asked.
    return interstitialAd && interstitialAd->isReady();
}

bool CV_InMobi::IsInterstitialAvailable() {
    return ReadyOrRequest(IsInterstitialLoaded(), [this] { RequestInterstitial(); });
}

bool CV_InMobi::ShowInterstitial() {
    if (!IsInterstitialAvailable()) return false;
    SharedUtils::ShowMessage_CV("Displaying InMobi Interstitial.");
    interstitialAd->Show();
    return true;
}

void CV_InMobi::RequestRewardedVideo() {
    if (!CanRequest(AdIDs.RewardedVideoID, "InMobi Rewarded Video Id is NULL",
                    "Requesting InMobi Rewarded Video."))
        return;
    rewardedAd = std::make_unique<InMobiRewarded>(AdIDs.RewardedVideoID);
    WatchFullScreen(*rewardedAd, AdKind::Rewarded, "InMobi: Rewarded Video Loaded.",
                    &CV_InMobi::RequestRewardedVideo);
    rewardedAd->events().OnAdRewardActionCompleted.Add(this, [this] {
        if (ReportReward("InMobi: Rewarded Ad Shown.")) RequestRewardedVideo();
    });
    rewardedAd->LoadAd();
}

bool CV_InMobi::IsRewardedVideoLoaded() const {
    return rewardedAd && rewardedAd->isReady();
}

bool CV_InMobi::IsRewardedVideoAvailable() {
    return ReadyOrRequest(IsRewardedVideoLoaded(), [this] { RequestRewardedVideo(); });
}

bool CV_InMobi::ShowRewardedVideo(Shared::PlacementNames Placement) {
    if (!IsRewardedVideoAvailable()) return false;
    SharedUtils::ShowMessage_CV("Displaying InMobi Rewarded Video.");
    // Noted before Show, because the reward event carries no placement of its own.
    ExpectReward(Placement);
    rewardedAd->Show();
    return true;
}

}  // namespace VantrelInteractive::Coinvale
