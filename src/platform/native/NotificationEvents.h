#pragma once

#include <string>

#include "platform/native/LocalNotification.h"
#include "platform/native/RemoteNotification.h"
#include "platform/object/CallbackList.h"

namespace platform {

/// The five events of the notification service. Subscribers are called during the frame's input phase.
struct NotificationEvents {
    /// The device token (empty on failure) and the error text (empty on success).
    CallbackList<const std::string&, const std::string&> OnRemoteRegistrationFinished;
    /// The game was started from this notification: on desktop, one that came due while it was closed.
    CallbackList<const LocalNotification&> OnLaunchedWithLocalNotification;
    CallbackList<const RemoteNotification&> OnLaunchedWithRemoteNotification;
    /// It came due while the game ran.
    CallbackList<const LocalNotification&> OnLocalNotificationReceived;
    CallbackList<const RemoteNotification&> OnRemoteNotificationReceived;
};

}  // namespace platform
