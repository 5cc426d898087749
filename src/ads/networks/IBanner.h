#pragma once

namespace VantrelInteractive::Coinvale {

/// A network's banners. A requested banner stays hidden until `ShowBanner()`.
class IBanner {
public:
    virtual ~IBanner() = default;
    virtual void RequestBanner() = 0;
    /// Maps the settings' banner size and position onto the network's own.
    virtual void SetBannerSizeAndPosition() = 0;
    /// May start a request when none is held.
    virtual bool IsBannerAvailable() = 0;
    virtual bool ShowBanner() = 0;
    virtual void HideBanner() = 0;
    /// What the mediation's sequence walk counts as ready, with no side effect.
    virtual bool IsBannerLoaded() const = 0;
};

}  // namespace VantrelInteractive::Coinvale
