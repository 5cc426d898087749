#pragma once

#include "core/AdTypes.h"

namespace VantrelInteractive::Coinvale {

/// The narrow door from the mediation object to the house-ad client: what it asks of it, nothing more.
class ICrossPromo {
public:
    virtual ~ICrossPromo() = default;
    virtual void VantrelAdsInit() = 0;
    /// True once the house-ad material has been fetched; nothing may be shown before.
    virtual bool FetchCompleted() const = 0;
    virtual void ShowIcon() = 0;
    virtual void ShowBanner() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowVideo() = 0;
    virtual void ShowNativeAd() = 0;
    virtual void ShowVideoWithPosition(float PosX, float PosY) = 0;
    virtual void ShowNativeAdWithPosition(float PosX, float PosY) = 0;
    virtual void DestroyAd(Shared::AdTypes adtype) = 0;
};

}  // namespace VantrelInteractive::Coinvale
