#pragma once

#include <string>
#include <string_view>

namespace VantrelInteractive::Shared {

/// Links to one app's page in each store. The id is percent-encoded, so whatever it holds it can only
/// name an app, never add a parameter or change the link's path.
class StoreLinks {
public:
    static std::string GooglePlay(std::string_view appID);
    static std::string Amazon(std::string_view appID);
    /// The web page, for sharing and the settings' rating link.
    static std::string AppStoreWeb(std::string_view appleID);
    /// The App Store app's own scheme, for opening the page on the device.
    static std::string AppStoreApp(std::string_view appleID);
};

}  // namespace VantrelInteractive::Shared
