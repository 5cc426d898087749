/*
 * Builds the mediation's adapters, one component per ad network on the same owner object, and
 * returns them in a set indexed by `AdNetwork` value. The networks are set up one after another,
 * each with its own record from the settings.
 */
#include "ads/networks/NetworkAdapters.h"

#include <optional>

#include "ads/CVSettings.h"
#include "ads/networks/CV_AdColony.h"
#include "ads/networks/CV_AdMob.h"
#include "ads/networks/CV_AppLovin.h"
#include "ads/networks/CV_FacebookAds.h"
#include "ads/networks/CV_InMobi.h"
#include "ads/networks/CV_IronSource.h"
#include "ads/networks/CV_Leadbolt.h"
#include "ads/networks/CV_UnityAds.h"
#include "ads/networks/CV_Vungle.h"
#include "platform/object/GameObject.h"

namespace VantrelInteractive::Coinvale {

namespace {

template <class Adapter, class IDs>
void Add(AdapterSet& adapters, platform::GameObject& owner, AdNetwork network, std::optional<IDs> ids) {
    auto* adapter = owner.AddComponent<Adapter>();
    // The enum value is the slot, so each network passed in needs a value within the set's size.
    adapters[static_cast<std::size_t>(network)].Reset(adapter);
    // Set before `InitializeNetwork`, so status reports made during set-up already carry the right
    // network.
    adapter->Network = network;
    // Read before the move, so the report does not rest on a moved-from record.
    const bool hasIdentifiers = ids.has_value();
    adapter->InitializeNetwork(std::move(ids));
    // Networks without a record are reported as well, with false for the identifiers.
    adapter->ReportInitialized(hasIdentifiers);
}

}  // namespace

AdapterSet NetworkAdapters::Create(platform::GameObject& owner) {
    AdapterSet adapters;
    Add<CV_AdMob>(adapters, owner, AdNetwork::AdMob, CVSettings::FetchAdMobAdsIDs());
    Add<CV_AdColony>(adapters, owner, AdNetwork::AdColony, CVSettings::FetchAdColonyIDs());
    Add<CV_AppLovin>(adapters, owner, AdNetwork::AppLovin, CVSettings::FetchAppLovinIDs());
    Add<CV_FacebookAds>(adapters, owner, AdNetwork::FacebookAds, CVSettings::FetchFacebookIDs());
    Add<CV_InMobi>(adapters, owner, AdNetwork::InMobi, CVSettings::FetchInMobiIDs());
    Add<CV_IronSource>(adapters, owner, AdNetwork::IronSource, CVSettings::FetchIronSourceIDs());
    Add<CV_Leadbolt>(adapters, owner, AdNetwork::Leadbolt, CVSettings::FetchLeadboltIDs());
    Add<CV_UnityAds>(adapters, owner, AdNetwork::UnityAds, CVSettings::FetchUnityAdsIDs());
    Add<CV_Vungle>(adapters, owner, AdNetwork::Vungle, CVSettings::FetchVungleIDs());
    return adapters;
}

}  // namespace VantrelInteractive::Coinvale
