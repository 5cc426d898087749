/*
 * Remembers the ads a screen asked for too early and asks for them again once they can show. Keep
 * stores an ask under the active scene, the mediation's ads-ready event runs ShowWhatCanShow, and
 * that sends the asks now possible back through AdsManager. All of it shares one process-wide
 * Pending record.
 */
#include "ads/PendingScreenAds.h"

#include <algorithm>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/Coinvale.h"
#include "core/ProcessState.h"
#include "platform/object/SceneManager.h"

namespace VantrelInteractive::Coinvale {

using Shared::PlacementNames;
using Ad = PendingScreenAds::Ad;

namespace {

// Equality covers both fields, so banners at two placements are two asks, while a repeated one is
// a duplicate that Keep drops.
struct Ask {
    Ad ad;
    std::optional<PlacementNames> placement;
    bool operator==(const Ask&) const = default;
};

struct Pending {
    int scene = 0;  ///< the scene whose screen asked
    std::vector<Ask> asks;
    bool listening = false;
};

Pending& State() {
    return ProcessState<Pending>();
}

/// The asks still waiting; those of a scene no longer showing are dropped first.
std::vector<Ask>& AsksOfActiveScene() {
    Pending& pending = State();
    const int scene = platform::SceneManager::GetActiveScene().handle;
    if (pending.scene != scene) {
        pending.scene = scene;
        pending.asks.clear();
    }
    return pending.asks;
}

bool IsHouseCard(Ad ad) {
    return ad == Ad::HouseIcon || ad == Ad::HouseVideo || ad == Ad::HouseNativeAd;
}

bool CanShow(Ad ad) {
    const Coinvale* mediation = Coinvale::Instance();
    if (mediation == nullptr || !mediation->IsInitialized) return false;
    return !IsHouseCard(ad) || mediation->IsCrossPromoInitialized();
}

// Banner and NativeAd dereference the placement unchecked, so they must have been kept with one.
void AskAgain(const Ask& ask) {
    switch (ask.ad) {
        case Ad::Banner:
            AdsManager::ShowBanner(*ask.placement);
            break;
        case Ad::NativeAd:
            AdsManager::ShowNativeAd(*ask.placement);
            break;
        case Ad::HouseIcon:
            AdsManager::ShowCrosspromoIcon();
            break;
        case Ad::HouseVideo:
            AdsManager::ShowCrosspromoVideoAd();
            break;
        case Ad::HouseNativeAd:
            AdsManager::ShowCrosspromoNativeAd();
            break;
    }
}

// Runs on each ads-ready event and takes only what can show. With a banner and a house icon
// waiting, the start-up event releases the banner; the icon stays until the house ads are fetched.
void ShowWhatCanShow() {
    std::vector<Ask> due;
    std::erase_if(AsksOfActiveScene(), [&](const Ask& ask) {
        if (!CanShow(ask.ad)) return false;
        due.push_back(ask);
        return true;
    });
    // Taken out before they are asked again: the facade may change the list meanwhile.
    for (const Ask& ask : due) AskAgain(ask);
}

}  // namespace

void PendingScreenAds::Keep(Ad ad, std::optional<PlacementNames> placement) {
    Pending& pending = State();
    if (!pending.listening) {
        // Subscribed on the first ask and never removed; the flag keeps later asks from adding a
        // second callback.
        Coinvale::OnAdsReady().Add(&pending, &ShowWhatCanShow);
        pending.listening = true;
    }
    std::vector<Ask>& asks = AsksOfActiveScene();
    const Ask ask{ad, placement};
    if (std::ranges::find(asks, ask) == asks.end()) asks.push_back(ask);
}

// Works on the list without the scene check: asks left from an earlier scene are dropped anyway
// before the list is next read or added to.
void PendingScreenAds::Forget(Ad ad) {
    std::erase_if(State().asks, [&](const Ask& ask) { return ask.ad == ad; });
}

void PendingScreenAds::Forget(Ad ad, PlacementNames placement) {
    std::erase(State().asks, Ask{ad, placement});
}

}  // namespace VantrelInteractive::Coinvale
