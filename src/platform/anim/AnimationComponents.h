#pragma once

namespace platform {

class ComponentRegistry;

/// Registers the animation components ("Animator") so that scenes and templates can use them.
void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace platform
