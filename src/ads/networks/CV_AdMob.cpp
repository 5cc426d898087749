/*
 * Keeps one banner, one interstitial and one rewarded video, and makes a new SDK object for every
 * load. InitializeNetwork fixes the consent, identifiers and banner layout, then requests all
 * three. WatchLoad reports how a load ends and, on a failure, starts RetryLoad, which returns to
 * the matching request method through Reload. A generation counter for each kind ties a waiting
 * retry to the load it was made for. Closing an interstitial or earning a reward starts the next
 * load of that kind.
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
    // Read before the requests below, as Request() builds the consent extra from this value.
    ConsentAvailable = SharedUtils::GDPRConsent() ? 1 : 0;
    if (SharedUtils::TestAds()) IDs = TestIDs();
    AdIDs = IDs.value_or(AdMobIDs{});
    platform::sdk::admob::MobileAds::Initialize(AdIDs.AppID);
    // The layout has to be known before RequestBanner, which passes size and position to the
    // BannerView constructor. A later change therefore shows only on the next banner requested.
    SetBannerSizeAndPosition();
    RequestBanner();
    RequestInterstitial();
    RequestRewardedVideo();
}

AdRequest CV_AdMob::Request() const {
    // The extra asks for non-personalised ads, so it is the inverse of consent: ConsentAvailable 0
    // sends "1", and 1 sends "0".
    return AdRequest{}.AddExtra("npa", ConsentAvailable == 0 ? "1" : "0");
}

void CV_AdMob::SetBannerSizeAndPosition() {
    // A setting outside the listed cases leaves the current value alone, which is Top and
    // SmartBanner on a new adapter.
    switch (CVSettings::FetchBannerPosition()) {
        case BannerPositions::TOP:
            BannerPosition = AdPosition::Top;
            break;
        case BannerPositions::BOTTOM:
            BannerPosition = AdPosition::Bottom;
            break;
    }
    switch (CVSettings::FetchBannerSize()) {
        case BannerSizes::STANDARD:
            BannerSize = AdSize::Banner;
            break;
        case BannerSizes::SMART:
            BannerSize = AdSize::SmartBanner;
            break;
    }
}

platform::sdk::AdKind CV_AdMob::AdKindOf(Kind kind) {
    switch (kind) {
        case Kind::Banner:
            return platform::sdk::AdKind::Banner;
        case Kind::Interstitial:
            return platform::sdk::AdKind::Interstitial;
        case Kind::Rewarded:
            break;
    }
    // Rewarded leaves the switch by break and returns here, so the function has a result on every
    // path without a default case.
    return platform::sdk::AdKind::Rewarded;
}

CV_AdMob::Retry& CV_AdMob::RetryOf(Kind kind) {
    switch (kind) {
        case Kind::Banner:
            return bannerRetry_;
        case Kind::Interstitial:
            return interstitialRetry_;
        case Kind::Rewarded:
            break;
    }
    return rewardedRetry_;
}

// Each new ad starts a new generation, so a retry scheduled for an ad that has since been replaced
// does nothing when its wait is over.
void CV_AdMob::WatchLoad(platform::sdk::admob::AdEvents& events, Kind kind) {
    // The failure handler below captures this number. If a load with generation 3 fails and
    // another request raises the counter to 4 during the wait, RetryLoad compares 4 with 3 and
    // leaves the newer ad alone.
    const int generation = ++RetryOf(kind).generation;
    Report(AdKindOf(kind), AdActivity::Requested);
    // The handler tests its Ref before using it, so an event that arrives when the Ref is empty
    // does nothing.
    events.OnAdLoaded.Add(this, [self = platform::Ref<CV_AdMob>(this), kind] {
        if (!self) return;
        self->RetryOf(kind).backoff.Reset();
        self->Report(AdKindOf(kind), AdActivity::Loaded);
    });
    events.OnAdFailedToLoad.Add(
        this, [self = platform::Ref<CV_AdMob>(this), kind, generation](const std::string& error) {
            if (!self) return;
            self->Report(AdKindOf(kind), AdActivity::Failed, error);
            // NextDelay also doubles the wait it stores, so it must run once per failure: the
            // first waits 2 s, the second in a row 4 s. The Loaded handler above puts it back to 2
            // s.
            self->StartCoroutine(self->RetryLoad(kind, generation, self->RetryOf(kind).backoff.NextDelay()));
        });
}

platform::Routine CV_AdMob::RetryLoad(Kind kind, int generation, double delay) {
    // The wait runs in real time, so a slowed or stopped game clock does not stretch it.
    co_await platform::WaitForSecondsRealtime{static_cast<float>(delay)};
    if (RetryOf(kind).generation == generation) Reload(kind);
}

void CV_AdMob::Reload(Kind kind) {
    switch (kind) {
        case Kind::Banner:
            RequestBanner();
            break;
        case Kind::Interstitial:
            RequestInterstitial();
            break;
        case Kind::Rewarded:
            RequestRewardedVideo();
            break;
    }
}

// The game is held from the moment the ad covers it until it closes. An ad that fails to show never
// covered anything, and ending the hold then would free the game under another ad still on screen.
void CV_AdMob::WatchFullScreen(FullScreenAd& ad) {
    ad.events().OnAdOpening.Add(this, [] { FullScreenAdPause::Begin(); });
    ad.events().OnAdClosed.Add(this, [] { FullScreenAdPause::End(); });
}

void CV_AdMob::RequestBanner() {
    if (AdIDs.BannerAdUnit.empty()) {
        SharedUtils::ShowMessage_CV("AdMob Banner Id is NULL");
        return;
    }
    SharedUtils::ShowMessage_CV("Requesting AdMob Banner.");
    // The old view is destroyed through the SDK before its pointer is replaced, so two banners are
    // not kept at once.
    if (bannerAd) bannerAd->Destroy();
    bannerAd = std::make_unique<BannerView>(AdIDs.BannerAdUnit, BannerSize, BannerPosition);
    // The handlers are attached before LoadAd, so an answer that comes during the call is not
    // missed.
    WatchLoad(bannerAd->events(), Kind::Banner);
    bannerAd->LoadAd(Request());
    // Requests also run at set-up and from retries, when nobody has asked to see a banner, so a
    // new one stays hidden until ShowBanner.
    bannerAd->Hide();
}

bool CV_AdMob::IsBannerLoaded() const {
    // A banner that is still loading counts as loaded; only a missing, failed or expired one makes
    // IsBannerAvailable request another.
    return bannerAd && !bannerAd->HasFailedToLoad() && !bannerAd->IsExpired();
}

bool CV_AdMob::IsBannerAvailable() {
    if (IsBannerLoaded()) return true;
    RequestBanner();
    return false;
}

bool CV_AdMob::ShowBanner() {
    // Only a missing banner is refused here. A caller that also cares about failure or expiry has
    // to ask IsBannerAvailable first.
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
    // Clearing the pointer keeps RequestBanner from calling Destroy on the same view a second
    // time.
    bannerAd.reset();
    SharedUtils::ShowMessage_CV("Destroying AdMob Banner.");
    RequestBanner();
}

void CV_AdMob::RequestInterstitial() {
    if (AdIDs.InterstitalAdUnit.empty()) {
        SharedUtils::ShowMessage_CV("AdMob Interstitial Id is NULL");
        return;
    }
    SharedUtils::ShowMessage_CV("Requesting AdMob Interstitial.");
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd = std::make_unique<InterstitialAd>(AdIDs.InterstitalAdUnit);
    WatchLoad(interstitialAd->events(), Kind::Interstitial);
    WatchFullScreen(*interstitialAd);
    interstitialAd->LoadAd(Request());
    // This handler is keyed by the address of interstitialRetry_ and not by `this`, so
    // HandleInterstitialClosed can remove it alone. The closing handler from WatchFullScreen,
    // keyed by `this`, stays and ends the game's hold.
    interstitialAd->events().OnAdClosed.Add(&interstitialRetry_, [self = platform::Ref<CV_AdMob>(this)] {
        if (self) self->HandleInterstitialClosed();
    });
}

// An interstitial still loading counts, as the SDK shows it once it lands; one whose load failed or
// that expired does not, so the walk asks for a fresh one instead of showing nothing.
bool CV_AdMob::IsInterstitialLoaded() const {
    return interstitialAd && !interstitialAd->HasFailedToLoad() && !interstitialAd->IsExpired();
}

bool CV_AdMob::IsInterstitialAvailable() {
    if (IsInterstitialLoaded()) return true;
    RequestInterstitial();
    return false;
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

// Called from the closing event. A shown interstitial is spent, so its replacement is requested at
// once and has the time until the next show to load.
void CV_AdMob::HandleInterstitialClosed() {
    if (!interstitialAd) return;
    interstitialAd->Destroy();
    SharedUtils::ShowMessage_CV("AdMob: Interstitial Ad was Closed.");
    interstitialAd->events().OnAdClosed.Remove(&interstitialRetry_);
    RequestInterstitial();
}

void CV_AdMob::RequestRewardedVideo() {
    if (AdIDs.RewardedVideoAdUnit.empty()) {
        SharedUtils::ShowMessage_CV("AdMob Rewarded Video Id is NULL");
        return;
    }
    SharedUtils::ShowMessage_CV("Requesting AdMob Rewarded Video");
    rewardVideoAd = std::make_unique<RewardedAd>(AdIDs.RewardedVideoAdUnit);
    rewardVideoAd->OnUserEarnedReward().Add(
        this, [self = platform::Ref<CV_AdMob>(this)](const platform::sdk::admob::Reward& reward) {
            if (self) self->HandleRewardBasedVideoRewarded(reward);
        });
    WatchLoad(rewardVideoAd->events(), Kind::Rewarded);
    WatchFullScreen(*rewardVideoAd);
    rewardVideoAd->LoadAd(Request());
}

bool CV_AdMob::IsRewardedVideoLoaded() const {
    // Stricter than the banner and interstitial tests: a video that is still loading does not
    // count.
    return rewardVideoAd && rewardVideoAd->IsLoaded();
}

bool CV_AdMob::IsRewardedVideoAvailable() {
    if (IsRewardedVideoLoaded()) return true;
    RequestRewardedVideo();
    return false;
}

bool CV_AdMob::ShowRewardedVideo(Shared::PlacementNames Placement) {
    if (!IsRewardedVideoAvailable()) return false;
    SharedUtils::ShowMessage_CV("Showing AdMob Rewarded Video.");
    rewardPlacement = Placement;
    // Raised before Show, because the reward handler returns at once while this is false.
    rewardPending_ = true;
    // The placement's name goes along as custom data for server-side verification, so it has to be
    // set before the video is shown.
    rewardVideoAd->SetServerSideVerificationCustomData(platform::EnumName(Placement));
    rewardVideoAd->Show();
    return true;
}

void CV_AdMob::HandleRewardBasedVideoRewarded(const platform::sdk::admob::Reward& /*reward*/) {
    if (!rewardPending_) return;
    // Lowered before the callback and the reload, so a second reward event for the same video ends
    // at the test above.
    rewardPending_ = false;
    SharedUtils::ShowMessage_CV("AdMob: Rewarded Video was completed.");
    Report(platform::sdk::AdKind::Rewarded, AdActivity::Rewarded);
    // Without a Coinvale component the callback is skipped, but the next video is still requested.
    if (auto* owner = GetComponent<Coinvale>()) owner->RewardedVideoCompleteCallBack(rewardPlacement);
    if (rewardVideoAd) rewardVideoAd->OnUserEarnedReward().Remove(this);
    RequestRewardedVideo();
}

}  // namespace VantrelInteractive::Coinvale
