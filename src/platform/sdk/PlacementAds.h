#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/sdk/AdKind.h"

namespace platform::sdk {

class SandboxAd;

/// One network's ads by the identifier the app knows them by (placement, zone, module): an SDK front
/// end keeps at most one ad per identifier and replaces it on each load.
class PlacementAds {
public:
    explicit PlacementAds(std::string network) : network_(std::move(network)) {}

    /// For networks whose identifiers do not say their kind (Vungle's placements, AdColony's zones): a
    /// rewarded one says "reward" in its name, as their dashboards name them; any other is an interstitial.
    static AdKind KindByName(std::string id);

    /// A fresh ad for the identifier in place of the one held (which is destroyed); the caller fills in
    /// its listener and loads it.
    SandboxAd& Replace(const std::string& id, AdKind kind);
    SandboxAd* Find(const std::string& id) const;
    bool IsLoaded(const std::string& id) const;
    /// Shows the identifier's ad under that name; false when none is held.
    bool Show(const std::string& id);

private:
    std::string network_;
    std::map<std::string, std::shared_ptr<SandboxAd>> ads_;
};

}  // namespace platform::sdk
