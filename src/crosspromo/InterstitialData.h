#pragma once

#include "platform/object/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace VantrelInteractive::Coinvale {

/// The widgets of the banner, interstitial and native house ads, filled in their templates; a view uses
/// those its template has.
struct InterstitialData {
    platform::Ref<platform::Text> Name;
    platform::Ref<platform::Text> PromoText;
    platform::Ref<platform::UiImage> Icon;
    platform::Ref<platform::UiImage> AdBG;
    platform::Ref<platform::UiImage> AdImage;
    platform::Ref<platform::Button> CloseBtn;
    /// A filled image showing the close countdown.
    platform::Ref<platform::UiImage> CloseFill;
    platform::Ref<platform::Button> DownloadBtn;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("PromoText", PromoText);
        v("Icon", Icon);
        v("AdBG", AdBG);
        v("AdImage", AdImage);
        v("CloseBtn", CloseBtn);
        v("CloseFill", CloseFill);
        v("DownloadBtn", DownloadBtn);
    }
};

}  // namespace VantrelInteractive::Coinvale
