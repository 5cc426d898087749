#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Opens links with the platform's browser or store app, never through a shell. Until a platform opener
/// is installed (headless runs, tests) each link is recorded and logged instead, so what the game would
/// have opened can be checked.
class UrlOpener {
public:
    using Opener = std::function<bool(std::string_view url)>;

    /// False when the link is refused (empty, holding spaces or control characters, which no valid link
    /// has, or of a scheme other than http, https, mailto, market and itms-apps) or the platform's opener
    /// reports a failure.
    static bool Open(std::string_view url);
    /// Installs the platform's opener on the current engine; an empty one returns to recording.
    static void SetOpener(Opener opener);
    /// The links recorded on the current engine, oldest first.
    static const std::vector<std::string>& Recorded();

private:
    struct State;
};

}  // namespace platform
