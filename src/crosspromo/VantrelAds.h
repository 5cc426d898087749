#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "ads/ICrossPromo.h"
#include "core/AdTypes.h"
#include "crosspromo/CrossPromoData.h"
#include "crosspromo/CrossPromoURL.h"
#include "crosspromo/HouseAdPicture.h"
#include "platform/object/Component.h"
#include "platform/object/Template.h"
#include "platform/time/Routine.h"

namespace VantrelInteractive::Coinvale {

/// The cross-promotion client on the mediation object: fetches which of the authors' games this one
/// promotes, with their statements and ad files, keeps the files of complete projects in the persistent
/// data folder (one folder per project id), and then shows icon, banner, interstitial, native and video
/// house ads, each kind rotating through its records.
class VantrelAds final : public ICrossPromo {
public:
    std::vector<CrossPromoData> crossPromoData;
    std::vector<CrossPromoURL> crossPromoURLs;
    std::int32_t currentIcon = -1;
    std::int32_t currentBanner = -1;
    std::int32_t currentInterstitial = -1;
    std::int32_t currentNative = -1;
    std::int32_t currentVideo = -1;
    std::int32_t currentBannerProject = -1;
    std::int32_t currentInterstitialProject = -1;
    std::int32_t currentNativeProject = -1;

    static std::string AdDownloadBaseLink();

    /// The download pass has finished (even with files missing); house ads may be shown.
    bool FetchCompleted() const override { return fetchCompleted_; }
    const std::string& FetchProblem() const override { return fetchProblem_; }
    void VantrelAdsInit() override;
    platform::Routine InitializeVantrelAds();
    platform::Routine ConfigureBaseAds();
    /// A project needs an icon and a full-screen picture; otherwise a warning names what it lacks.
    static bool IsAdEligible(std::int32_t project, const std::vector<CrossPromoURL>& records);
    /// Deletes the folders of projects no longer promoted; other folders and files stay.
    void CleanExtraAds() const;
    platform::Routine DownloadAds();

    void ShowIcon() override;
    void ShowBanner() override;
    void ShowInterstitial() override;
    void ShowNativeAd() override;
    void ShowNativeAdWithPosition(float PosX, float PosY) override;
    void ShowVideo() override;
    void ShowVideoWithPosition(float PosX, float PosY) override;
    void DestroyAd(Shared::AdTypes adType) override;
    /// Steps the kind's rotation to its next record after `currentIndex`, wrapping to the first.
    void SelectNextAd(Shared::AdTypes adType, std::int32_t currentIndex);

    HouseAdPicture GetIcon(std::int32_t projectID) const;
    HouseAdPicture GetInterstitial(std::int32_t ProjectID) const;
    /// One of the project's statements at random; empty when it has none.
    std::string GetPromoText(std::int32_t ProjectID);
    void CacheAdTemplates();

private:
    enum Kind { Icon, Banner, Interstitial, Native, Video, KindCount };

    static bool IsInsideProjectFolder(const CrossPromoURL& record);
    static std::filesystem::path LocalPath(const CrossPromoURL& record);
    /// Why the record's file is not what the record names; empty when it is.
    static std::string KindFault(const CrossPromoURL& record);
    /// A downloaded file that is not what its record names.
    static void DropDownload(const CrossPromoURL& record, const std::string& fault);
    static HouseAdPicture LoadImage(const CrossPromoURL& record);
    /// The record at a kind's position, or none (logged) when the kind has no record yet.
    const CrossPromoURL* Current(Shared::AdTypes adType, std::int32_t position) const;
    template <class View>
    View* CreateView(Kind kind);
    void ShowNative(std::optional<glm::vec2> position);
    void ShowVideoAt(std::optional<glm::vec2> position);

    std::shared_ptr<const platform::Template> templates_[KindCount];
    bool fetchCompleted_ = false;
    std::string fetchProblem_;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace VantrelInteractive::Coinvale
