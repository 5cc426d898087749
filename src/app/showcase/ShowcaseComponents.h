#pragma once

namespace platform {
class ComponentRegistry;
}

namespace app {

/// The components of the engine's sample scene.
void RegisterShowcaseComponents(platform::ComponentRegistry& registry);

}  // namespace app
