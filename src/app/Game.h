#pragma once

#include "CommandLine.h"

namespace platform {
class ComponentRegistry;
}

namespace app {

/// Every component type scene files may name.
void RegisterAllComponents(platform::ComponentRegistry& registry);

/// Runs the game as the command line says; returns the process exit code.
int RunGame(const CommandLine& options);

}  // namespace app
