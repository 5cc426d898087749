#pragma once

namespace platform {
class ComponentRegistry;
}

namespace VantrelInteractive {

/// The house-ad client and its five views, which the view templates name.
void RegisterCrossPromoComponents(platform::ComponentRegistry& registry);

}  // namespace VantrelInteractive
