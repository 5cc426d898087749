#pragma once

namespace platform {
class ComponentRegistry;
}

namespace VantrelInteractive {

/// Registers the gameplay level controller with the operations the gameplay screen's buttons invoke.
void RegisterControllerComponents(platform::ComponentRegistry& registry);

}  // namespace VantrelInteractive
