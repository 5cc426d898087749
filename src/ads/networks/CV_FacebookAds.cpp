/*
 * Runs Facebook banners, interstitials, rewarded videos and native ads for the mediation. Each
 * request follows one path: check the placement ID, clear the loaded flag, drop the old ad, create
 * a new one, attach its callbacks and start it through Load. The callbacks set the flag and report
 * success or failure to the base class, whose retry calls the same request again; the show methods
 * rely on flag and ad together through Loaded(). Closing or hiding an ad drops it and leads to a
 * request for its successor.
 */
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
    // Dispose is called outright because reset() only gives up this reference; another holder
    // could keep the object alive. An empty pointer is accepted, so the first request can call
    // this too.
    if (ad) ad->Dispose();
    ad.reset();
}

// The flag says the network reported a load; the ad itself knows whether it has expired since.
template <class Ad>
bool Loaded(bool flag, const std::shared_ptr<Ad>& ad) {
    // Example: an ad that loaded but has since expired has flag true and IsValid() false, so it is
    // not ready and the availability check requests a new one.
    return flag && ad && ad->IsValid();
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
    bannerPosition = BannerEdge(AdPosition::TOP, AdPosition::BOTTOM);
    // The size must be set before RequestBanner, which builds the view with it, and it does not
    // follow the settings; the edge does, and is read only when the banner is shown.
    bannerSize = AdSize::BANNER_HEIGHT_50;
}

// Binds the ad to the object its events reach and starts its load.
void CV_FacebookAds::Load(platform::sdk::facebook::AdObject& ad, platform::GameObject& owner, AdKind kind) {
    ad.Register(owner);
    // LoadStarted must come before LoadAd: a failure reported during LoadAd would take the old
    // generation, and the count raised afterwards would make its retry expire unused.
    LoadStarted(kind);
    ad.LoadAd();
}

void CV_FacebookAds::RequestBanner() {
    // An empty ID returns before anything is touched, so an existing banner and its flag stay as
    // they are.
    if (!CanRequest(AdIDs.BannerID, "Facebook Banner Id is NULL", "Requesting Facebook Banner.")) return;
    isBannerLoaded = false;
    Drop(adView);
    adView = AdView::Create(AdIDs.BannerID, bannerSize);
    // Callbacks are attached before Load so that no answer from the network is lost.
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
    Load(*adView, *gameObject(), AdKind::Banner);
}

bool CV_FacebookAds::IsBannerLoaded() const {
    return Loaded(isBannerLoaded, adView);
}

bool CV_FacebookAds::IsBannerAvailable() {
    return ReadyOrRequest(IsBannerLoaded(), [this] { RequestBanner(); });
}

bool CV_FacebookAds::ShowBanner() {
    if (!IsBannerAvailable()) return false;
    SharedUtils::ShowMessage_CV("Showing Facebook Banner.");
    adView->Show(bannerPosition);
    return true;
}

void CV_FacebookAds::HideBanner() {
    if (!adView) return;
    SharedUtils::ShowMessage_CV("Facebook Banner Destroyed.");
    // Hiding gives the banner up rather than keeping it: the next ShowBanner displays a new ad and
    // answers false until that one has loaded.
    isBannerLoaded = false;
    Drop(adView);
    RequestBanner();
}

void CV_FacebookAds::RequestInterstitial() {
    if (!CanRequest(AdIDs.InterstitalID, "Facebook Interstitial Id is NULL",
                    "Requesting Facebook Interstitial."))
        return;
    isInterstitialLoaded = false;
    Drop(interstitialAd);
    interstitialAd = InterstitialAd::Create(AdIDs.InterstitalID);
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
    // The impression event serves as the opening signal: it begins the game hold, which
    // OnInterstitialClosed ends.
    interstitialAd->InterstitialAdWillLogImpression = [] { FullScreenOpened(); };
    interstitialAd->InterstitialAdDidClose = [this] { OnInterstitialClosed(); };
    Load(*interstitialAd, *gameObject(), AdKind::Interstitial);
}

void CV_FacebookAds::OnInterstitialClosed() {
    // The hold ends before the null check, so the game is released even when the ad has already
    // been dropped.
    FullScreenClosed();
    SharedUtils::ShowMessage_CV("Facebook Interstitial ad did close.");
    if (!interstitialAd) return;
    Drop(interstitialAd);
    RequestInterstitial();
}

// Past its expiry an ad the flag still calls loaded would show nothing, so it counts as not ready.
bool CV_FacebookAds::IsInterstitialLoaded() const {
    return Loaded(isInterstitialLoaded, interstitialAd);
}

bool CV_FacebookAds::IsInterstitialAvailable() {
    return ReadyOrRequest(IsInterstitialLoaded(), [this] { RequestInterstitial(); });
}

bool CV_FacebookAds::ShowInterstitial() {
    if (!IsInterstitialAvailable()) return false;
    SharedUtils::ShowMessage_CV("Displaying Facebook Interstitial.");
    // A shown interstitial is spent: clearing the flag keeps it from counting as loaded while it
    // is on screen.
    isInterstitialLoaded = false;
    interstitialAd->Show();
    return true;
}

void CV_FacebookAds::RequestRewardedVideo() {
    if (!CanRequest(AdIDs.RewardedVideoID, "Facebook Rewarded Video Id is NULL",
                    "Requesting Facebook Rewarded Video."))
        return;
    isRewardedVideoLoaded = false;
    Drop(rewardedVideoAd);
    rewardedVideoAd = RewardedVideoAd::Create(AdIDs.RewardedVideoID);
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
    Load(*rewardedVideoAd, *gameObject(), AdKind::Rewarded);
}

// The network's close is its reward signal: a video closed early still pays, once.
void CV_FacebookAds::OnRewardedVideoClosed() {
    FullScreenClosed();
    if (!rewardedVideoAd) return;
    // Dropped before the reward is reported, so code called back by the mediation cannot find the
    // finished video still loaded. ReportReward pays only if ShowRewardedVideo armed a reward.
    Drop(rewardedVideoAd);
    ReportReward("Facebook Rewarded Video Completed.");
    RequestRewardedVideo();
}

// A video on screen is no longer loaded, so a second show cannot take over its reward.
bool CV_FacebookAds::IsRewardedVideoLoaded() const {
    return Loaded(isRewardedVideoLoaded, rewardedVideoAd);
}

bool CV_FacebookAds::IsRewardedVideoAvailable() {
    return ReadyOrRequest(IsRewardedVideoLoaded(), [this] { RequestRewardedVideo(); });
}

bool CV_FacebookAds::ShowRewardedVideo(Shared::PlacementNames Placement) {
    if (!IsRewardedVideoAvailable()) return false;
    SharedUtils::ShowMessage_CV("Displaying Facebook Rewarded Video.");
    // Armed before Show; the close event reports it, for the placement stored here.
    ExpectReward(Placement);
    rewardedVideoAd->Show();
    return true;
}

void CV_FacebookAds::RequestNativeAd() {
    if (!CanRequest(AdIDs.NativeAdID, "Facebook NativeAd Id is NULL", "Requesting Facebook NativeAd."))
        return;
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
    // The native ad binds to its view's object, not the adapter's, so the view is made first.
    // Without a view no load starts and no retry is scheduled; the next IsNativeAdAvailable tries
    // again.
    NativeAd.Reset(CreateNativeView());
    if (NativeAd) Load(*nativeAd, *NativeAd->gameObject(), AdKind::Native);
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
    // Two failures end here: the template is absent, or its object has no CV_FacebookNative. In
    // the second case the unusable copy is destroyed; both return null, which RequestNativeAd
    // handles.
    if (native == nullptr) {
        SharedUtils::ShowError_CV("The Facebook native-ad view \"" + path + "\" is missing; no native ad.");
        if (view != nullptr) Destroy(view);
    }
    return native;
}

bool CV_FacebookAds::IsNativeAdAvailable() {
    // Ad and view must both be there, because ShowNativeAd hands the one to the other without
    // further checks.
    if (Loaded(isNativeAdLoaded, nativeAd) && NativeAd) return true;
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
    // Released before the new request, so DropNativeAd inside it finds no view and leaves this one
    // alone; a fresh view is then created.
    NativeAd.Reset();
    RequestNativeAd();
}

}  // namespace VantrelInteractive::Coinvale
