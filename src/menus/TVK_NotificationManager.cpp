/*
 * Schedules a repeating local reminder at each start of the game and logs notification events.
 * Awake claims the single kept instance, and OnEnable and Start do their work only for the object
 * that holds it. Start clears the old reminders, asks for permission, picks a message and hands
 * the result of Reminder to the notification service. The event handlers only write to the log.
 */
#include "menus/TVK_NotificationManager.h"

#include <random>

#include "core/KeptInstance.h"
#include "platform/log/Log.h"
#include "platform/native/LocalNotifications.h"
#include "platform/native/NotificationType.h"
#include "platform/storage/Application.h"

namespace VantrelInteractive::Tavrik {

using platform::LocalNotifications;
using platform::Log;

namespace {

constexpr std::int64_t kSecondsPerHour = 3600;

}  // namespace

TVK_NotificationManager* TVK_NotificationManager::Instance() {
    return KeptInstance<TVK_NotificationManager>::Get();
}

void TVK_NotificationManager::Awake() {
    // Has to run before OnEnable and Start, which compare themselves with the claimed instance.
    KeptInstance<TVK_NotificationManager>::Claim(*this);
}

void TVK_NotificationManager::OnEnable() {
    // A duplicate must not subscribe, or each event would be logged twice.
    if (Instance() != this) return;
    platform::NotificationEvents& events = LocalNotifications::events();
    events.OnLaunchedWithLocalNotification.Add(this, &TVK_NotificationManager::OnLaunchedWithLocal);
    events.OnLaunchedWithRemoteNotification.Add(this, &TVK_NotificationManager::OnLaunchedWithRemote);
    events.OnLocalNotificationReceived.Add(this, &TVK_NotificationManager::OnLocalReceived);
    events.OnRemoteNotificationReceived.Add(this, &TVK_NotificationManager::OnRemoteReceived);
    events.OnRemoteRegistrationFinished.Add(this, &TVK_NotificationManager::OnRemoteRegistrationFinished);
}

void TVK_NotificationManager::OnDisable() {
    // Mirrors OnEnable one for one: an event added there needs its removal here, or the list would
    // keep a handler of a disabled object.
    platform::NotificationEvents& events = LocalNotifications::events();
    events.OnLaunchedWithLocalNotification.Remove(this);
    events.OnLaunchedWithRemoteNotification.Remove(this);
    events.OnLocalNotificationReceived.Remove(this);
    events.OnRemoteNotificationReceived.Remove(this);
    events.OnRemoteRegistrationFinished.Remove(this);
}

void TVK_NotificationManager::Start() {
    if (Instance() != this) return;
    // Cancelling comes before the check for messages, so an empty list still removes the reminders
    // of earlier starts.
    LocalNotifications::CancelAll();
    LocalNotifications::ClearDelivered();
    // Overwrites the scene's value and must precede Reminder, which copies Interval into the
    // notification.
    Interval = platform::RepeatInterval::Hour;
    using platform::NotificationType;
    LocalNotifications::RegisterForNotifications(NotificationType::Badge | NotificationType::Sound |
                                                 NotificationType::Alert);
    // Must come before the distribution is built: for an empty list, size() - 1 would wrap to the
    // largest size_t and the pick would index out of bounds.
    if (Messages.empty()) {
        Log::Warning("TVK_NotificationManager on '" + name() + "' has no Messages: no reminder is scheduled");
        return;
    }
    // Both bounds are inclusive, hence the minus one: three messages give 0, 1 or 2.
    std::uniform_int_distribution<std::size_t> pick(0, Messages.size() - 1);
    std::random_device seed;
    std::mt19937 random(seed());
    // One message is picked per start, so the hourly repeats carry the same text until the game is
    // started again.
    LocalNotifications::Schedule(Reminder(Messages[pick(random)]));
}

// The hours are multiplied in 64 bits: a huge TimeValue would wrap a 32-bit product into the past and
// fire at once; this way the service refuses it as beyond its calendar instead.
platform::LocalNotification TVK_NotificationManager::Reminder(const std::string& message) const {
    platform::LocalNotification reminder;
    reminder.title = Title;
    reminder.text = message;
    // The default of 24 hours gives the current time plus 86400 seconds. A 32-bit product would
    // overflow from 596524 hours on.
    reminder.fireTime = LocalNotifications::Now() + static_cast<std::int64_t>(TimeValue) * kSecondsPerHour;
    reminder.repeatInterval = Interval;
    reminder.soundName = "Notification.mp3";
    reminder.userInfo = {{"data", "custom data"}};
    reminder.hasAction = true;
    reminder.alertAction = "alert action";
    reminder.tickerText = message;
    reminder.largeIcon = "Icon.png";
    return reminder;
}

// Overwrites any title typed in by hand; neither Awake nor Start calls it, so the title otherwise
// stays as set in the scene.
void TVK_NotificationManager::UpdateTitleValue() {
    Title = std::string(platform::Application::ProductName());
}

void TVK_NotificationManager::OnLaunchedWithLocal(const platform::LocalNotification&) {
    Log::Info("Application did launch with local notification.");
}

void TVK_NotificationManager::OnLaunchedWithRemote(const platform::RemoteNotification&) {
    Log::Info("Application did launch with remote notification.");
}

void TVK_NotificationManager::OnLocalReceived(const platform::LocalNotification&) {
    Log::Info("Application received local notification.");
}

void TVK_NotificationManager::OnRemoteReceived(const platform::RemoteNotification&) {
    Log::Info("Application received remote notification.");
}

// Called for success and failure alike, so the error text is what tells them apart in the log; the
// device token is left out.
void TVK_NotificationManager::OnRemoteRegistrationFinished(const std::string&, const std::string& error) {
    Log::Info("Request to register for remote notification finished. Error = " + error + ".");
}

}  // namespace VantrelInteractive::Tavrik
