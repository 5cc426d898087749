/*
 * Abstract interface for requesting, checking, showing and hiding a network's native ads; it holds
 * no state itself.
 */
#pragma once

namespace VantrelInteractive::Coinvale {

/// A network's native ads.
class INativeAd {
public:
    virtual ~INativeAd() = default;
    virtual void RequestNativeAd() = 0;
    virtual bool IsNativeAdAvailable() = 0;
    virtual bool ShowNativeAd() = 0;
    virtual void HideNativeAd() = 0;
};

}  // namespace VantrelInteractive::Coinvale
