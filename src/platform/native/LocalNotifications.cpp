/*
 * Keeps the scheduled and delivered notifications in one engine service, mirrored in a JSON file
 * that is read when the service is constructed. Changes asked for by the game edit a copy of both
 * lists and go through Commit, which writes the file before memory changes. Each input phase,
 * Deliver moves what is due from one list to the other, writes the file, and only then shows
 * toasts and raises events. Both the early exit in Deliver and the public order rely on the
 * scheduled list staying sorted by fire time, so whatever changes it sorts it again.
 */
#include "platform/native/LocalNotifications.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "platform/log/Log.h"
#include "platform/native/Toast.h"
#include "platform/object/Engine.h"
#include "platform/object/Json.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileSystem.h"

namespace platform {
namespace {

constexpr const char* kFileName = "notifications.json";
constexpr const char* kNoRemoteNotifications = "remote notifications are not available on this platform";

/// The file's content.
struct NotificationFile {
    std::vector<LocalNotification> scheduled;
    std::vector<LocalNotification> delivered;

    template <class V>
    void Fields(V& v) {
        v("scheduled", scheduled);
        v("delivered", delivered);
    }
};

std::int64_t SystemNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

// Moves a time on by one calendar month or year and keeps its time of day. Callers handle the
// other intervals first, since anything but Month counts as a year here.
std::int64_t CalendarAfter(std::int64_t time, RepeatInterval interval) {
    using namespace std::chrono;
    const sys_seconds at{seconds{time}};
    const sys_days day = floor<days>(at);
    year_month_day date{day};
    date = interval == RepeatInterval::Month ? date + months{1} : date + years{1};
    // Adding months or years leaves the day number alone, so the date may not exist: 31 January
    // 2023 plus a month is 31 February, which becomes 28 February, and 29 February 2024 plus a
    // year becomes 28 February 2025.
    if (!date.ok()) date = date.year() / date.month() / last;
    return (sys_days{date} + (at - day)).time_since_epoch().count();
}

/// Minutes to weeks; none for the calendar's months and years.
std::optional<std::int64_t> FixedSeconds(RepeatInterval interval) {
    switch (interval) {
        case RepeatInterval::Minute:
            return 60;
        case RepeatInterval::Hour:
            return 3600;
        case RepeatInterval::Day:
            return 86400;
        case RepeatInterval::Week:
            return 7 * 86400;
        default:
            return std::nullopt;
    }
}

/// The first repeat of a due repeating notification later than `now`; a game closed for long skips
/// the repeats it missed.
std::int64_t NextFireTime(const LocalNotification& notification, std::int64_t now) {
    // Needs a fire time no later than now. The division counts whole steps already passed and the
    // 1 goes beyond them: fire time 100, every minute, now 250 gives 100 + (2 + 1) * 60 = 280. At
    // now 160, exactly on a repeat, it gives 220, so the result is strictly later.
    if (const std::optional<std::int64_t> step = FixedSeconds(notification.repeatInterval))
        return notification.fireTime + ((now - notification.fireTime) / *step + 1) * *step;
    // Calendar steps differ in length, so they are walked one by one. An interval of None would
    // never leave this loop; TakeDue filters it out first.
    std::int64_t next = notification.fireTime;
    while (next <= now) next = LocalNotifications::After(next, notification.repeatInterval);
    return next;
}

bool InRange(std::int64_t fireTime) {
    return fireTime >= 0 && fireTime <= LocalNotifications::kLatestFireTime;
}

// One bad entry rejects the whole file. Ids must be positive because 0 means failure to callers of
// Schedule.
bool IsUsable(const NotificationFile& file) {
    const auto usable = [](const LocalNotification& n) { return n.id > 0 && InRange(n.fireTime); };
    return std::ranges::all_of(file.scheduled, usable) && std::ranges::all_of(file.delivered, usable);
}

// Stable, so notifications with equal fire times keep their order in the list and are delivered in
// it.
void SortByFireTime(std::vector<LocalNotification>& list) {
    std::ranges::stable_sort(list, {}, &LocalNotification::fireTime);
}

}  // namespace

class LocalNotifications::State {
public:
    static constexpr FramePhase kPhase = FramePhase::Input;

    explicit State(Engine& /*engine*/) { Load(); }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    NotificationFile file;
    NotificationEvents events;
    Clock clock;
    NotificationType types = NotificationType::None;
    bool remoteRegistrationPending = false;

    std::int64_t Now() const { return clock ? clock() : SystemNow(); }
    std::int32_t NextId() const;
    /// Takes the changed store only once the file holds it, so memory never promises what a restart
    /// would lose; false (the write error logged) leaves both as they were.
    bool Commit(NotificationFile changed);
    /// Announces the notifications that came due.
    void RunPhase() { Deliver(); }

private:
    void Load();
    void Deliver();
    /// Takes the due notifications off the schedule (a repeating one stays, at its next time).
    std::vector<LocalNotification> TakeDue(std::int64_t now);
    void Announce(const LocalNotification& notification, bool launching);

    bool checked_ = false;
};

// Looks at both lists, because a new notification sharing an id with a delivered one would push
// that one out on delivery. Ids 3 and 7 scheduled and 9 delivered give 10; empty lists give 1.
std::int32_t LocalNotifications::State::NextId() const {
    std::int32_t highest = 0;
    for (const auto* list : {&file.scheduled, &file.delivered}) {
        for (const LocalNotification& n : *list) highest = std::max(highest, n.id);
    }
    return highest + 1;
}

bool LocalNotifications::State::Commit(NotificationFile changed) {
    if (!FileSystem::WriteText(FilePath(), ToJson(changed, true))) return false;
    file = std::move(changed);
    return true;
}

// Parses into a local, so a file that fails halfway leaves both lists empty rather than partly
// filled. A missing file is the normal first run and is not logged.
void LocalNotifications::State::Load() {
    const std::filesystem::path path = FilePath();
    if (!FileSystem::Exists(path)) return;
    const std::optional<std::string> text = FileSystem::ReadText(path);
    NotificationFile read;
    std::vector<std::string> problems;
    if (!text || !FromJson(*text, read, &problems) || !problems.empty() || !IsUsable(read)) {
        std::string why = problems.empty() ? std::string("not a notification file") : problems.front();
        Log::Warning("LocalNotifications: " + path.string() + ": " + why + "; its notifications are ignored");
        return;
    }
    // The file may have been edited by hand, so its order is not relied on.
    SortByFireTime(read.scheduled);
    file = std::move(read);
}

void LocalNotifications::State::Deliver() {
    if (remoteRegistrationPending) {
        // Cleared before the event, so a subscriber that registers again gets its answer in the
        // next frame.
        remoteRegistrationPending = false;
        events.OnRemoteRegistrationFinished.Invoke(std::string(), kNoRemoteNotifications);
    }
    // True for the first call only, even if nothing is due then; whatever comes due later counts
    // as received while running.
    const bool launching = !checked_;
    checked_ = true;
    const std::int64_t now = Now();
    if (file.scheduled.empty() || file.scheduled.front().fireTime > now) return;
    const std::vector<LocalNotification> due = TakeDue(now);
    for (const LocalNotification& n : due) {
        // Removing the earlier entry keeps one per id and puts the repeat at the end, which keeps
        // the list in order of delivery.
        std::erase_if(file.delivered, [&n](const LocalNotification& d) { return d.id == n.id; });
        file.delivered.push_back(n);
    }
    // Delivered either way: a store that could not be written delivers them again on the next launch,
    // which is better than never.
    FileSystem::WriteText(FilePath(), ToJson(file, true));
    // Runs last and over a local list, so subscribers may schedule or cancel: they see the
    // finished lists, and replacing those does not disturb this loop.
    for (const LocalNotification& n : due) Announce(n, launching);
}

// A repeating notification that missed several times is returned once, not once per missed repeat.
std::vector<LocalNotification> LocalNotifications::State::TakeDue(std::int64_t now) {
    std::vector<LocalNotification> due;
    std::vector<LocalNotification> kept;
    for (LocalNotification& n : file.scheduled) {
        if (n.fireTime > now) {
            kept.push_back(std::move(n));
            continue;
        }
        // Copied before the time moves on, so the delivered entry keeps the time it was due.
        due.push_back(n);
        if (n.repeatInterval == RepeatInterval::None) continue;
        n.fireTime = NextFireTime(n, now);
        kept.push_back(std::move(n));
    }
    // Repeats got new times and may now belong behind notifications that were not due.
    SortByFireTime(kept);
    file.scheduled = std::move(kept);
    return due;
}

void LocalNotifications::State::Announce(const LocalNotification& notification, bool launching) {
    Log::Info("LocalNotifications: delivered notification " + std::to_string(notification.id) +
              (launching ? ", which the game was launched with" : ""));
    Toast::Show(notification.title.empty() ? notification.text
                                           : notification.title + ": " + notification.text);
    if (launching) {
        events.OnLaunchedWithLocalNotification.Invoke(notification);
    } else {
        events.OnLocalNotificationReceived.Invoke(notification);
    }
}

void LocalNotifications::Start(Engine& engine) {
    engine.Start<State>();
}

LocalNotifications::State& LocalNotifications::Current() {
    return Engine::Current().Service<State>();
}

std::int32_t LocalNotifications::Schedule(LocalNotification notification) {
    State& state = Current();
    if (!InRange(notification.fireTime)) {
        Log::Error("LocalNotifications: refused notification '" + notification.title + "': its fire time " +
                   std::to_string(notification.fireTime) + " is not between 1970 and 3000");
        return 0;
    }
    // Must come before the erase below, which would otherwise match on an id that has not been
    // chosen yet.
    if (notification.id <= 0) notification.id = state.NextId();
    const std::int32_t id = notification.id;
    // Negative for a time already past; such a notification is accepted and delivered at the next
    // input phase.
    const std::int64_t delay = notification.fireTime - state.Now();
    NotificationFile changed = state.file;
    std::erase_if(changed.scheduled, [id](const LocalNotification& n) { return n.id == id; });
    changed.scheduled.push_back(std::move(notification));
    SortByFireTime(changed.scheduled);
    if (!state.Commit(std::move(changed))) {
        Log::Error("LocalNotifications: notification " + std::to_string(id) +
                   " not scheduled: the store could not be written");
        return 0;
    }
    Log::Info("LocalNotifications: scheduled notification " + std::to_string(id) + " for " +
              std::to_string(delay) + " s from now");
    return id;
}

bool LocalNotifications::CancelAll() {
    State& state = Current();
    NotificationFile changed = state.file;
    changed.scheduled.clear();
    return state.Commit(std::move(changed));
}

bool LocalNotifications::ClearDelivered() {
    State& state = Current();
    NotificationFile changed = state.file;
    changed.delivered.clear();
    return state.Commit(std::move(changed));
}

// The new types replace the old ones. A pending remote request survives a later call without one,
// and several requests before the next input phase share one answer.
void LocalNotifications::RegisterForNotifications(NotificationType types, bool registerForRemote) {
    State& state = Current();
    state.types = types;
    state.remoteRegistrationPending = state.remoteRegistrationPending || registerForRemote;
}

NotificationType LocalNotifications::registeredTypes() {
    return Current().types;
}

// A reference to the live list: scheduling, cancelling or a delivery changes it, so copy it before
// doing any of these while looping over it.
const std::vector<LocalNotification>& LocalNotifications::scheduled() {
    return Current().file.scheduled;
}

const std::vector<LocalNotification>& LocalNotifications::delivered() {
    return Current().file.delivered;
}

NotificationEvents& LocalNotifications::events() {
    return Current().events;
}

std::int64_t LocalNotifications::Now() {
    return Current().Now();
}

// An empty clock brings the system clock back.
void LocalNotifications::SetClock(Clock clock) {
    Current().clock = std::move(clock);
}

// A single step, which may still lie in the past; NextFireTime repeats it until it passes the
// present.
std::int64_t LocalNotifications::After(std::int64_t time, RepeatInterval interval) {
    if (interval == RepeatInterval::None) return time;
    if (const std::optional<std::int64_t> step = FixedSeconds(interval)) return time + *step;
    return CalendarAfter(time, interval);
}

std::filesystem::path LocalNotifications::FilePath() {
    return DataFolder::Path() / kFileName;
}

}  // namespace platform
