#pragma once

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

    template <class V>
    void Fields(V& v) {
        v("TestAds", TestAds);
        v("ShowAds", ShowAds);
        v("ShowCrossPromo", ShowCrossPromo);
        v("EnableLog", EnableLog);
        v("CampaignType", CampaignType);
        v("CampaignOverride", CampaignOverride);
    }
};

}  // namespace VantrelInteractive::Tavrik
