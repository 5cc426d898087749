#pragma once

namespace VantrelInteractive::Coinvale {

/// Holds the game still while a full-screen ad covers it: sound paused, time at the project's pause
/// scale. `End` puts back what `Begin` found, however the ad ended — the time scale only if nobody set it
/// meanwhile; both may be called more than once.
class FullScreenAdPause {
public:
    static void Begin();
    static void End();
    static bool Active();
};

}  // namespace VantrelInteractive::Coinvale
