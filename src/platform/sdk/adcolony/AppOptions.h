#pragma once

#include <string>

#include "platform/sdk/adcolony/AdOrientationType.h"

namespace platform::sdk::adcolony {

/// The app's options passed with AdColony's configuration, among them the consent signal.
struct AppOptions {
    bool GdprRequired = false;
    std::string GdprConsentString;
    AdOrientationType AdOrientation = AdOrientationType::All;
};

}  // namespace platform::sdk::adcolony
