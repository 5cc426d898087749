/*
 * Drives IronSource through its single shared agent, so no ad objects are held here: the adapter
 * keeps two loaded flags, the banner's size and position, and the events object. Set-up
 * initialises the agent, registers the handlers and starts the first banner and interstitial
 * loads. Both kinds follow the same cycle: a request clears the flag, the ready event sets it, and
 * hiding or closing requests the next. Rewarded videos are loaded by the SDK on its own, so their
 * readiness is read from the agent.
 */
#include "ads/networks/CV_IronSource.h"

#include "ads/CVSettings.h"
#include "platform/sdk/ironsource/IronSource.h"
#include "project/SharedUtils.h"

namespace VantrelInteractive::Coinvale {

using platform::sdk::ironsource::IronSource;
using platform::sdk::ironsource::IronSourceBannerPosition;
using platform::sdk::ironsource::IronSourceBannerSize;
using platform::sdk::ironsource::IronSourceError;
using Shared::SharedUtils;

void CV_IronSource::InitializeNetwork(std::optional<IronSourceIDs> IDs) {
    SharedUtils::ShowMessage_CV("Setting up IronSource !");
    AdIDs = IDs.value_or(IronSourceIDs{});
    eventsObject.Reset(CreatePlugin("VantrelInteractive/Coinvale/IronSource/IronSourceEventsPrefab"));
    IronSource& agent = IronSource::Agent();
    // Consent is set before init so that the SDK already has it when it starts.
    agent.setConsent(SharedUtils::GDPRConsent());
    agent.init(AdIDs.AppKey);
    agent.validateIntegration();
    RegisterHandlers();
    // Size and position have to be chosen before RequestBanner, which passes both to loadBanner.
    SetBannerSizeAndPosition();
    RequestBanner();
    RequestInterstitial();
}

// The SDK's events come on a later frame, so the video it starts loading in `init` is seen too.
void CV_IronSource::RegisterHandlers() {
    auto& events = IronSource::Agent().events;
    events.onBannerAdLoadedEvent.Add(this, &CV_IronSource::BannerLoaded);
    events.onBannerAdLoadFailedEvent.Add(this, &CV_IronSource::BannerFailed);
    events.onInterstitialAdReadyEvent.Add(this, &CV_IronSource::InterstitialReady);
    events.onInterstitialAdLoadFailedEvent.Add(this, [this](const IronSourceError&) {
        LoadFailed(AdKind::Interstitial, [this] { RequestInterstitial(); });
    });
    events.onInterstitialAdOpenedEvent.Add(this, [] { FullScreenOpened(); });
    events.onInterstitialAdClosedEvent.Add(this, &CV_IronSource::InterstitialClosed);
    events.onRewardedVideoAvailabilityChangedEvent.Add(this, [this](bool available) {
        // Only the change to available is reported; a loss needs no bookkeeping, because
        // IsRewardedVideoLoaded asks the agent each time.
        if (available) LoadSucceeded(AdKind::Rewarded);
    });
    events.onRewardedVideoAdLoadFailedEvent.Add(this, [this](const IronSourceError&) {
        // The retry calls the agent directly, because RequestRewardedVideo only writes a log line.
        LoadFailed(AdKind::Rewarded, [] { IronSource::Agent().loadRewardedVideo(); });
    });
    events.onRewardedVideoAdOpenedEvent.Add(this, [] { FullScreenOpened(); });
    events.onRewardedVideoAdClosedEvent.Add(this, [] { FullScreenClosed(); });
    events.onRewardedVideoAdRewardedEvent.Add(this, &CV_IronSource::Rewarded);
}

void CV_IronSource::SetBannerSizeAndPosition() {
    bannerPosition = BannerEdge(IronSourceBannerPosition::TOP, IronSourceBannerPosition::BOTTOM);
    bannerSize = BannerSizeOf(IronSourceBannerSize::BANNER, IronSourceBannerSize::SMART);
}

void CV_IronSource::RequestBanner() {
    SharedUtils::ShowMessage_CV("Requesting IronSource Banner.");
    // Cleared before the load starts, so IsBannerAvailable answers false until BannerLoaded has
    // run.
    isBannerLoaded = false;
    LoadStarted(AdKind::Banner);
    IronSource::Agent().loadBanner(bannerSize, bannerPosition);
}

void CV_IronSource::BannerLoaded() {
    SharedUtils::ShowMessage_CV("IronSource: Banner Loaded.");
    isBannerLoaded = true;
    LoadSucceeded(AdKind::Banner);
    // IronSource puts a banner on screen as it loads, so it is hidden at once and waits for
    // ShowBanner to display it.
    IronSource::Agent().hideBanner();
}

void CV_IronSource::BannerFailed(const IronSourceError& error) {
    SharedUtils::ShowMessage_CV("IronSource: Banner Failed to load: " + error.getDescription());
    LoadFailed(AdKind::Banner, [this] { RequestBanner(); });
}

bool CV_IronSource::IsBannerLoaded() const {
    return isBannerLoaded;
}

bool CV_IronSource::IsBannerAvailable() {
    if (isBannerLoaded) return true;
    // The answer stays false although a load has begun, since its result comes with a later event;
    // ShowBanner gives up this time and can succeed on a call after BannerLoaded.
    RequestBanner();
    return false;
}

bool CV_IronSource::ShowBanner() {
    if (!IsBannerAvailable()) return false;
    SharedUtils::ShowMessage_CV("Showing IronSource Banner.");
    IronSource::Agent().displayBanner();
    return true;
}

void CV_IronSource::HideBanner() {
    SharedUtils::ShowMessage_CV("Destroying IronSource Banner.");
    IronSource::Agent().destroyBanner();
    // The destroyed banner can't be displayed again, so this request clears the flag and loads a
    // hidden replacement; without it ShowBanner would still take the old one as loaded.
    RequestBanner();
}

void CV_IronSource::RequestInterstitial() {
    isInterstitialLoaded = false;
    SharedUtils::ShowMessage_CV("Requesting IronSource Interstitial.");
    LoadStarted(AdKind::Interstitial);
    IronSource::Agent().loadInterstitial();
}

void CV_IronSource::InterstitialReady() {
    SharedUtils::ShowMessage_CV("IronSource: Interstitial Loaded.");
    isInterstitialLoaded = true;
    LoadSucceeded(AdKind::Interstitial);
}

// The interstitial just shown is used up while its flag is still true. RequestInterstitial clears
// the flag, so IsInterstitialLoaded answers false without asking the agent until InterstitialReady
// sets it again.
void CV_IronSource::InterstitialClosed() {
    FullScreenClosed();
    RequestInterstitial();
}

// The flag alone would call an expired interstitial ready; the SDK's own state has the last word.
bool CV_IronSource::IsInterstitialLoaded() const {
    return isInterstitialLoaded && IronSource::Agent().isInterstitialReady();
}

bool CV_IronSource::IsInterstitialAvailable() {
    return ReadyOrRequest(IsInterstitialLoaded(), [this] { RequestInterstitial(); });
}

bool CV_IronSource::ShowInterstitial() {
    if (!IsInterstitialAvailable()) return false;
    SharedUtils::ShowMessage_CV("Showing IronSource Interstitial.");
    IronSource::Agent().showInterstitial();
    return true;
}

void CV_IronSource::RequestRewardedVideo() {
    SharedUtils::ShowMessage_CV("Requesting IronSource Rewarded Video.");
}

bool CV_IronSource::IsRewardedVideoLoaded() const {
    return IronSource::Agent().isRewardedVideoAvailable();
}

bool CV_IronSource::IsRewardedVideoAvailable() {
    // Unlike the interstitial, a video that is not ready starts no request here.
    return IsRewardedVideoLoaded();
}

bool CV_IronSource::ShowRewardedVideo(Shared::PlacementNames Placement) {
    if (!IsRewardedVideoAvailable()) return false;
    SharedUtils::ShowMessage_CV("Showing IronSource Rewarded Video.");
    // The rewarded handler receives no placement, so it is recorded before the video starts, and
    // after the availability check so that a refused show leaves no reward expected.
    ExpectReward(Placement);
    IronSource::Agent().showRewardedVideo();
    return true;
}

void CV_IronSource::Rewarded() {
    // The answer of ReportReward is not used, as no request has to follow: the SDK loads the next
    // video itself.
    ReportReward("IronSource: Rewarded Video was completed.");
}

}  // namespace VantrelInteractive::Coinvale
