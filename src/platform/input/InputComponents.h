#pragma once

namespace platform {

class ComponentRegistry;

/// The input components scene files may name: "Camera".
void RegisterInputComponents(ComponentRegistry& registry);

}  // namespace platform
