/*
 * Presents the shared ad simulation through AdColony's zone-based calls. A request puts a fresh ad
 * in the zone's place, connects its listener to the callback lists and starts the load; the
 * sandbox's events then reach whoever subscribed to those lists. Options, zones and lists share
 * one state slot of the engine. Configure before requesting, because each request sends the
 * consent options held at that moment.
 */
#include "platform/sdk/adcolony/Ads.h"

#include <memory>

#include "platform/object/Engine.h"
#include "platform/sdk/AdSandbox.h"
#include "platform/sdk/PlacementAds.h"
#include "platform/sdk/SandboxAd.h"

namespace platform::sdk::adcolony {

namespace {

struct AdColonyState {
    explicit AdColonyState(Engine& /*engine*/) {}
    AppOptions options;
    PlacementAds zones{std::string(Ads::kNetwork)};
    CallbackList<const std::vector<Zone>&> configured;
    CallbackList<const InterstitialAd&> filled;
    CallbackList<const std::string&> notFilled;
    CallbackList<const InterstitialAd&> opened;
    CallbackList<const InterstitialAd&> expiring;
    CallbackList<const InterstitialAd&> closed;
    CallbackList<const std::string&, bool, const std::string&, int> rewarded;
};

AdColonyState& State() {
    return Engine::Current().Slot<AdColonyState>();
}

}  // namespace

void Ads::Configure(const std::string& appId, const AppOptions& options,
                    const std::vector<std::string>& zoneIds) {
    State().options = options;
    std::vector<Zone> zones;
    if (!appId.empty())
        for (const std::string& id : zoneIds)
            if (!id.empty()) zones.push_back({id});
    // The zones are captured by value because delivery comes after this call has returned.
    // Identifiers "a" and "" give one zone; an empty application id gives an empty list, but the
    // callback still fires.
    AdSandbox::Current().Deliver([zones] { State().configured.Invoke(zones); });
}

const AppOptions& Ads::options() {
    return State().options;
}

void Ads::RequestInterstitialAd(const std::string& zoneId) {
    SandboxAd& ad = State().zones.Replace(zoneId, PlacementAds::KindByName(zoneId));
    // The ad owns its listener, so capturing a shared pointer here would form a cycle and the ad
    // would never be freed.
    const auto self = [weak = ad.weak_from_this()] { return InterstitialAd(weak.lock()); };
    ad.listener.loaded = [self] { State().filled.Invoke(self()); };
    // Subscribers get only the zone; the error text is dropped.
    ad.listener.failedToLoad = [zoneId](const std::string&) { State().notFilled.Invoke(zoneId); };
    ad.listener.opened = [self] { State().opened.Invoke(self()); };
    ad.listener.expired = [self] { State().expiring.Invoke(self()); };
    ad.listener.closed = [self] { State().closed.Invoke(self()); };
    // The reward is fixed: success, with 1 of "coins", whatever the zone.
    ad.listener.rewarded = [zoneId] { State().rewarded.Invoke(zoneId, true, "coins", 1); };
    // Loading comes last, so the listener is complete before any event of this load can arrive.
    ad.Load({{"gdprRequired", State().options.GdprRequired ? "1" : "0"},
             {"gdprConsent", State().options.GdprConsentString}});
}

void Ads::ShowAd(const InterstitialAd& ad) {
    ad.ad().Show(ad.ZoneId());
}

CallbackList<const std::vector<Zone>&>& Ads::OnConfigurationCompleted() {
    return State().configured;
}

CallbackList<const InterstitialAd&>& Ads::OnRequestInterstitial() {
    return State().filled;
}

CallbackList<const std::string&>& Ads::OnRequestInterstitialFailedWithZone() {
    return State().notFilled;
}

CallbackList<const InterstitialAd&>& Ads::OnOpened() {
    return State().opened;
}

CallbackList<const InterstitialAd&>& Ads::OnExpiring() {
    return State().expiring;
}

CallbackList<const InterstitialAd&>& Ads::OnClosed() {
    return State().closed;
}

CallbackList<const std::string&, bool, const std::string&, int>& Ads::OnRewardGranted() {
    return State().rewarded;
}

}  // namespace platform::sdk::adcolony
