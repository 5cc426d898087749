#pragma once

namespace platform {

/// The native services' desktop forms, for a game in a window: links go to SDL's URL opener, shares to
/// SDL's clipboard, and a quit asks the window to close. Without them (headless runs, tests) the same
/// services record what they were asked.
class DesktopServices {
public:
    /// Installs them on the current engine; call once SDL's video is up, after the window opened.
    static void Install();
};

}  // namespace platform
