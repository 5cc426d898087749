#pragma once

#include "project/SharedUtils.h"

namespace VantrelInteractive::Tavrik {

/// The kit's name for the kinds of sync step: the very enumeration of `SharedUtils`, so the two can never
/// drift apart.
using SyncTypes = Shared::SharedUtils::SyncTypes;

}  // namespace VantrelInteractive::Tavrik
