/*
 * Builds the native house ad, with or without a requested position. Both entry points go through
 * BuildAd, which fills the widgets, hooks up the tap and reports the display. The positioned one
 * then moves NativeObject.
 */
#include "crosspromo/VantrelAdsNative.h"

namespace VantrelInteractive::Coinvale {

void VantrelAdsNative::CreateAd(const HouseAdPicture& adImage, const HouseAdPicture& adIcon,
                                std::string_view name, std::string_view promo, std::string_view url) {
    BuildAd(adImage, adIcon, name, promo, url);
}

void VantrelAdsNative::CreateAdWithPosition(float PosX, float PosY, const HouseAdPicture& adImage,
                                            const HouseAdPicture& adIcon, std::string_view name,
                                            std::string_view promo, std::string_view url) {
    BuildAd(adImage, adIcon, name, promo, url);
    // Placing comes last and does not affect the build: with no NativeObject, Place logs a warning
    // and the filled, tappable ad stays unmoved.
    Place(NativeObject.Get(), PosX, PosY);
}

void VantrelAdsNative::BuildAd(const HouseAdPicture& adImage, const HouseAdPicture& adIcon,
                               std::string_view name, std::string_view promo, std::string_view url) {
    Remember(name, url);
    Show(Components.Icon, adIcon);
    Show(Components.AdImage, adImage);
    Show(Components.Name, appName);
    Show(Components.PromoText, promo);
    OpenOnTap(Components.DownloadBtn.Get());
    ReportDisplayed();
}

}  // namespace VantrelInteractive::Coinvale
