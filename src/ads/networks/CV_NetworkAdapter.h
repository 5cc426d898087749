#pragma once

#include "platform/object/Component.h"

namespace VantrelInteractive::Coinvale {

/// What every network adapter is: a component of the mediation object. The ad kinds it serves are the
/// interfaces it also implements (`IBanner`, `IInterstitial`, `IRewardedVideo`, `INativeAd`); its set-up
/// with its identifier record is `INetworkBase<T>`.
class CV_NetworkAdapter : public platform::Component {};

}  // namespace VantrelInteractive::Coinvale
