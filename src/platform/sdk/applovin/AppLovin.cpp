/*
 * Keeps the plug-in's state in a slot of the current engine and runs up to three ads under fixed
 * placement names. Load puts an ad in its placement, turns its events into texts and starts it
 * with the settings gathered so far, so a setting must be made before the load it should affect.
 * The texts go out through Send, which drops them while no receiver is named.
 */
#include "platform/sdk/applovin/AppLovin.h"

#include <map>

#include "platform/object/Engine.h"
#include "platform/sdk/PlacementAds.h"
#include "platform/sdk/SandboxAd.h"

namespace platform::sdk::applovin {

namespace {

const std::string kBanner = "banner";
const std::string kInterstitial = "interstitial";
const std::string kRewarded = "incentivized";

struct AppLovinState {
    explicit AppLovinState(Engine& /*engine*/) {}
    std::map<std::string, std::string> settings;
    bool initialized = false;
    std::string receiver;
    bool bannerAtTop = false;
    PlacementAds ads{std::string(AppLovin::kNetwork)};
    CallbackList<const std::string&> events;
};

AppLovinState& State() {
    return Engine::Current().Slot<AppLovinState>();
}

// The name only opens the gate: the text goes to the callbacks in events, not to an object looked
// up by name. A text dropped here is not kept for later.
void Send(const std::string& event) {
    if (!State().receiver.empty()) State().events.Invoke(event);
}

/// Each kind's event texts: loaded, failed, opened, closed. A refused show sends nothing: the ad stays
/// preloaded and nothing covered the app.
struct EventTexts {
    const char* loaded;
    const char* failed;
    const char* opened;
    const char* closed;
};

// The handlers are set before the ad starts loading, so no result can come before them. The
// network's error text is dropped, as the app receives only the fixed event text. Callers may
// adjust the returned ad further.
SandboxAd& Load(const std::string& id, AdKind kind, const EventTexts& texts) {
    SandboxAd& ad = State().ads.Replace(id, kind);
    ad.listener.loaded = [loaded = std::string(texts.loaded)] { Send(loaded); };
    ad.listener.failedToLoad = [failed = std::string(texts.failed)](const std::string&) { Send(failed); };
    ad.listener.opened = [opened = std::string(texts.opened)] { Send(opened); };
    ad.listener.closed = [closed = std::string(texts.closed)] { Send(closed); };
    ad.Load(State().settings);
    return ad;
}

// An ad still loading counts as held, so a second preload does not replace it and start over.
bool Holds(const std::string& id) {
    const SandboxAd* ad = State().ads.Find(id);
    return ad && (ad->state() == SandboxAd::State::Loading || ad->IsLoaded());
}

}  // namespace

void AppLovin::SetTestAdsEnabled(const std::string& enabled) {
    State().settings["testAds"] = enabled;
}

void AppLovin::SetHasUserConsent(const std::string& consent) {
    State().settings["hasUserConsent"] = consent;
}

void AppLovin::SetSdkKey(const std::string& sdkKey) {
    State().settings["sdkKey"] = sdkKey;
}

void AppLovin::InitializeSdk() {
    State().initialized = true;
    // This first preload carries only the settings made before this call.
    PreloadInterstitial();
}

void AppLovin::SetAdListener(const std::string& receiverName) {
    State().receiver = receiverName;
}

// A banner that lands shows at once, as the plug-in's ShowAd promises; the app may hide it again.
void AppLovin::ShowAd(float /*x*/, float y) {
    // An exact comparison is enough for the header's constant: -20000 means top, and any other
    // value, the centre constant included, means bottom.
    State().bannerAtTop = y == AD_POSITION_TOP;
    // A loaded banner is moved and shown again without a new load or a "LOADEDBANNER" text. One
    // that is still loading is replaced by the load below.
    if (State().ads.IsLoaded(kBanner)) {
        State().ads.Find(kBanner)->SetAtTop(State().bannerAtTop);
        State().ads.Show(kBanner);
        return;
    }
    SandboxAd& banner = Load(kBanner, AdKind::Banner, {"LOADEDBANNER", "LOADBANNERFAILED", "", ""});
    banner.SetAtTop(State().bannerAtTop);
    // Replaces the handler Load set, which would only send the text. The banner is shown before
    // the text goes out, so an app that hides it in response has the last word.
    banner.listener.loaded = [] {
        State().ads.Show(kBanner);
        Send("LOADEDBANNER");
    };
}

void AppLovin::HideAd() {
    if (SandboxAd* banner = State().ads.Find(kBanner)) banner->Hide();
}

void AppLovin::PreloadInterstitial() {
    if (Holds(kInterstitial)) return;
    Load(kInterstitial, AdKind::Interstitial,
         {"LOADEDINTER", "LOADINTERFAILED", "DISPLAYEDINTER", "HIDDENINTER"});
}

bool AppLovin::HasPreloadedInterstitial() {
    // PreloadInterstitial can also run before InitializeSdk, so a loaded ad alone does not count
    // as ready.
    return State().initialized && State().ads.IsLoaded(kInterstitial);
}

void AppLovin::ShowInterstitial() {
    State().ads.Show(kInterstitial);
}

// Each call starts a new ad, even when one is loading or loaded, unlike PreloadInterstitial.
void AppLovin::LoadRewardedInterstitial() {
    SandboxAd& ad = Load(kRewarded, AdKind::Rewarded,
                         {"LOADEDREWARDED", "LOADREWARDEDFAILED", "DISPLAYEDREWARDED", "HIDDENREWARDED"});
    ad.listener.rewarded = [] { Send("REWARDAPPROVEDINFO|1|coins"); };
}

bool AppLovin::IsIncentInterstitialReady() {
    return State().initialized && State().ads.IsLoaded(kRewarded);
}

void AppLovin::ShowRewardedInterstitial() {
    State().ads.Show(kRewarded);
}

const std::string& AppLovin::setting(const std::string& name) {
    return State().settings[name];
}

CallbackList<const std::string&>& AppLovin::Events() {
    return State().events;
}

}  // namespace platform::sdk::applovin
