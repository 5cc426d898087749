#pragma once

#include <string_view>

namespace platform {

/// The application's identity, fixed by the build (RICOCHET_APP_IDENTIFIER and friends in CMake).
class Application {
public:
    /// Reverse-domain identifier, e.g. "com.tundravox.ricochet".
    static std::string_view Identifier();
    static std::string_view ProductName();
    static std::string_view Version();
};

}  // namespace platform
