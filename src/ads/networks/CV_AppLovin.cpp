/*
 * Drives AppLovin's static plug-in interface, which answers with event texts rather than per-ad
 * callbacks. InitializeNetwork passes the settings and key, starts the SDK, registers the listener
 * and preloads an interstitial and a rewarded video; a banner waits for RequestBanner.
 * onAppLovinEventReceived then steers the state: texts mark the banner loaded, start retries, end
 * the game hold, pay the reward and request the next ad, with OnLoadEvent taking the exactly
 * matched rest.
 */
#include "ads/networks/CV_AppLovin.h"

#include "ads/CVSettings.h"
#include "platform/object/GameObject.h"
#include "project/SharedUtils.h"

namespace VantrelInteractive::Coinvale {

using platform::sdk::applovin::AppLovin;
using Shared::SharedUtils;

namespace {

const char* Boolean(bool value) {
    return value ? "True" : "False";
}

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

void CV_AppLovin::InitializeNetwork(std::optional<AppLovinIDs> IDs) {
    SharedUtils::ShowMessage_CV("Setting up AppLovin !");
    AdIDs = IDs.value_or(AppLovinIDs{});
    SetBannerSizeAndPosition();
    // Test mode, consent and key are handed over before InitializeSdk so that the SDK starts with
    // them; the two flags travel as the words from Boolean().
    AppLovin::SetTestAdsEnabled(Boolean(SharedUtils::TestAds()));
    AppLovin::SetHasUserConsent(Boolean(SharedUtils::GDPRConsent()));
    AppLovin::SetSdkKey(AdIDs.SDKKey);
    AppLovin::InitializeSdk();
    // Listener and handler are in place before the two preloads, so their answers are not missed.
    AppLovin::SetAdListener(gameObject()->name());
    AppLovin::Events().Add(this, &CV_AppLovin::onAppLovinEventReceived);
    LoadStarted(AdKind::Interstitial);
    AppLovin::PreloadInterstitial();
    LoadStarted(AdKind::Rewarded);
    AppLovin::LoadRewardedInterstitial();
}

void CV_AppLovin::SetBannerSizeAndPosition() {
    bannerPosition = BannerEdge(AppLovin::AD_POSITION_TOP, AppLovin::AD_POSITION_BOTTOM);
}

void CV_AppLovin::RequestBanner() {
    SharedUtils::ShowMessage_CV("Requesting AppLovin Banner.");
    // ShowAd is also how a banner is loaded: the flag stays false until LOADEDBANNER arrives, and
    // that branch hides the banner again until ShowBanner asks for it.
    isBannerLoaded = false;
    LoadStarted(AdKind::Banner);
    AppLovin::ShowAd(AppLovin::AD_POSITION_CENTER, bannerPosition);
}

bool CV_AppLovin::IsBannerLoaded() const {
    return isBannerLoaded;
}

bool CV_AppLovin::IsBannerAvailable() {
    // Only answers: unlike the interstitial and video checks, it starts no request when the banner
    // is not loaded.
    return isBannerLoaded;
}

bool CV_AppLovin::ShowBanner() {
    if (!isBannerLoaded) return false;
    AppLovin::ShowAd(AppLovin::AD_POSITION_CENTER, bannerPosition);
    SharedUtils::ShowMessage_CV("Displaying AppLovin Banner.");
    return true;
}

void CV_AppLovin::HideBanner() {
    SharedUtils::ShowMessage_CV("AppLovin Banner Hidden.");
    AppLovin::HideAd();
}

void CV_AppLovin::RequestInterstitial() {
    SharedUtils::ShowMessage_CV("Requesting AppLovin Interstitial.");
    LoadStarted(AdKind::Interstitial);
    AppLovin::InitializeSdk();
}

bool CV_AppLovin::IsInterstitialLoaded() const {
    return AppLovin::HasPreloadedInterstitial();
}

bool CV_AppLovin::IsInterstitialAvailable() {
    return ReadyOrRequest(IsInterstitialLoaded(), [this] { RequestInterstitial(); });
}

bool CV_AppLovin::ShowInterstitial() {
    if (!IsInterstitialAvailable()) return false;
    SharedUtils::ShowMessage_CV("Displaying AppLovin Interstitial.");
    AppLovin::ShowInterstitial();
    return true;
}

void CV_AppLovin::RequestRewardedVideo() {
    SharedUtils::ShowMessage_CV("Requesting AppLovin Rewarded Video.");
    LoadStarted(AdKind::Rewarded);
    AppLovin::LoadRewardedInterstitial();
}

bool CV_AppLovin::IsRewardedVideoLoaded() const {
    return AppLovin::IsIncentInterstitialReady();
}

bool CV_AppLovin::IsRewardedVideoAvailable() {
    return ReadyOrRequest(IsRewardedVideoLoaded(), [this] { RequestRewardedVideo(); });
}

bool CV_AppLovin::ShowRewardedVideo(Shared::PlacementNames Placement) {
    if (!IsRewardedVideoAvailable()) return false;
    // Armed before the video starts; REWARDAPPROVEDINFO later spends it, and a video hidden
    // without that text pays nothing.
    ExpectReward(Placement);
    SharedUtils::ShowMessage_CV("Displaying AppLovin Rewarded Video.");
    AppLovin::ShowRewardedInterstitial();
    return true;
}

void CV_AppLovin::onAppLovinEventReceived(const std::string& ev) {
    // Substring tests let a text carry extra details around its name. For example, LOADEDINTER
    // holds none of the five names, so it falls through to OnLoadEvent, where only an exact match
    // counts.
    if (Contains(ev, "LOADEDBANNER")) {
        isBannerLoaded = true;
        AppLovin::HideAd();
        SharedUtils::ShowMessage_CV("Applovin: Banner Ad Loaded.");
    } else if (Contains(ev, "LOADBANNERFAILED")) {
        SharedUtils::ShowMessage_CV("Applovin: Banner Ad Load Failed.");
        LoadFailed(AdKind::Banner, [this] { RequestBanner(); });
    } else if (Contains(ev, "HIDDENINTER")) {
        // Ends the hold begun by DISPLAYEDINTER, then asks for the next interstitial at once, so
        // one can be ready by the next show.
        FullScreenClosed();
        RequestInterstitial();
        SharedUtils::ShowMessage_CV("Applovin: Interstitial Ad Hidden.");
    } else if (Contains(ev, "REWARDAPPROVEDINFO")) {
        ReportReward("Applovin: Rewarded Ad Shown.");
    } else if (Contains(ev, "HIDDENREWARDED")) {
        FullScreenClosed();
        RequestRewardedVideo();
        SharedUtils::ShowMessage_CV("Applovin: Rewarded Ad Hidden.");
    } else {
        OnLoadEvent(ev);
    }
}

// Texts the five rules above do not name still drive the game's hold and the back-off.
void CV_AppLovin::OnLoadEvent(const std::string& ev) {
    if (ev == "DISPLAYEDINTER" || ev == "DISPLAYEDREWARDED") {
        FullScreenOpened();
    } else if (ev == "LOADEDINTER") {
        LoadSucceeded(AdKind::Interstitial);
    } else if (ev == "LOADEDREWARDED") {
        LoadSucceeded(AdKind::Rewarded);
    } else if (ev == "LOADINTERFAILED") {
        LoadFailed(AdKind::Interstitial, [this] { RequestInterstitial(); });
    } else if (ev == "LOADREWARDEDFAILED") {
        LoadFailed(AdKind::Rewarded, [this] { RequestRewardedVideo(); });
    }
}

}  // namespace VantrelInteractive::Coinvale
