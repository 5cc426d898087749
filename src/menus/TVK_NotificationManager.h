#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/native/LocalNotification.h"
#include "platform/native/RemoteNotification.h"
#include "platform/native/RepeatInterval.h"
#include "platform/object/CallbackList.h"
#include "platform/object/Component.h"

namespace VantrelInteractive::Tavrik {

/// Brings the player back: every start of the game replaces the pending reminders with one series that
/// fires `TimeValue` hours later and then every hour, with a message picked at random from `Messages`.
/// Kept across scene loads; a second copy destroys itself.
class TVK_NotificationManager final : public platform::Component {
public:
    static TVK_NotificationManager* Instance();

    /// Hours from the start until the first reminder.
    std::int32_t TimeValue = 24;
    /// The series' repeat; the first frame sets it to an hour whatever the scene says.
    platform::RepeatInterval Interval = platform::RepeatInterval::Hour;
    /// The reminder's title on Android.
    std::string Title;
    std::vector<std::string> Messages;

    template <class V>
    void Fields(V& v) {
        v("TimeValue", TimeValue);
        v("Interval", Interval);
        v("Title", Title);
        v("Messages", Messages);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    /// An authoring step: the product's name becomes the title.
    void UpdateTitleValue();

private:
    platform::LocalNotification Reminder(const std::string& message) const;
    void OnLaunchedWithLocal(const platform::LocalNotification& notification);
    void OnLaunchedWithRemote(const platform::RemoteNotification& notification);
    void OnLocalReceived(const platform::LocalNotification& notification);
    void OnRemoteReceived(const platform::RemoteNotification& notification);
    void OnRemoteRegistrationFinished(const std::string& deviceToken, const std::string& error);
};

}  // namespace VantrelInteractive::Tavrik
