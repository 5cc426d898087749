/*
 * Runs AdMob banners, interstitials and rewarded videos for the mediation. InitializeNetwork
 * settles consent, identifiers and banner layout, then starts one load per kind; later requests
 * come, among others, from a failed load's retry, a closed interstitial, an earned reward or an
 * availability check that finds nothing ready. Each request builds a new SDK ad object, hooks its
 * events through WatchLoad and, for the full-screen kinds, WatchFullScreen, and loads it.
 * CV_AdapterBase supplies the retry, the game hold and the pay-once reward.
 */
#include "ads/networks/CV_AdMob.h"

#include "ads/CVSettings.h"
#include "ads/Coinvale.h"
#include "ads/FullScreenAdPause.h"
#include "platform/object/Ref.h"
#include "platform/sdk/admob/MobileAds.h"
#include "project/SharedUtils.h"

namespace VantrelInteractive::Coinvale {

using platform::sdk::admob::AdPosition;
using platform::sdk::admob::AdRequest;
using platform::sdk::admob::AdSize;
using platform::sdk::admob::BannerView;
using platform::sdk::admob::FullScreenAd;
using platform::sdk::admob::InterstitialAd;
using platform::sdk::admob::RewardedAd;
using Shared::SharedUtils;

AdMobIDs CV_AdMob::TestIDs() {
    return AdMobIDs("ca-app-pub-3940256099942544~3347511713", "ca-app-pub-3940256099942544/6300978111",
                    "ca-app-pub-3940256099942544/1033173712", "ca-app-pub-3940256099942544/5224354917", "");
}

void CV_AdMob::InitializeNetwork(std::optional<AdMobIDs> IDs) {
    SharedUtils::ShowMessage_CV("Setting up AdMob !");
    // Consent and identifiers must be set before the first request: Request() reads
    // ConsentAvailable, and the three load calls read AdIDs. Test ads replace even a record the
    // caller passed in.
    ConsentAvailable = SharedUtils::GDPRConsent() ? 1 : 0;
    if (SharedUtils::TestAds()) IDs = TestIDs();
    AdIDs = IDs.value_or(AdMobIDs{});
    platform::sdk::admob::MobileAds::Initialize(AdIDs.AppID);
    // The banner view takes its size and position when it is built, so they are fixed before
    // RequestBanner; a later change reaches only the next banner.
    SetBannerSizeAndPosition();
    RequestBanner();
    RequestInterstitial();
    RequestRewardedVideo();
}

AdRequest CV_AdMob::Request() const {
    // The extra is the inverse of the flag: with consent, ConsentAvailable is 1 and "npa" is "0";
    // without it the flag is 0 and "npa" is "1", which asks for non-personalised ads.
    return AdRequest{}.AddExtra("npa", ConsentAvailable == 0 ? "1" : "0");
}

void CV_AdMob::SetBannerSizeAndPosition() {
    BannerPosition = BannerEdge(AdPosition::Top, AdPosition::Bottom);
    BannerSize = BannerSizeOf(AdSize::Banner, AdSize::SmartBanner);
}

void CV_AdMob::WatchLoad(platform::sdk::admob::AdEvents& events, AdKind kind, std::function<void()> reload) {
    // Counting the new load before its handlers are attached drops any retry still waiting for an
    // earlier ad of this kind. Each handler tests its Ref before it touches the adapter.
    LoadStarted(kind);
    events.OnAdLoaded.Add(this, [self = platform::Ref<CV_AdMob>(this), kind] {
        if (self) self->LoadSucceeded(kind);
    });
    events.OnAdFailedToLoad.Add(this, [self = platform::Ref<CV_AdMob>(this), kind,
                                       reload = std::move(reload)](const std::string& error) {
        if (self) self->LoadFailed(kind, reload, error);
    });
}

void CV_AdMob::WatchFullScreen(FullScreenAd& ad) {
    ad.events().OnAdOpening.Add(this, [] { FullScreenOpened(); });
    ad.events().OnAdClosed.Add(this, [] { FullScreenClosed(); });
}

void CV_AdMob::RequestBanner() {
    if (!CanRequest(AdIDs.BannerAdUnit, "AdMob Banner Id is NULL", "Requesting AdMob Banner.")) return;
    if (bannerAd) bannerAd->Destroy();
    bannerAd = std::make_unique<BannerView>(AdIDs.BannerAdUnit, BannerSize, BannerPosition);
    WatchLoad(bannerAd->events(), AdKind::Banner, [this] { RequestBanner(); });
    bannerAd->LoadAd(Request());
    // The view is hidden right after its load starts, so a banner arriving in the background stays
    // off screen until ShowBanner.
    bannerAd->Hide();
}

bool CV_AdMob::IsBannerLoaded() const {
    return bannerAd && !bannerAd->HasFailedToLoad() && !bannerAd->IsExpired();
}

bool CV_AdMob::IsBannerAvailable() {
    return ReadyOrRequest(IsBannerLoaded(), [this] { RequestBanner(); });
}

bool CV_AdMob::ShowBanner() {
    if (!bannerAd) {
        RequestBanner();
        return false;
    }
    SharedUtils::ShowMessage_CV("Showing AdMob Banner.");
    bannerAd->Show();
    return true;
}

void CV_AdMob::HideBanner() {
    if (!bannerAd) return;
    bannerAd->Hide();
    SharedUtils::ShowMessage_CV("Hiding AdMob Banner.");
}

void CV_AdMob::DestroyBanner() {
    if (!bannerAd) return;
    bannerAd->Destroy();
    // Cleared first, so RequestBanner does not call Destroy a second time on the same view.
    bannerAd.reset();
    SharedUtils::ShowMessage_CV("Destroying AdMob Banner.");
    RequestBanner();
}

void CV_AdMob::RequestInterstitial() {
    if (!CanRequest(AdIDs.InterstitalAdUnit, "AdMob Interstitial Id is NULL",
                    "Requesting AdMob Interstitial."))
        return;
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd = std::make_unique<InterstitialAd>(AdIDs.InterstitalAdUnit);
    WatchLoad(interstitialAd->events(), AdKind::Interstitial, [this] { RequestInterstitial(); });
    WatchFullScreen(*interstitialAd);
    interstitialAd->LoadAd(Request());
    // This handler is keyed by the member's address, not by the adapter, so
    // HandleInterstitialClosed can remove it alone and leave the hold-ending handler from
    // WatchFullScreen registered.
    interstitialAd->events().OnAdClosed.Add(&interstitialAd, [self = platform::Ref<CV_AdMob>(this)] {
        if (self) self->HandleInterstitialClosed();
    });
}

// An interstitial still loading counts, as the SDK shows it once it lands; one whose load failed or
// that expired does not, so the walk asks for a fresh one instead of showing nothing.
bool CV_AdMob::IsInterstitialLoaded() const {
    return interstitialAd && !interstitialAd->HasFailedToLoad() && !interstitialAd->IsExpired();
}

bool CV_AdMob::IsInterstitialAvailable() {
    return ReadyOrRequest(IsInterstitialLoaded(), [this] { RequestInterstitial(); });
}

bool CV_AdMob::ShowInterstitial() {
    if (!interstitialAd) {
        RequestInterstitial();
        return false;
    }
    SharedUtils::ShowMessage_CV("Showing AdMob Interstitial.");
    interstitialAd->Show();
    return true;
}

void CV_AdMob::HandleInterstitialClosed() {
    if (!interstitialAd) return;
    interstitialAd->Destroy();
    SharedUtils::ShowMessage_CV("AdMob: Interstitial Ad was Closed.");
    interstitialAd->events().OnAdClosed.Remove(&interstitialAd);
    RequestInterstitial();
}

void CV_AdMob::RequestRewardedVideo() {
    if (!CanRequest(AdIDs.RewardedVideoAdUnit, "AdMob Rewarded Video Id is NULL",
                    "Requesting AdMob Rewarded Video"))
        return;
    rewardVideoAd = std::make_unique<RewardedAd>(AdIDs.RewardedVideoAdUnit);
    rewardVideoAd->OnUserEarnedReward().Add(
        this, [self = platform::Ref<CV_AdMob>(this)](const platform::sdk::admob::Reward& reward) {
            if (self) self->HandleRewardBasedVideoRewarded(reward);
        });
    WatchLoad(rewardVideoAd->events(), AdKind::Rewarded, [this] { RequestRewardedVideo(); });
    WatchFullScreen(*rewardVideoAd);
    rewardVideoAd->LoadAd(Request());
}

bool CV_AdMob::IsRewardedVideoLoaded() const {
    // Stricter than the banner and interstitial checks: a video still loading is not ready.
    return rewardVideoAd && rewardVideoAd->IsLoaded();
}

bool CV_AdMob::IsRewardedVideoAvailable() {
    return ReadyOrRequest(IsRewardedVideoLoaded(), [this] { RequestRewardedVideo(); });
}

bool CV_AdMob::ShowRewardedVideo(Shared::PlacementNames Placement) {
    if (!IsRewardedVideoAvailable()) return false;
    SharedUtils::ShowMessage_CV("Showing AdMob Rewarded Video.");
    // The reward is armed before Show so that the earned-reward event finds it pending; the
    // placement's name also goes along as server-side verification data.
    ExpectReward(Placement);
    rewardVideoAd->SetServerSideVerificationCustomData(platform::EnumName(Placement));
    rewardVideoAd->Show();
    return true;
}

void CV_AdMob::HandleRewardBasedVideoRewarded(const platform::sdk::admob::Reward& /*reward*/) {
    // A repeated event finds no pending reward and stops here, so it neither pays again nor starts
    // another load.
    if (!ReportReward("AdMob: Rewarded Video was completed.")) return;
    if (rewardVideoAd) rewardVideoAd->OnUserEarnedReward().Remove(this);
    RequestRewardedVideo();
}

}  // namespace VantrelInteractive::Coinvale
