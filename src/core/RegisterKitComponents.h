#pragma once

namespace platform {
class ComponentRegistry;
}

namespace VantrelInteractive {

/// Registers the kit's component types (game core, project settings) that scene and template files may
/// name, with the operations animation events and authored calls may invoke.
void RegisterKitComponents(platform::ComponentRegistry& registry);

}  // namespace VantrelInteractive
