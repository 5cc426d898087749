#pragma once

namespace platform {
class ComponentRegistry;
}

namespace Ricochet {

/// Registers the shooter's component types that scene files may name, with the operations their
/// buttons and animation events invoke.
void RegisterShooterComponents(platform::ComponentRegistry& registry);

}  // namespace Ricochet
