#pragma once

#include <optional>

#include "ads/settings/PacingOverride.h"
#include "project/CampaignType.h"

namespace VantrelInteractive::Tavrik {

/// The project record as the authors' server replies it; a key it leaves out keeps the value below.
struct TVKVariables {
    bool TestAds = false;
    bool ShowAds = true;
    bool ShowCrossPromo = false;
    bool EnableLog = false;
    Tavrik::CampaignType CampaignType = Tavrik::CampaignType::LocalCampaign;
    Tavrik::CampaignType CampaignOverride = Tavrik::CampaignType::LocalCampaign;
    /// Changes to the pacing of all full-screen ads; none leaves the settings' rules.
    std::optional<Coinvale::PacingOverride> FullScreenPacing;

    template <class V>
    void Fields(V& v) {
        v("TestAds", TestAds);
        v("ShowAds", ShowAds);
        v("ShowCrossPromo", ShowCrossPromo);
        v("EnableLog", EnableLog);
        v("CampaignType", CampaignType);
        v("CampaignOverride", CampaignOverride);
        v("FullScreenPacing", FullScreenPacing);
    }
};

}  // namespace VantrelInteractive::Tavrik
