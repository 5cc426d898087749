#pragma once

namespace platform {
class ComponentRegistry;
}

namespace VantrelInteractive {

/// The start-up sync's component, placed in a screen by name.
void RegisterSyncComponents(platform::ComponentRegistry& registry);

}  // namespace VantrelInteractive
