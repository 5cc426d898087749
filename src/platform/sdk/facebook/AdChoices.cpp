/*
 * Copies an ad's choices text and link into the view. The tap handler is added once in Awake and
 * reads the link at tap time, so a later SetAd needs no new handler.
 */
#include "platform/sdk/facebook/AdChoices.h"

#include "platform/native/UrlOpener.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/facebook/NativeAd.h"
#include "platform/ui/Button.h"

namespace platform::sdk::facebook {

void AdChoices::Awake() {
    auto* button = gameObject()->GetComponent<Button>();
    if (button == nullptr) return;
    // The Ref guards against a tap after this component is gone.
    button->onClick.AddListener([self = Ref<AdChoices>(this)] {
        if (self && !self->link_.empty()) UrlOpener::Open(self->link_);
    });
}

void AdChoices::SetAd(const NativeAd& ad) {
    link_ = ad.AdChoicesLinkURL();
    if (label) label->text = ad.AdChoicesText();
}

}  // namespace platform::sdk::facebook
