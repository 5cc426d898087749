#pragma once

#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/Coinvale.h"
#include "core/PlacementNames.h"
#include "platform/sdk/SandboxAd.h"

namespace ads_testing {

/// The mediation with a settings asset a test fills in for the networks it drives, the SDK plug-in
/// resources shipped, and the rewards the mediation object reports.
class NetworksFixture : public AdsFixture {
protected:
    using PlacementNames = VantrelInteractive::Shared::PlacementNames;

    NetworksFixture();
    ~NetworksFixture() override;

    template <class Adapter>
    Adapter& Start(VantrelInteractive::Coinvale::AdNetwork network) {
        WriteSettings(settings);
        return dynamic_cast<Adapter&>(*StartMediation().Adapter(network));
    }
    /// The loads one network started, oldest first.
    std::vector<const platform::sdk::SandboxAd*> LoadsOf(const std::string& network) const;
    /// Lets the shown full-screen ad run to its end (a video pays) and closes it.
    void WatchToTheEnd();

    VantrelInteractive::Coinvale::CVSettings settings = BasicSettings();
    std::vector<PlacementNames> rewards;
};

}  // namespace ads_testing
