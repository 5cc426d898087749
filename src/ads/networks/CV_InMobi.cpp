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
    plugin.emplace(AdIDs.AccountID);
    SetBannerSizeAndPosition();
    RequestInterstitial();
    RequestRewardedVideo();
}

void CV_InMobi::SetBannerSizeAndPosition() {
    switch (CVSettings::FetchBannerPosition()) {
        case BannerPositions::TOP:
            bannerPosition = InMobiAdPosition::TopCenter;
            break;
        case BannerPositions::BOTTOM:
            bannerPosition = InMobiAdPosition::BottomCenter;
            break;
    }
}

void CV_InMobi::WatchFullScreen(InMobiAd& ad, AdKind kind, void (CV_InMobi::*request)()) {
    LoadStarted(kind);
    ad.events().OnAdLoadSucceeded.Add(this, [this, kind] { LoadSucceeded(kind); });
    ad.events().OnAdLoadFailed.Add(this, [this, kind, request](const std::string&) {
        LoadFailed(kind, [this, request] { (this->*request)(); });
    });
    ad.events().OnAdDisplayed.Add(this, [] { FullScreenOpened(); });
    ad.events().OnAdDismissed.Add(this, [] { FullScreenClosed(); });
}

// A failed banner is asked for again after the back-off wait rather than at once: a network that
// cannot fill would otherwise be asked twice a second for the whole run.
void CV_InMobi::RequestBanner() {
    if (AdIDs.BannerID.empty()) {
        SharedUtils::ShowMessage_CV("InMobi Banner Id is NULL");
        return;
    }
    SharedUtils::ShowMessage_CV("Requesting InMobi Banner.");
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
    if (!bannerAd) RequestBanner();
    return true;
}

void CV_InMobi::HideBanner() {
    SharedUtils::ShowMessage_CV("InMobi Banner Destroyed.");
    if (!bannerAd) return;
    bannerAd->Destroy();
    bannerAd.reset();
}

void CV_InMobi::RequestInterstitial() {
    if (AdIDs.InterstitalID.empty()) {
        SharedUtils::ShowMessage_CV("InMobi Interstitial Id is NULL");
        return;
    }
    SharedUtils::ShowMessage_CV("Requesting InMobi Interstitial.");
    interstitialAd = std::make_unique<InMobiInterstitial>(AdIDs.InterstitalID);
    WatchFullScreen(*interstitialAd, AdKind::Interstitial, &CV_InMobi::RequestInterstitial);
    interstitialAd->events().OnAdLoadSucceeded.Add(
        this, [] { SharedUtils::ShowMessage_CV("InMobi: Interstitial Ad Loaded."); });
    interstitialAd->events().OnAdDisplayed.Add(this, [this] {
        SharedUtils::ShowMessage_CV("InMobi: Interstitial Ad Displayed.");
        RequestInterstitial();
    });
    interstitialAd->LoadAd();
}

bool CV_InMobi::IsInterstitialLoaded() const {
    return interstitialAd && interstitialAd->isReady();
}

bool CV_InMobi::IsInterstitialAvailable() {
    if (IsInterstitialLoaded()) return true;
    RequestInterstitial();
    return false;
}

bool CV_InMobi::ShowInterstitial() {
    if (!IsInterstitialAvailable()) return false;
    SharedUtils::ShowMessage_CV("Displaying InMobi Interstitial.");
    interstitialAd->Show();
    return true;
}

void CV_InMobi::RequestRewardedVideo() {
    if (AdIDs.RewardedVideoID.empty()) {
        SharedUtils::ShowMessage_CV("InMobi Rewarded Video Id is NULL");
        return;
    }
    SharedUtils::ShowMessage_CV("Requesting InMobi Rewarded Video.");
    rewardedAd = std::make_unique<InMobiRewarded>(AdIDs.RewardedVideoID);
    WatchFullScreen(*rewardedAd, AdKind::Rewarded, &CV_InMobi::RequestRewardedVideo);
    rewardedAd->events().OnAdLoadSucceeded.Add(
        this, [] { SharedUtils::ShowMessage_CV("InMobi: Rewarded Video Loaded."); });
    rewardedAd->events().OnAdRewardActionCompleted.Add(this, [this] {
        if (ReportReward("InMobi: Rewarded Ad Shown.")) RequestRewardedVideo();
    });
    rewardedAd->LoadAd();
}

bool CV_InMobi::IsRewardedVideoLoaded() const {
    return rewardedAd && rewardedAd->isReady();
}

bool CV_InMobi::IsRewardedVideoAvailable() {
    if (IsRewardedVideoLoaded()) return true;
    RequestRewardedVideo();
    return false;
}

bool CV_InMobi::ShowRewardedVideo(Shared::PlacementNames Placement) {
    if (!IsRewardedVideoAvailable()) return false;
    SharedUtils::ShowMessage_CV("Displaying InMobi Rewarded Video.");
    ExpectReward(Placement);
    rewardedAd->Show();
    return true;
}

}  // namespace VantrelInteractive::Coinvale
