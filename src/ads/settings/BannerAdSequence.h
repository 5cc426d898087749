#pragma once

#include "ads/settings/AdSequence.h"
#include "ads/settings/BannerAdvertType.h"

namespace VantrelInteractive::Coinvale {

using BannerAdSequence = AdSequence<BannerAdvertType>;

}  // namespace VantrelInteractive::Coinvale
