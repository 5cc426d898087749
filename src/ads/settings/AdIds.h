/*
 * Carries the identifiers of all the networks for one store platform as plain text members, which
 * start out empty. Its one method hands them by name to a visitor, in the order they are declared.
 * Nothing is checked or converted here, so telling a missing identifier from a given one is left
 * to whoever reads the record.
 */
#pragma once

#include <string>

namespace VantrelInteractive::Coinvale {

/// Every identifier of one store platform in one flat record, as the authoring tools fetch them; the
/// source of `CVSettings::SetupAdNetworkIDs`. An empty text is an identifier not given.
struct AdIds {
    std::string identifier;
    std::string platform;
    // The prefix is what keeps like identifiers apart in the flat record: AdMob, AdColony, Unity
    // Ads and Vungle each have an app identifier.
    std::string admobAppId;
    std::string admobBanner;
    std::string admobInterstitial;
    std::string admobRewardedVideo;
    std::string admobNativeExpress;
    std::string adColonyAppId;
    std::string adColonyInterstitalZoneIDZoneId;
    std::string adColonyRewardedZoneIDZoneId;
    std::string applovinSDKKey;
    std::string facebookBanner;
    std::string facebookInterstitial;
    std::string facebookRewardedVideo;
    std::string facebookNativeAd;
    // These two match the key pair of GameAnalyticsIDs and belong to analytics, not to an ad
    // network.
    std::string gaGameKey;
    std::string gaSecretKey;
    std::string inMobiAccId;
    std::string inMobiBannerId;
    std::string inMobiInterstitialId;
    std::string inMobiRewardedVideoId;
    std::string ironSourceAppKey;
    std::string leadboltAPIKey;
    std::string unityAdsAppId;
    std::string vungleAppId;
    std::string vungleInterstitialPlacementID;
    std::string vungleRewardedVideoPlacementID;

    // Members are passed as modifiable references, so a visitor can either read them or fill them
    // in. A new identifier needs a line here as well as a member; without it the visitor passes
    // the member by.
    template <class V>
    void Fields(V& v) {
        v("identifier", identifier);
        v("platform", platform);
        v("admobAppId", admobAppId);
        v("admobBanner", admobBanner);
        v("admobInterstitial", admobInterstitial);
        v("admobRewardedVideo", admobRewardedVideo);
        v("admobNativeExpress", admobNativeExpress);
        v("adColonyAppId", adColonyAppId);
        // The doubled ending is part of the key, so the member can be renamed freely but this text
        // cannot.
        v("adColonyInterstitalZoneIDZoneId", adColonyInterstitalZoneIDZoneId);
        v("adColonyRewardedZoneIDZoneId", adColonyRewardedZoneIDZoneId);
        v("applovinSDKKey", applovinSDKKey);
        v("facebookBanner", facebookBanner);
        v("facebookInterstitial", facebookInterstitial);
        v("facebookRewardedVideo", facebookRewardedVideo);
        v("facebookNativeAd", facebookNativeAd);
        v("gaGameKey", gaGameKey);
        v("gaSecretKey", gaSecretKey);
        v("inMobiAccId", inMobiAccId);
        v("inMobiBannerId", inMobiBannerId);
        v("inMobiInterstitialId", inMobiInterstitialId);
        v("inMobiRewardedVideoId", inMobiRewardedVideoId);
        v("ironSourceAppKey", ironSourceAppKey);
        v("leadboltAPIKey", leadboltAPIKey);
        v("unityAdsAppId", unityAdsAppId);
        v("vungleAppId", vungleAppId);
        v("vungleInterstitialPlacementID", vungleInterstitialPlacementID);
        v("vungleRewardedVideoPlacementID", vungleRewardedVideoPlacementID);
    }
};

}  // namespace VantrelInteractive::Coinvale
