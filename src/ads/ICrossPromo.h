#pragma once

#include <string>

#include "core/AdTypes.h"
#include "platform/object/Component.h"

namespace VantrelInteractive::Coinvale {

/// The narrow door from the mediation object to the house-ad client: what it asks of it, nothing more.
/// A component on the mediation object, so the mediation holds it by a handle that reads as absent once
/// it is destroyed.
class ICrossPromo : public platform::Component {
public:
    virtual void VantrelAdsInit() = 0;
    /// True once the house-ad material has been fetched; nothing may be shown before.
    virtual bool FetchCompleted() const = 0;
    /// Why the fetch ended without house ads ("the server could not be reached", ...); empty while it
    /// goes on and once it has completed.
    virtual const std::string& FetchProblem() const = 0;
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
