/*
 * Fills a banner's widgets from the promoted game's data, ties its download button to the store
 * link and reports it displayed.
 */
#include "crosspromo/VantrelAdsBanner.h"

#include "platform/object/GameObject.h"

namespace VantrelInteractive::Coinvale {

void VantrelAdsBanner::CreateAd(const HouseAdPicture& adIcon, std::string_view name, std::string_view promo,
                                std::string_view url) {
    Remember(name, url);
    Show(Components.Icon, adIcon);
    // Remember must run before this, since appName is what it stores.
    Show(Components.Name, appName);
    Show(Components.PromoText, promo);
    OpenOnTap(Components.DownloadBtn.Get());
    ReportDisplayed();
}

void VantrelAdsBanner::CloseInterstitial() {
    Destroy(gameObject());
}

}  // namespace VantrelInteractive::Coinvale
