#pragma once

#include <string>
#include <vector>

#include "ads/Coinvale.h"
#include "ads/ICrossPromo.h"
#include "platform/object/EnumNames.h"

namespace ads_testing {

/// The house-ad client as the mediation sees it, with a fetch a test completes and the calls it got.
class FakeHouseAds final : public VantrelInteractive::Coinvale::ICrossPromo {
public:
    using AdTypes = VantrelInteractive::Shared::AdTypes;

    void VantrelAdsInit() override {}
    bool FetchCompleted() const override { return fetched; }
    const std::string& FetchProblem() const override { return problem; }
    void ShowIcon() override { calls.push_back("ShowIcon"); }
    void ShowBanner() override { calls.push_back("ShowBanner"); }
    void ShowInterstitial() override { calls.push_back("ShowInterstitial"); }
    void ShowVideo() override { calls.push_back("ShowVideo"); }
    void ShowNativeAd() override { calls.push_back("ShowNativeAd"); }
    void ShowVideoWithPosition(float, float) override {}
    void ShowNativeAdWithPosition(float, float) override {}
    void DestroyAd(AdTypes adtype) override { calls.push_back("DestroyAd " + platform::EnumName(adtype)); }

    /// Ends the fetch and tells the mediation, as the real client does.
    void CompleteFetch() {
        fetched = true;
        VantrelInteractive::Coinvale::Coinvale::Instance()->CrossPromoFetchCompleted();
    }

    bool fetched = false;
    std::string problem;
    std::vector<std::string> calls;
};

}  // namespace ads_testing
