/*
 * Turns a sequence's network choice into the rule by which it is judged, with one overload per ad
 * kind. Each overload is a plain lookup without state: it names the adapter, the readiness test
 * and whether a miss asks for a load. A value that matches no case gets the rule that is never
 * ready, so it needs no error path.
 */
#include "ads/networks/NetworkTable.h"

namespace VantrelInteractive::Coinvale {

namespace {

using Ready = NetworkRule::ReadyTest;

// Built from the member defaults, so its network reads AdMob although no network is meant; look at
// the ready test before using the network.
constexpr NetworkRule kNever{};

// Reading the loaded state starts nothing, so without the request flag a miss would leave the
// network just as empty for the next time.
constexpr NetworkRule LoadedOrRequest(AdNetwork network) {
    return {network, Ready::Loaded, true};
}
// The adapter's own test may already request, so a miss does not ask a second time.
constexpr NetworkRule Available(AdNetwork network) {
    return {network, Ready::Available, false};
}

}  // namespace

NetworkRule NetworkTable::For(BannerAdvertType advert) {
    using A = BannerAdvertType;
    switch (advert) {
        case A::ADMOBBANNER:
            return LoadedOrRequest(AdNetwork::AdMob);
        case A::APPLOVINBANNER:
            // AppLovin loads no banner at set-up and none when shown, so a miss here is its only ask.
            return LoadedOrRequest(AdNetwork::AppLovin);
        case A::FACEBOOKBANNER:
            return LoadedOrRequest(AdNetwork::FacebookAds);
        case A::INMOBIBANNER:
            // With no test to fail there is never a miss, which leaves the request flag nothing to
            // do.
            return {AdNetwork::InMobi, Ready::Always, false};
        case A::IRONSOURCEBANNER:
            return LoadedOrRequest(AdNetwork::IronSource);
        default:
            return kNever;  // NONE, and UNITYADSBANNER, which no adapter serves
    }
}

// A network's test can differ by ad kind: AdMob and IronSource go by loaded state here but by
// their availability test for rewarded video.
NetworkRule NetworkTable::For(InterstitialAdvertType advert) {
    using A = InterstitialAdvertType;
    switch (advert) {
        case A::ADMOBSTATICNTERSTITIAL:
            return LoadedOrRequest(AdNetwork::AdMob);
        case A::ADCOLONYVIDEOINTERSTITIAL:
            return LoadedOrRequest(AdNetwork::AdColony);
        case A::APPLOVINVIDEOINTERSTITIAL:
            return Available(AdNetwork::AppLovin);
        case A::FACEBOOKINTERSTITIAL:
            return LoadedOrRequest(AdNetwork::FacebookAds);
        case A::INMOBIINTERSTITIAL:
            return Available(AdNetwork::InMobi);
        case A::IRONSOURCEINTERSTITIAL:
            return LoadedOrRequest(AdNetwork::IronSource);
        case A::LEADBOLTSTATICNTERSTITIAL:
            return Available(AdNetwork::Leadbolt);
        case A::UNITYADSVIDEOINTERSTITIAL:
            return Available(AdNetwork::UnityAds);
        case A::VUNGLEVIDEOINTERSTITIAL:
            return Available(AdNetwork::Vungle);
        default:
            return kNever;
    }
}

// Only AdColony and Facebook use the loaded state with a request on a miss; the other seven go by
// availability.
NetworkRule NetworkTable::For(RewardedAdvertType advert) {
    using A = RewardedAdvertType;
    switch (advert) {
        case A::ADMOBREWARDEDVIDEO:
            return Available(AdNetwork::AdMob);
        case A::ADCOLONYREWARDEDVIDEO:
            return LoadedOrRequest(AdNetwork::AdColony);
        case A::APPLOVINREWARDEDVIDEO:
            return Available(AdNetwork::AppLovin);
        case A::FACEBOOKREWARDEDVIDEO:
            return LoadedOrRequest(AdNetwork::FacebookAds);
        case A::INMOBIREWARDEDVIDEO:
            return Available(AdNetwork::InMobi);
        case A::IRONSOURCEREWARDEDVIDEO:
            return Available(AdNetwork::IronSource);
        case A::LEADBOLTREWARDEDVIDEO:
            return Available(AdNetwork::Leadbolt);
        case A::UNITYADSREWARDEDVIDEO:
            return Available(AdNetwork::UnityAds);
        case A::VUNGLEREWARDEDVIDEO:
            return Available(AdNetwork::Vungle);
        default:
            return kNever;
    }
}

NetworkRule NetworkTable::For(NativeAdvertType advert) {
    // Facebook's other three kinds use the loaded state; its native ad alone goes by availability.
    if (advert == NativeAdvertType::FACEBOOKNATIVEAD) return Available(AdNetwork::FacebookAds);
    return kNever;
}

}  // namespace VantrelInteractive::Coinvale
