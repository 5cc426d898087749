#pragma once

namespace platform {
class ComponentRegistry;
}

namespace VantrelInteractive {

/// Registers the mediation library's component types; the kit's game manager makes the mediation object
/// by its registered name "Coinvale".
void RegisterAdsComponents(platform::ComponentRegistry& registry);

}  // namespace VantrelInteractive
