/*
 * Fills the consent dialogue with the configured brand's name and turns its toggles and buttons
 * into a stored answer. SetConsentComponent has to come first: accepting and closing both leave
 * through the component it hands over, and without one they hide nothing.
 */
#include "ads/ConsentDialogue.h"

#include <string>

#include "ads/CVSettings.h"
#include "ads/CV_PrivacyConsent.h"
#include "platform/native/UrlOpener.h"
#include "platform/object/EnumNames.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "project/TextCase.h"

namespace VantrelInteractive::Coinvale {

using Shared::Brands;

void ConsentDialogue::SetConsentComponent(CV_PrivacyConsent& privacy) {
    _Privacy.Reset(&privacy);
    // Set without raising the toggle's change event, so no bound handler runs while the dialogue
    // is still being set up.
    if (ConsentToggle) ConsentToggle->SetIsOnWithoutNotify(true);
    const std::string brand = platform::EnumName(CVSettings::GetBrand());
    if (PrivacyText) PrivacyText->text = "I accept <color=#000080ff>" + brand + "'s</color> Privacy Policy.";
    if (ConsentText)
        ConsentText->text =
            "I consent to " + brand +
            "'s use of my data to optimize the services offered to me and to show me relevant ads.";
}

void ConsentDialogue::CheckConsentStatus() {
    // A missing privacy toggle counts as not accepted, which keeps the accept button off.
    const bool accepted = PrivacyToggle && PrivacyToggle->isOn();
    if (AcceptButton) AcceptButton->interactable = accepted;
    if (_Privacy && _Privacy->Region == EEARegionStatus::InEEA && CloseButton)
        CloseButton->interactable = accepted;
}

void ConsentDialogue::AcceptConsentStatus() {
    // Stored before hiding, so whatever the hiding sets off finds the new answer; a missing toggle
    // stores 0.
    platform::Prefs::SetInt("ConsentGiven", ConsentToggle && ConsentToggle->isOn() ? 1 : 0);
    if (_Privacy) _Privacy->HideConsent();
}

void ConsentDialogue::CloseConsentDialogue() {
    // The back key calls this too, and must not leave a dialogue whose close button still waits.
    if (CloseButton && !CloseButton->interactable) return;
    // Unlike accepting, closing leaves ConsentGiven as it was.
    if (_Privacy) _Privacy->HideConsent();
}

void ConsentDialogue::OpenPrivacyURL() {
    if (const auto url = PrivacyURL(CVSettings::GetBrand())) platform::UrlOpener::Open(*url);
}

std::optional<std::string> ConsentDialogue::PrivacyURL(Brands brand) {
    // The lower-cased enumerator name becomes part of the host, so renaming a brand changes its
    // address; a brand without a case has no page.
    switch (brand) {
        case Brands::Tundravox:
        case Brands::Pebblequay:
        case Brands::Sorrelgrid:
            return "https://www." + Shared::ToLowerAscii(platform::EnumName(brand)) + ".com/privacy.html";
        default:
            return std::nullopt;
    }
}

}  // namespace VantrelInteractive::Coinvale
