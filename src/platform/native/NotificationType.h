#pragma once

namespace platform {

/// What a notification may do to get noticed, as bits the phones share: badge 1, sound 2, alert 4.
enum class NotificationType { None = 0, Badge = 1, Sound = 2, Alert = 4 };

constexpr NotificationType operator|(NotificationType a, NotificationType b) {
    return static_cast<NotificationType>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace platform
