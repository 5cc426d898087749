/*
 * Makes the ads components known to the registry under text names, so that objects and templates
 * can refer to them without their C++ types. It has to run before anything asks the registry for
 * one of these names.
 */
#include "ads/RegisterAdsComponents.h"

#include "ads/CVDemo.h"
#include "ads/CVDemoNetworkTable.h"
#include "ads/CVDemoPacingTable.h"
#include "ads/Coinvale.h"
#include "ads/ConsentDialogue.h"
#include "ads/networks/CV_FacebookNative.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/sdk/facebook/AdChoices.h"

namespace VantrelInteractive {

void RegisterAdsComponents(platform::ComponentRegistry& registry) {
    registry.Register<Coinvale::Coinvale>("Coinvale");
    using Coinvale::ConsentDialogue;
    // The dialogue template binds its presses by these strings, so a renamed method must keep its
    // string or the template must change with it. SetConsentComponent is left out because it takes
    // the consent component as an argument and is called from code.
    registry.Register<ConsentDialogue>("ConsentDialogue")
        .Operation("CheckConsentStatus", &ConsentDialogue::CheckConsentStatus)
        .Operation("AcceptConsentStatus", &ConsentDialogue::AcceptConsentStatus)
        .Operation("CloseConsentDialogue", &ConsentDialogue::CloseConsentDialogue)
        .Operation("OpenPrivacyURL", &ConsentDialogue::OpenPrivacyURL);
    using Coinvale::CVDemo;
    registry.Register<CVDemo>("CVDemo")
        .Operation("ShowHouseAd", &CVDemo::ShowHouseAd)
        .Operation("HideHouseAd", &CVDemo::HideHouseAd)
        .Operation("ShowConsentDialogue", &CVDemo::ShowConsentDialogue);
    // The two tables offer no operations, so only their type names are registered.
    registry.Register<Coinvale::CVDemoNetworkTable>("CVDemoNetworkTable");
    registry.Register<Coinvale::CVDemoPacingTable>("CVDemoPacingTable");
    // The Facebook native-ad views, with the network's ad-choices element their templates hold.
    registry.Register<Coinvale::CV_FacebookNative>("CV_FacebookNative");
    registry.Register<platform::sdk::facebook::AdChoices>("AdChoices");
}

}  // namespace VantrelInteractive
