#include "showcase/ShowcaseHouseAd.h"

#include "ads/AdsManager.h"
#include "ads/Coinvale.h"

namespace app {

using VantrelInteractive::Coinvale::AdsManager;

void ShowcaseHouseAd::Start() {
    // Polled, not awaited: the fetch may never finish (no server), and the scene must not care.
    InvokeRepeating(&ShowcaseHouseAd::Rotate, 0.5f, Interval);
}

void ShowcaseHouseAd::Rotate() {
    const auto* coinvale = VantrelInteractive::Coinvale::Coinvale::Instance();
    if (coinvale == nullptr || !coinvale->IsCrossPromoInitialized()) return;
    AdsManager::DestroyCrosspromoIcon();
    AdsManager::ShowCrosspromoIcon();
}

}  // namespace app
