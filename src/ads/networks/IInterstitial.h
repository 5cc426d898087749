#pragma once

namespace VantrelInteractive::Coinvale {

/// A network's full-screen interstitials.
class IInterstitial {
public:
    virtual ~IInterstitial() = default;
    /// Replaces the adapter's previous interstitial; loading completes through the network's events.
    virtual void RequestInterstitial() = 0;
    /// May start a request when none is held.
    virtual bool IsInterstitialAvailable() = 0;
    virtual bool ShowInterstitial() = 0;
    /// What the mediation's sequence walk counts as ready, with no side effect.
    virtual bool IsInterstitialLoaded() const = 0;
};

}  // namespace VantrelInteractive::Coinvale
