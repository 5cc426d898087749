/*
 * Fills the icon's widgets and makes it tappable; Remember goes first because the later steps read
 * appName.
 */
#include "crosspromo/VantrelAdsIcon.h"

namespace VantrelInteractive::Coinvale {

void VantrelAdsIcon::CreateAd(const HouseAdPicture& adIcon, std::string_view name, std::string_view url) {
    Remember(name, url);
    Show(Components.Icon, adIcon);
    Show(Components.Name, appName);
    OpenOnTap(Components.DownloadBtn.Get());
    ReportDisplayed();
}

}  // namespace VantrelInteractive::Coinvale
