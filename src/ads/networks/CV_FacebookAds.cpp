#include "ads/networks/CV_FacebookAds.h"

#include "ads/CVSettings.h"
#include "core/Orientation.h"
#include "platform/object/GameObject.h"
#include "platform/object/Resources.h"
#include "platform/object/Template.h"
#include "project/SharedUtils.h"

namespace VantrelInteractive::Coinvale {

using platform::sdk::facebook::AdPosition;
using platform::sdk::facebook::AdSize;
using platform::sdk::facebook::AdView;
using platform::sdk::facebook::InterstitialAd;
using platform::sdk::facebook::RewardedVideoAd;
using Shared::SharedUtils;
using FacebookNativeAd = platform::sdk::facebook::NativeAd;

namespace {

std::string NativeTemplatePath() {
    return SharedUtils::GameOrientation() == Shared::Orientation::Portrait
               ? "VantrelInteractive/Coinvale/FacebookAds/NativeAd (Portrait)"
               : "VantrelInteractive/Coinvale/FacebookAds/NativeAd (Landscape)";
}

// An ad replaced before its end must not go on loading into the adapter's flags.
template <class Ad>
void Drop(std::shared_ptr<Ad>& ad) {
    if (ad) ad->Dispose();
    ad.reset();
}

}  // namespace

void CV_FacebookAds::InitializeNetwork(std::optional<FacebookIDs> IDs) {
    SharedUtils::ShowMessage_CV("Setting up Facebook Ads !");
    if (SharedUtils::TestAds()) {
        const std::string test(kTestPlacementID);
        IDs = FacebookIDs(test, test, test, test);
    }
    AdIDs = IDs.value_or(FacebookIDs{});
    SetBannerSizeAndPosition();
    RequestBanner();
    RequestInterstitial();
    RequestRewardedVideo();
    RequestNativeAd();
}

void CV_FacebookAds::SetBannerSizeAndPosition() {
    switch (CVSettings::FetchBannerPosition()) {
        case BannerPositions::TOP:
            bannerPosition = AdPosition::TOP;
            break;
        case BannerPositions::BOTTOM:
            bannerPosition = AdPosition::BOTTOM;
            break;
    }
    bannerSize = AdSize::BANNER_HEIGHT_50;
}

void CV_FacebookAds::RequestBanner() {
    if (AdIDs.BannerID.empty()) {
        SharedUtils::ShowMessage_CV("Facebook Banner Id is NULL");
        return;
    }
    SharedUtils::ShowMessage_CV("Requesting Facebook Banner.");
    isBannerLoaded = false;
    Drop(adView);
    adView = AdView::Create(AdIDs.BannerID, bannerSize);
    adView->Register(*gameObject());
    adView->AdViewDidLoad = [this] {
        isBannerLoaded = true;
        SharedUtils::ShowMessage_CV("Loaded Facebook Banner.");
        LoadSucceeded(AdKind::Banner);
    };
    adView->AdViewDidFailWithError = [this](const std::string& error) {
        isBannerLoaded = false;
        SharedUtils::ShowMessage_CV("Facebook Banner failed to load :" + error);
        LoadFailed(AdKind::Banner, [this] { RequestBanner(); });
    };
    adView->AdViewWillLogImpression = [] {
        SharedUtils::ShowMessage_CV("Facebook Banner impression logged.");
    };
    adView->AdViewDidClick = [] { SharedUtils::ShowMessage_CV("Facebook Banner clicked."); };
    LoadStarted(AdKind::Banner);
    adView->LoadAd();
}

bool CV_FacebookAds::IsBannerLoaded() const {
    return isBannerLoaded && adView && adView->IsValid();
}

bool CV_FacebookAds::IsBannerAvailable() {
    if (IsBannerLoaded()) return true;
    RequestBanner();
    return false;
}

bool CV_FacebookAds::ShowBanner() {
    if (!IsBannerLoaded()) {
        RequestBanner();
        return false;
    }
    SharedUtils::ShowMessage_CV("Showing Facebook Banner.");
    adView->Show(bannerPosition);
    return true;
}

void CV_FacebookAds::HideBanner() {
    if (!adView) return;
    SharedUtils::ShowMessage_CV("Facebook Banner Destroyed.");
    isBannerLoaded = false;
    Drop(adView);
    RequestBanner();
}

void CV_FacebookAds::RequestInterstitial() {
    if (AdIDs.InterstitalID.empty()) {
        SharedUtils::ShowMessage_CV("Facebook Interstitial Id is NULL");
        return;
    }
    SharedUtils::ShowMessage_CV("Requesting Facebook Interstitial.");
    isInterstitialLoaded = false;
    Drop(interstitialAd);
    interstitialAd = InterstitialAd::Create(AdIDs.InterstitalID);
    interstitialAd->Register(*gameObject());
    interstitialAd->InterstitialAdDidLoad = [this] {
        SharedUtils::ShowMessage_CV("Facebook Interstitial ad loaded.");
        isInterstitialLoaded = true;
        LoadSucceeded(AdKind::Interstitial);
    };
    interstitialAd->InterstitialAdDidFailWithError = [this](const std::string& error) {
        isInterstitialLoaded = false;
        SharedUtils::ShowMessage_CV("Facebook Interstitial ad failed to load :" + error);
        LoadFailed(AdKind::Interstitial, [this] { RequestInterstitial(); });
    };
    interstitialAd->InterstitialAdWillLogImpression = [] { FullScreenOpened(); };
    interstitialAd->InterstitialAdDidClose = [this] { OnInterstitialClosed(); };
    LoadStarted(AdKind::Interstitial);
    interstitialAd->LoadAd();
}

void CV_FacebookAds::OnInterstitialClosed() {
    FullScreenClosed();
    SharedUtils::ShowMessage_CV("Facebook Interstitial ad did close.");
    if (!interstitialAd) return;
    Drop(interstitialAd);
    RequestInterstitial();
}

// Past its expiry an ad the flag still calls loaded would show nothing, so it counts as not ready.
bool CV_FacebookAds::IsInterstitialLoaded() const {
    return isInterstitialLoaded && interstitialAd && interstitialAd->IsValid();
}

bool CV_FacebookAds::IsInterstitialAvailable() {
    if (IsInterstitialLoaded()) return true;
    RequestInterstitial();
    return false;
}

bool CV_FacebookAds::ShowInterstitial() {
    if (!IsInterstitialLoaded()) {
        RequestInterstitial();
        return false;
    }
    SharedUtils::ShowMessage_CV("Displaying Facebook Interstitial.");
    isInterstitialLoaded = false;
    interstitialAd->Show();
    return true;
}

void CV_FacebookAds::RequestRewardedVideo() {
    if (AdIDs.RewardedVideoID.empty()) {
        SharedUtils::ShowMessage_CV("Facebook Rewarded Video Id is NULL");
        return;
    }
    SharedUtils::ShowMessage_CV("Requesting Facebook Rewarded Video.");
    isRewardedVideoLoaded = false;
    Drop(rewardedVideoAd);
    rewardedVideoAd = RewardedVideoAd::Create(AdIDs.RewardedVideoID);
    rewardedVideoAd->Register(*gameObject());
    rewardedVideoAd->RewardedVideoAdDidLoad = [this] {
        isRewardedVideoLoaded = true;
        SharedUtils::ShowMessage_CV("Facebook Rewarded Video Loaded.");
        LoadSucceeded(AdKind::Rewarded);
    };
    rewardedVideoAd->RewardedVideoAdDidFailWithError = [this](const std::string& /*error*/) {
        isRewardedVideoLoaded = false;
        SharedUtils::ShowMessage_CV("Facebook Rewarded Video failed to load.");
        LoadFailed(AdKind::Rewarded, [this] { RequestRewardedVideo(); });
    };
    rewardedVideoAd->RewardedVideoAdWillLogImpression = [] { FullScreenOpened(); };
    rewardedVideoAd->RewardedVideoAdDidClose = [this] { OnRewardedVideoClosed(); };
    LoadStarted(AdKind::Rewarded);
    rewardedVideoAd->LoadAd();
}

// The network's close is its reward signal: a video closed early still pays, once.
void CV_FacebookAds::OnRewardedVideoClosed() {
    FullScreenClosed();
    if (!rewardedVideoAd) return;
    Drop(rewardedVideoAd);
    ReportReward("Facebook Rewarded Video Completed.");
    RequestRewardedVideo();
}

// A video on screen is no longer loaded, so a second show cannot take over its reward.
bool CV_FacebookAds::IsRewardedVideoLoaded() const {
    return isRewardedVideoLoaded && rewardedVideoAd && rewardedVideoAd->IsValid();
}

bool CV_FacebookAds::IsRewardedVideoAvailable() {
    if (IsRewardedVideoLoaded()) return true;
    RequestRewardedVideo();
    return false;
}

bool CV_FacebookAds::ShowRewardedVideo(Shared::PlacementNames Placement) {
    if (!IsRewardedVideoLoaded()) {
        RequestRewardedVideo();
        return false;
    }
    SharedUtils::ShowMessage_CV("Displaying Facebook Rewarded Video.");
    ExpectReward(Placement);
    rewardedVideoAd->Show();
    return true;
}

void CV_FacebookAds::RequestNativeAd() {
    if (AdIDs.NativeAdID.empty()) {
        SharedUtils::ShowMessage_CV("Facebook NativeAd Id is NULL");
        return;
    }
    SharedUtils::ShowMessage_CV("Requesting Facebook NativeAd.");
    isNativeAdLoaded = false;
    DropNativeAd();
    nativeAd = FacebookNativeAd::Create(AdIDs.NativeAdID);
    nativeAd->NativeAdDidLoad = [this] {
        SharedUtils::ShowMessage_CV("Facebook Native Ad Loaded.");
        isNativeAdLoaded = true;
        LoadSucceeded(AdKind::Native);
    };
    nativeAd->NativeAdDidFailWithError = [this](const std::string& error) {
        SharedUtils::ShowMessage_CV("Facebook Native Ad failed to load: " + error);
        isNativeAdLoaded = false;
        LoadFailed(AdKind::Native, [this] { RequestNativeAd(); });
    };
    NativeAd.Reset(CreateNativeView());
    if (!NativeAd) return;
    nativeAd->Register(*NativeAd->gameObject());
    LoadStarted(AdKind::Native);
    nativeAd->LoadAd();
}

// Each request makes a view of its own; the one of the ad it replaces goes with that ad.
void CV_FacebookAds::DropNativeAd() {
    Drop(nativeAd);
    if (NativeAd) Destroy(NativeAd->gameObject());
    NativeAd.Reset();
}

CV_FacebookNative* CV_FacebookAds::CreateNativeView() {
    const std::string path = NativeTemplatePath();
    const auto layout = platform::Resources::Load<platform::Template>(path);
    platform::GameObject* view = layout ? Instantiate(*layout, &transform()) : nullptr;
    auto* native = view != nullptr ? view->GetComponent<CV_FacebookNative>() : nullptr;
    if (native == nullptr) {
        SharedUtils::ShowError_CV("The Facebook native-ad view \"" + path + "\" is missing; no native ad.");
        if (view != nullptr) Destroy(view);
    }
    return native;
}

bool CV_FacebookAds::IsNativeAdAvailable() {
    if (isNativeAdLoaded && nativeAd && nativeAd->IsValid() && NativeAd) return true;
    RequestNativeAd();
    return false;
}

bool CV_FacebookAds::ShowNativeAd() {
    if (!IsNativeAdAvailable()) return false;
    SharedUtils::ShowMessage_CV("Displaying Facebook NativeAd.");
    NativeAd->RegisterNativeAd(nativeAd);
    return true;
}

void CV_FacebookAds::HideNativeAd() {
    if (nativeAd) {
        SharedUtils::ShowMessage_CV("Facebook NativeAd Destroyed.");
        Drop(nativeAd);
    }
    if (!NativeAd) return;
    NativeAd->HideNativeAd();
    NativeAd.Reset();
    RequestNativeAd();
}

}  // namespace VantrelInteractive::Coinvale
