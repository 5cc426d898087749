/*
 * Runs the consent step as one chain: InitializePrivacy seeds the stored answer and starts the
 * region coroutine, which sets Region and calls InitializeConsent. That loads the dialogue and
 * either shows it or goes straight to HideConsent, the only place here that starts the mediation.
 * Region and the stored preference are the shared state, and isConsentRequired may rewrite the
 * preference just before it is read.
 */
#include "ads/CV_PrivacyConsent.h"

#include <string>

#include "ads/Coinvale.h"
#include "ads/ConsentDialogue.h"
#include "ads/GoogleServiceResponse.h"
#include "core/Orientation.h"
#include "platform/net/ServerAddress.h"
#include "platform/net/WebRequest.h"
#include "platform/object/GameObject.h"
#include "platform/object/Resources.h"
#include "platform/object/Template.h"
#include "platform/storage/Prefs.h"
#include "platform/time/Time.h"
#include "project/SharedUtils.h"

namespace VantrelInteractive::Coinvale {

using Shared::SharedUtils;

namespace {

constexpr std::string_view kConsentKey = "ConsentGiven";
constexpr int kNotAsked = 2;

std::string DialoguePath() {
    return SharedUtils::GameOrientation() == Shared::Orientation::Portrait
               ? "VantrelInteractive/Coinvale/Privacy/Prefabs/Consent-Dialogue (Portrait)"
               : "VantrelInteractive/Coinvale/Privacy/Prefabs/Consent-Dialogue (Landscape)";
}

}  // namespace

void CV_PrivacyConsent::InitializePrivacy() {
    // Seeded only when the key is absent, so an answer from an earlier run is kept and the player
    // is not asked again.
    if (!platform::Prefs::HasKey(kConsentKey)) platform::Prefs::SetInt(kConsentKey, kNotAsked);
    StartCoroutine(DetectRegionViaGoogleService());
}

platform::Routine CV_PrivacyConsent::DetectRegionViaGoogleService() {
    auto request = platform::WebRequest::Get(platform::ServerAddress::Region());
    // The routine is suspended here until the request has finished; the error and the text are
    // read only after that.
    co_await request;
    if (!request.error().empty()) {
        SharedUtils::ShowMessage_CV("Region Status : Validate EEA region status via Google service error: " +
                                    request.error());
        Region = EEARegionStatus::Unknown;
    } else {
        std::string problem;
        const auto reply = GoogleServiceResponse::Parse(request.text(), problem);
        if (!reply) request.WarnUnexpectedReply(problem, "the region counts as Unknown");
        Region = !reply ? EEARegionStatus::Unknown
                        : (reply->IsFromEEA() ? EEARegionStatus::InEEA : EEARegionStatus::NotInEEA);
        SharedUtils::ShowMessage_CV("Region Status : " + platform::EnumName(Region));
    }
    InitializeConsent();
}

void CV_PrivacyConsent::InitializeConsent() {
    const std::string path = DialoguePath();
    const auto layout = platform::Resources::Load<platform::Template>(path);
    platform::GameObject* dialogue = layout ? Instantiate(*layout, &transform()) : nullptr;
    ConsentDialogue.Reset(dialogue);
    _consent.Reset(dialogue != nullptr
                       ? dialogue->GetComponent<VantrelInteractive::Coinvale::ConsentDialogue>()
                       : nullptr);
    // Without its dialogue the step cannot ask, but the mediation must still start.
    if (!_consent) SharedUtils::ShowError_CV("Consent dialogue \"" + path + "\" is missing; not asking.");
    // The dialogue gets its way back to this component before ShowConsent can call
    // CheckConsentStatus on it.
    if (_consent) _consent->SetConsentComponent(*this);
    // Called for its side effect, so it must come before the preference is read. With Region
    // NotInEEA a stored 2 becomes 1 and the dialogue is skipped; with InEEA the 2 stays and the
    // player is asked.
    isConsentRequired();
    if (_consent && platform::Prefs::GetInt(kConsentKey, kNotAsked) == kNotAsked) {
        ShowConsent();
    } else {
        HideConsent();
    }
}

bool CV_PrivacyConsent::isConsentRequired() {
    if (Region == EEARegionStatus::InEEA) return true;
    platform::Prefs::SetInt(kConsentKey, 1);
    return false;
}

void CV_PrivacyConsent::ShowConsent() {
    // Without a loaded dialogue nothing happens at all, so the game is not slowed with nothing on
    // screen to answer.
    if (!ConsentDialogue) return;
    ConsentDialogue->SetActive(true);
    if (_consent) _consent->CheckConsentStatus();
    platform::Time::SetTimeScale(kConsentTimeScale);
}

void CV_PrivacyConsent::HideConsent() {
    if (ConsentDialogue) ConsentDialogue->SetActive(false);
    platform::Time::SetTimeScale(1.0f);
    Coinvale* coinvale = GetComponent<Coinvale>();
    // Reopening and closing the dialogue later only restores time, because the library has started
    // by then. The lookup works because Coinvale::Init adds this component to its own game object.
    if (coinvale != nullptr && !coinvale->IsInitialized) coinvale->InitializeCV();
}

}  // namespace VantrelInteractive::Coinvale
