#pragma once

#include "ads/settings/AdSequence.h"
#include "ads/settings/InterstitialAdvertType.h"

namespace VantrelInteractive::Coinvale {

using InterstitialAdSequence = AdSequence<InterstitialAdvertType>;

}  // namespace VantrelInteractive::Coinvale
