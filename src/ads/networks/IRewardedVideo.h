#pragma once

#include "core/PlacementNames.h"

namespace VantrelInteractive::Coinvale {

/// A network's rewarded videos. A video watched to the end is reported to the mediation object with
/// the placement given to `ShowRewardedVideo`, once per shown video.
class IRewardedVideo {
public:
    virtual ~IRewardedVideo() = default;
    virtual void RequestRewardedVideo() = 0;
    /// May start a request when none is loaded.
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual bool ShowRewardedVideo(Shared::PlacementNames Placement) = 0;
    /// What the mediation's sequence walk counts as ready, with no side effect.
    virtual bool IsRewardedVideoLoaded() const = 0;
};

}  // namespace VantrelInteractive::Coinvale
