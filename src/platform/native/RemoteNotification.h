#pragma once

#include <string>
#include <vector>

#include "platform/native/LocalNotification.h"

namespace platform {

/// A notification pushed from a server. A desktop has no push service, so only a phone backend raises
/// the events that carry one.
struct RemoteNotification {
    std::string title;
    std::string text;
    std::vector<LocalNotification::UserInfo> userInfo;
};

}  // namespace platform
