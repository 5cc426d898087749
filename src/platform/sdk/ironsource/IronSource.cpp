/*
 * Runs one banner, one interstitial and one rewarded video on sandbox ads held under three fixed
 * names, and turns their listener callbacks into the agent's events. Each load replaces the ad
 * under its name, sets the listener and only then starts loading, with the app key and consent of
 * that moment. Consent therefore has to be set before init, which already loads the rewarded
 * video.
 */
#include "platform/sdk/ironsource/IronSource.h"

#include "platform/log/Log.h"
#include "platform/object/Engine.h"
#include "platform/sdk/SandboxAd.h"

namespace platform::sdk::ironsource {

namespace {

const std::string kBanner = "banner";
const std::string kInterstitial = "interstitial";
const std::string kRewarded = "rewardedVideo";

}  // namespace

IronSource::IronSource(Engine& /*engine*/) {}

IronSource& IronSource::Agent() {
    return Engine::Current().Slot<IronSource>();
}

void IronSource::setConsent(bool consent) {
    consent_ = consent;
}

void IronSource::init(const std::string& appKey) {
    appKey_ = appKey;
    loadRewardedVideo();
}

void IronSource::validateIntegration() {
    if (appKey_.empty()) Log::Warning("IronSource: the app key is missing; no ad will fill on a phone");
}

// Call this last when setting up an ad: it starts the load, so the other listener callbacks must
// be in place. The lambdas keep references to the two lists, which therefore have to outlive the
// ad; the callers pass members of events.
void IronSource::Watch(SandboxAd& ad, CallbackList<>& loaded, CallbackList<const IronSourceError&>& failed) {
    ad.listener.loaded = [&loaded] { loaded.Invoke(); };
    ad.listener.failedToLoad = [&failed](const std::string& error) { failed.Invoke({error}); };
    ad.Load(Extras());
}

std::map<std::string, std::string> IronSource::Extras() const {
    return {{"appKey", appKey_}, {"consent", consent_ ? "true" : "false"}};
}

// The sandbox draws every banner as one strip, so the size changes nothing on screen.
void IronSource::loadBanner(IronSourceBannerSize /*size*/, IronSourceBannerPosition position) {
    SandboxAd& banner = ads_.Replace(kBanner, AdKind::Banner);
    banner.SetAtTop(position == IronSourceBannerPosition::TOP);
    Watch(banner, events.onBannerAdLoadedEvent, events.onBannerAdLoadFailedEvent);
}

void IronSource::displayBanner() {
    // A call before the banner has loaded does nothing and is not remembered, so the app has to
    // call again after onBannerAdLoadedEvent.
    if (ads_.IsLoaded(kBanner)) ads_.Show(kBanner);
}

void IronSource::hideBanner() {
    if (SandboxAd* banner = ads_.Find(kBanner)) banner->Hide();
}

void IronSource::destroyBanner() {
    if (SandboxAd* banner = ads_.Find(kBanner)) banner->Destroy();
}

void IronSource::loadInterstitial() {
    SandboxAd& ad = ads_.Replace(kInterstitial, AdKind::Interstitial);
    ad.listener.opened = [this] { events.onInterstitialAdOpenedEvent.Invoke(); };
    ad.listener.closed = [this] { events.onInterstitialAdClosedEvent.Invoke(); };
    Watch(ad, events.onInterstitialAdReadyEvent, events.onInterstitialAdLoadFailedEvent);
}

bool IronSource::isInterstitialReady() const {
    return ads_.IsLoaded(kInterstitial);
}

void IronSource::showInterstitial() {
    ads_.Show(kInterstitial);
}

// The video reloads by itself after it closes; availability follows its state.
void IronSource::loadRewardedVideo() {
    SandboxAd& ad = ads_.Replace(kRewarded, AdKind::Rewarded);
    ad.listener.opened = [this] {
        events.onRewardedVideoAdOpenedEvent.Invoke();
        // The video on screen is used up. Over one round the app hears true on loading, false on
        // opening, and true again once the next load succeeds.
        events.onRewardedVideoAvailabilityChangedEvent.Invoke(false);
    };
    ad.listener.rewarded = [this] { events.onRewardedVideoAdRewardedEvent.Invoke(); };
    ad.listener.closed = [this] {
        events.onRewardedVideoAdClosedEvent.Invoke();
        // Handlers hear of the close first and need not load again: this call replaces whatever ad
        // they put under the name.
        loadRewardedVideo();
    };
    ad.listener.failedToLoad = [this](const std::string& error) {
        events.onRewardedVideoAdLoadFailedEvent.Invoke({error});
    };
    ad.listener.loaded = [this] { events.onRewardedVideoAvailabilityChangedEvent.Invoke(true); };
    ad.Load(Extras());
}

bool IronSource::isRewardedVideoAvailable() const {
    return ads_.IsLoaded(kRewarded);
}

void IronSource::showRewardedVideo() {
    ads_.Show(kRewarded);
}

}  // namespace platform::sdk::ironsource
