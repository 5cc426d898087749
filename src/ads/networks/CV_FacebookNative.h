#pragma once

#include <memory>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/sdk/facebook/AdChoices.h"
#include "platform/sdk/facebook/NativeAd.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace platform {
class GameObject;
}

namespace VantrelInteractive::Coinvale {

/// The view that presents a Facebook native ad, made from the template of the game's orientation: its
/// panel stays hidden until an ad is presented, and hiding destroys the view.
class CV_FacebookNative final : public platform::Component {
public:
    std::shared_ptr<platform::sdk::facebook::NativeAd> nativeAd;
    platform::Ref<platform::GameObject> NativeAdPanel;
    platform::Ref<platform::Text> advertiserName;
    platform::Ref<platform::Text> socialContext;
    platform::Ref<platform::Text> body;
    platform::Ref<platform::Text> sponsored;
    platform::Ref<platform::GameObject> mediaView;
    platform::Ref<platform::GameObject> iconImage;
    /// Its label is the first text below it.
    platform::Ref<platform::Button> callToActionButton;
    platform::Ref<platform::sdk::facebook::AdChoices> adChoices;

    template <class V>
    void Fields(V& v) {
        v("NativeAdPanel", NativeAdPanel);
        v("advertiserName", advertiserName);
        v("socialContext", socialContext);
        v("body", body);
        v("sponsored", sponsored);
        v("mediaView", mediaView);
        v("iconImage", iconImage);
        v("callToActionButton", callToActionButton);
        v("adChoices", adChoices);
    }

    void Awake() override;
    /// Shows the panel with the ad's texts and pictures, its parts registered with the network. The
    /// ad a view presents is registered once, however often it is presented again.
    void RegisterNativeAd(std::shared_ptr<platform::sdk::facebook::NativeAd> ad);
    void HideNativeAd();
};

}  // namespace VantrelInteractive::Coinvale
