#pragma once

#include <memory>
#include <string>

#include "platform/object/CallbackList.h"

namespace platform::sdk {
class SandboxAd;
}

namespace platform::sdk::admob {

/// The events every AdMob ad object raises. Shared with the sandbox ad behind it, so an ad object let go
/// of while on screen still reports its close.
struct AdEvents {
    CallbackList<> OnAdLoaded;
    CallbackList<const std::string&> OnAdFailedToLoad;
    CallbackList<> OnAdOpening;
    CallbackList<> OnAdClosed;
    CallbackList<const std::string&> OnAdFailedToShow;

    /// Routes the sandbox ad's events to these lists.
    static std::shared_ptr<AdEvents> ListenTo(SandboxAd& ad);
};

}  // namespace platform::sdk::admob
