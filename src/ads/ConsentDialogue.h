#pragma once

#include <optional>
#include <string>

#include "core/Brands.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VantrelInteractive::Coinvale {

class CV_PrivacyConsent;

/// The consent dialogue's controller: the brand's texts, the two toggles and the accept, close and
/// privacy-page buttons, whose presses the dialogue template binds to the operations below.
class ConsentDialogue final : public platform::Component {
public:
    platform::Ref<platform::Toggle> PrivacyToggle;
    platform::Ref<platform::Text> PrivacyText;
    platform::Ref<platform::Button> PrivacyButton;
    platform::Ref<platform::Toggle> ConsentToggle;
    platform::Ref<platform::Text> ConsentText;
    platform::Ref<platform::Button> AcceptButton;
    platform::Ref<platform::Button> CloseButton;
    platform::Ref<CV_PrivacyConsent> _Privacy;

    template <class V>
    void Fields(V& v) {
        v("PrivacyToggle", PrivacyToggle);
        v("PrivacyText", PrivacyText);
        v("PrivacyButton", PrivacyButton);
        v("ConsentToggle", ConsentToggle);
        v("ConsentText", ConsentText);
        v("AcceptButton", AcceptButton);
        v("CloseButton", CloseButton);
    }

    void SetConsentComponent(CV_PrivacyConsent& privacy);
    /// The privacy policy must be accepted before the dialogue can be left; outside the EEA only the
    /// accept button waits for it.
    void CheckConsentStatus();
    void AcceptConsentStatus();
    /// Leaves the dialogue as its close button does, and only while that button is interactable.
    void CloseConsentDialogue();
    void OpenPrivacyURL();

    /// The brand's privacy page, or none for a brand without one.
    static std::optional<std::string> PrivacyURL(Shared::Brands brand);
};

}  // namespace VantrelInteractive::Coinvale
