#pragma once

namespace platform {
class ComponentRegistry;
}

namespace VantrelInteractive {

/// Registers the component types of the game core, the project settings and ad mediation that scene and
/// template files may name, with the operations animation events and authored calls may invoke.
void RegisterGameComponents(platform::ComponentRegistry& registry);

}  // namespace VantrelInteractive
