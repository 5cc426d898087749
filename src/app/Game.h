#pragma once

#include <functional>

#include "CommandLine.h"

namespace platform {
class ComponentRegistry;
class Engine;
}  // namespace platform

namespace app {

/// Every component type scene files may name.
void RegisterAllComponents(platform::ComponentRegistry& registry);

/// Hands each layer the ways to make what sits above it: the kit the mediation object, the mediation the
/// house-ad client. The only place where the layers meet upwards.
void ConnectLayers();

/// Starts the engine's services in the frame's order (within a phase, a service works after those
/// started before it), then connects the layers.
void StartServices(platform::Engine& engine);

/// Called after each frame of a headless run; false ends the run there, as its last frame would.
using FrameWatch = std::function<bool(platform::Engine&)>;

/// Runs the game as the command line says; returns the process exit code.
int RunGame(const CommandLine& options, const FrameWatch& watch = {});

}  // namespace app
