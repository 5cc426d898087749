#include "platform/sdk/PlacementAds.h"

#include <algorithm>
#include <cctype>

#include "platform/sdk/SandboxAd.h"

namespace platform::sdk {

AdKind PlacementAds::KindByName(std::string id) {
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return id.find("reward") != std::string::npos ? AdKind::Rewarded : AdKind::Interstitial;
}

SandboxAd& PlacementAds::Replace(const std::string& id, AdKind kind) {
    auto& held = ads_[id];
    // An ad on screen still owes its close event (which ends the game's hold), so it is only let go of.
    if (held && held->state() != SandboxAd::State::Showing) held->Destroy();
    held = std::make_shared<SandboxAd>(network_, kind, id);
    return *held;
}

SandboxAd* PlacementAds::Find(const std::string& id) const {
    const auto found = ads_.find(id);
    return found == ads_.end() ? nullptr : found->second.get();
}

bool PlacementAds::IsLoaded(const std::string& id) const {
    const SandboxAd* ad = Find(id);
    return ad && ad->IsLoaded();
}

bool PlacementAds::Show(const std::string& id) {
    SandboxAd* ad = Find(id);
    if (!ad) return false;
    ad->Show(id);
    return true;
}

}  // namespace platform::sdk
