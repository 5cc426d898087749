#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/native/RepeatInterval.h"

namespace platform {

/// A notification the game schedules on the device, by the fields of its file entry.
struct LocalNotification {
    /// One entry of the data handed back to the game when it is delivered.
    struct UserInfo {
        std::string key;
        std::string value;

        template <class V>
        void Fields(V& v) {
            v("key", key);
            v("value", value);
        }
        bool operator==(const UserInfo&) const = default;
    };

    /// 0 lets the service choose one; scheduling an id again replaces the earlier notification.
    std::int32_t id = 0;
    std::string title;
    std::string text;
    /// Seconds since 1970-01-01 UTC, as LocalNotifications::Now counts.
    std::int64_t fireTime = 0;
    RepeatInterval repeatInterval = RepeatInterval::None;
    std::string soundName;
    std::vector<UserInfo> userInfo;
    /// Shown by one phone family only; the desktop keeps them in its file and shows neither.
    /// iOS: whether the alert offers an action, and that action's label.
    bool hasAction = false;
    std::string alertAction{};
    /// Android: the status bar's ticker text and the large icon's resource name.
    std::string tickerText{};
    std::string largeIcon{};

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("title", title);
        v("text", text);
        v("fireTime", fireTime);
        v("repeatInterval", repeatInterval);
        v("soundName", soundName);
        v("userInfo", userInfo);
        v("hasAction", hasAction);
        v("alertAction", alertAction);
        v("tickerText", tickerText);
        v("largeIcon", largeIcon);
    }
    bool operator==(const LocalNotification&) const = default;
};

}  // namespace platform
