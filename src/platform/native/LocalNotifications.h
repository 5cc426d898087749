#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/native/LocalNotification.h"
#include "platform/native/NotificationEvents.h"
#include "platform/native/NotificationType.h"

namespace platform {

class Engine;

/// The device's local notifications. On desktop they are kept in "notifications.json" in the data
/// folder, rewritten atomically on every change, so they outlive the game; while it runs, each frame
/// delivers those that are due: moved to the delivered list (a repeating one also moves on to its next
/// time), announced by an event and shown as a toast. Those that came due while the game was closed are
/// delivered on the first frame as the notifications it was launched with. A file that cannot be read
/// is logged and ignored, and replaced at the next change. A change the file cannot take (a full disk)
/// is not made at all, and the caller is told.
class LocalNotifications {
public:
    /// Seconds since 1970-01-01 UTC.
    using Clock = std::function<std::int64_t()>;

    /// The notification's id: its own, or a new one when it has none; 0 (logged) when its fire time is
    /// refused or the store cannot be written. Scheduling an id again replaces it.
    static std::int32_t Schedule(LocalNotification notification);
    /// False when the store could not be written; the notifications then stay scheduled.
    static bool CancelAll();
    /// Forgets the notifications already delivered; false, keeping them, when the store could not be
    /// written.
    static bool ClearDelivered();
    /// Remembers the types; the registration for remote notifications (which a desktop cannot have)
    /// finishes with an error in the next frame.
    static void RegisterForNotifications(NotificationType types, bool registerForRemote = true);
    static NotificationType registeredTypes();

    /// Pending, soonest first.
    static const std::vector<LocalNotification>& scheduled();
    /// Delivered and not cleared, oldest first; one entry per id.
    static const std::vector<LocalNotification>& delivered();
    static NotificationEvents& events();

    /// The time fire times are compared with: the system clock unless a test set another.
    static std::int64_t Now();
    static void SetClock(Clock clock);
    /// The time `interval` after `time`; months and years by the calendar, a 31st becoming the month's
    /// last day. None gives `time` itself.
    static std::int64_t After(std::int64_t time, RepeatInterval interval);
    static std::filesystem::path FilePath();

    /// Fire times outside 1970…3000 are refused, so every repeat stays within the calendar's range.
    static constexpr std::int64_t kLatestFireTime = 32503680000;

    /// Starts the notification service: the schedule is read, and each frame's input phase announces
    /// what came due. The app does it when the engine starts.
    static void Start(Engine& engine);

private:
    class State;
    static State& Current();
};

}  // namespace platform
