#pragma once

#include "ads/EEARegionStatus.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace platform {
class GameObject;
}

namespace VantrelInteractive::Coinvale {

class ConsentDialogue;

/// Settles the player's consent to personalised ads before the networks start: asks the region
/// endpoint whether the player is in the EEA, shows the consent dialogue there while the game crawls at
/// a time scale of 0.001, keeps the answer in the preference "ConsentGiven" (2 not asked, 1 given, 0
/// refused), then starts the mediation library. A component of the mediation object.
class CV_PrivacyConsent final : public platform::Component {
public:
    static constexpr float kConsentTimeScale = 0.001f;

    platform::Ref<platform::GameObject> ConsentDialogue;
    platform::Ref<VantrelInteractive::Coinvale::ConsentDialogue> _consent;
    EEARegionStatus Region = EEARegionStatus::Unknown;

    void InitializePrivacy();
    /// A failed or unreadable reply leaves the region unknown; the consent step runs on either way.
    platform::Routine DetectRegionViaGoogleService();
    void InitializeConsent();
    /// In the EEA the player is asked; elsewhere, or when the region is unknown, consent is recorded.
    bool isConsentRequired();
    void ShowConsent();
    /// Hides the dialogue, brings time back and starts the mediation library if it has not started.
    void HideConsent();
};

}  // namespace VantrelInteractive::Coinvale
