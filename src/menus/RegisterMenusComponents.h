#pragma once

namespace platform {
class ComponentRegistry;
}

namespace VantrelInteractive {

/// Registers the kit's screen components that scene files may name (the sound controller and the
/// settings panel), with the operations their buttons and sliders invoke.
void RegisterMenusComponents(platform::ComponentRegistry& registry);

}  // namespace VantrelInteractive
