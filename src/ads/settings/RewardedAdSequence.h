#pragma once

#include "ads/settings/AdSequence.h"
#include "ads/settings/RewardedAdvertType.h"

namespace VantrelInteractive::Coinvale {

using RewardedAdSequence = AdSequence<RewardedAdvertType>;

}  // namespace VantrelInteractive::Coinvale
