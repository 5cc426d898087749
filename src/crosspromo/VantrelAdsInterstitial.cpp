/*
 * Fills a full-screen house ad and holds its close button back for a countdown. CreateAd puts the
 * content into the widgets that exist and restarts Timer. Update advances Timer and drives the
 * ring and the button from it, and CloseInterstitial checks the same Timer before destroying the
 * ad's object.
 */
#include "crosspromo/VantrelAdsInterstitial.h"

#include <algorithm>

#include "crosspromo/HouseAdBackdrop.h"

#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

namespace VantrelInteractive::Coinvale {

void VantrelAdsInterstitial::CreateAd(const HouseAdPicture& adImage, const HouseAdPicture& adIcon,
                                      std::string_view name, std::string_view promo, std::string_view url) {
    Remember(name, url);
    Show(Components.Icon, adIcon);
    Show(Components.AdBG, HouseAdBackdrop(adImage));
    Show(Components.AdImage, adImage);
    // Shows the stored copy of the name, so Remember has to run first.
    Show(Components.Name, appName);
    Show(Components.PromoText, promo);
    OpenOnTap(Components.DownloadBtn.Get());
    Timer = 0.0f;
    if (Components.CloseBtn) {
        Components.CloseBtn->interactable = false;
        Components.CloseBtn->onClick.AddListener([view = platform::Ref<VantrelAdsInterstitial>(this)] {
            if (view) view->CloseInterstitial();
        });
    }
    if (Components.CloseFill) Components.CloseFill->fillAmount = 0.0f;
    ReportDisplayed();
}

void VantrelAdsInterstitial::Update() {
    // The cap ends the ring exactly full: 1.5 seconds fill 0.5 of it, and 3.2 are cut to 3, which
    // fills 1.
    Timer = std::min(Timer + platform::Time::deltaTime(), kCloseDelay);
    if (Components.CloseFill) Components.CloseFill->fillAmount = Timer / kCloseDelay;
    if (Timer >= kCloseDelay && Components.CloseBtn) Components.CloseBtn->interactable = true;
}

void VantrelAdsInterstitial::CloseInterstitial() {
    // The button is only interactable after the countdown, but an authored call could come earlier.
    if (Timer < kCloseDelay) return;
    Destroy(gameObject());
}

}  // namespace VantrelInteractive::Coinvale
