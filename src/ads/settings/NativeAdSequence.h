#pragma once

#include "ads/settings/AdSequence.h"
#include "ads/settings/NativeAdvertType.h"

namespace VantrelInteractive::Coinvale {

using NativeAdSequence = AdSequence<NativeAdvertType>;

}  // namespace VantrelInteractive::Coinvale
