/*
 * Connects the network tests to the mediation's reward event and supplies their shared ad helpers.
 * The handler is registered under this fixture's address and removed in the destructor, because
 * the static event would otherwise call into a destroyed fixture.
 */
#include "NetworksFixture.h"

namespace ads_testing {

NetworksFixture::NetworksFixture() {
    CopyShippedResources("VantrelInteractive/Coinvale/Leadbolt");
    CopyShippedResources("VantrelInteractive/Coinvale/IronSource");
    VantrelInteractive::Coinvale::Coinvale::OnRewardedVideoCompleted().Add(
        this, [this](PlacementNames placement) { rewards.push_back(placement); });
}

NetworksFixture::~NetworksFixture() {
    VantrelInteractive::Coinvale::Coinvale::OnRewardedVideoCompleted().Remove(this);
}

// The pointers are borrowed from the sandbox, which owns the ads.
std::vector<const platform::sdk::SandboxAd*> NetworksFixture::LoadsOf(const std::string& network) const {
    std::vector<const platform::sdk::SandboxAd*> found;
    for (const auto& ad : sandbox().loads())
        if (ad->network() == network) found.push_back(ad.get());
    return found;
}

void NetworksFixture::WatchToTheEnd() {
    Step(1);
    sandbox().FinishVideo();
    Step(1);
    sandbox().Close();
    Step(1);
}

}  // namespace ads_testing
