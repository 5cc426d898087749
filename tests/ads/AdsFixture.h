#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/CVSettings.h"
#include "ads/Coinvale.h"
#include "platform/sdk/AdSandbox.h"
#include "support/EngineFixture.h"

namespace ads_testing {

/// A headless engine with the UI, kit and mediation components registered, the mediation logs on and a
/// settings asset written per test and the consent dialogues shipped. Ads come from the SDK sandbox, whose
/// loads land within a second.
class AdsFixture : public testing_support::EngineFixture {
protected:
    AdsFixture();

    /// Copies a folder of the game's "assets/Resources" into the test's assets.
    void CopyShippedResources(std::string_view folder);
    /// AdMob identifiers on the Google platform, no placement sequence and no pacing.
    static VantrelInteractive::Coinvale::CVSettings BasicSettings();
    void WriteSettings(const VantrelInteractive::Coinvale::CVSettings& settings);
    /// The kept mediation object, not started.
    VantrelInteractive::Coinvale::Coinvale& CreateCoinvale();
    /// Created and started with the written settings; the start-up loads have landed.
    VantrelInteractive::Coinvale::Coinvale& StartMediation();

    static platform::sdk::AdSandbox& sandbox() { return platform::sdk::AdSandbox::Current(); }
    /// The texts of the captured lines that contain the fragment, in order.
    std::vector<std::string> LinesWith(std::string_view fragment) const;
};

}  // namespace ads_testing
