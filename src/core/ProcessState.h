#pragma once

#include "platform/object/Engine.h"

namespace VantrelInteractive {

/// The static state of the system's process-wide singletons (game manager, saved progress, settings,
/// shared utilities). It lives as long as the current engine, which is the game's process: the game
/// runs one engine from start to end, and every test's engine starts from the initial values again.
template <class T>
T& ProcessState() {
    return platform::Engine::Current().Slot<T>();
}

}  // namespace VantrelInteractive
