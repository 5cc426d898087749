#pragma once

#include <functional>
#include <optional>

namespace platform {

/// Quitting the game. The frame loop, headless or windowed, ends after the frame in which Quit was
/// called and the process returns the code.
class ApplicationExit {
public:
    /// Run once, by the accepted Quit: a window's loop installs one that asks the window to close.
    using Handler = std::function<void(int exitCode)>;

    /// The first call on an engine decides the code; later ones are logged and ignored.
    static void Quit(int exitCode = 0);
    /// The code asked for on the current engine, or none while the game goes on.
    static std::optional<int> Requested();
    static void SetHandler(Handler handler);

private:
    struct State;
};

}  // namespace platform
