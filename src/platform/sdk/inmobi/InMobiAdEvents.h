#pragma once

#include <string>

#include "platform/object/CallbackList.h"

namespace platform::sdk::inmobi {

/// The events of one InMobi ad. Shared with the sandbox ad behind it, so an ad object let go of while
/// on screen still reports its dismissal.
struct InMobiAdEvents {
    CallbackList<> OnAdLoadSucceeded;
    CallbackList<const std::string&> OnAdLoadFailed;
    CallbackList<> OnAdDisplayed;
    CallbackList<> OnAdDismissed;
    CallbackList<> OnAdRewardActionCompleted;
};

}  // namespace platform::sdk::inmobi
