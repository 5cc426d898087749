#pragma once

namespace platform {

class ComponentRegistry;

/// VideoPlayer, with its Play, Pause and Stop operations for authored calls.
void RegisterVideoComponents(ComponentRegistry& registry);

}  // namespace platform
