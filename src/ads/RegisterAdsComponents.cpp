#include "ads/RegisterAdsComponents.h"

#include "ads/Coinvale.h"
#include "ads/ConsentDialogue.h"
#include "platform/object/ComponentRegistry.h"

namespace VantrelInteractive {

void RegisterAdsComponents(platform::ComponentRegistry& registry) {
    registry.Register<Coinvale::Coinvale>("Coinvale");
    using Coinvale::ConsentDialogue;
    registry.Register<ConsentDialogue>("ConsentDialogue")
        .Operation("CheckConsentStatus", &ConsentDialogue::CheckConsentStatus)
        .Operation("AcceptConsentStatus", &ConsentDialogue::AcceptConsentStatus)
        .Operation("CloseConsentDialogue", &ConsentDialogue::CloseConsentDialogue)
        .Operation("OpenPrivacyURL", &ConsentDialogue::OpenPrivacyURL);
}

}  // namespace VantrelInteractive
