/*
 * Checks the local notification service with a fake clock and recorded events: scheduling,
 * delivery, repeats, cancelling, storage and remote registration. A test moves time by changing
 * `now`, steps an engine and then looks at the id vectors, which tell a delivery during play from
 * one found at launch. Pending and delivered entries live in notifications.json in the data
 * folder, so Restart builds another engine over the same folder to show what was really saved.
 * After a Restart the new engine is driven with StepRestarted, not with Step.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <fstream>
#include <memory>

#include "NativeFixture.h"
#include "platform/native/LocalNotifications.h"
#include "platform/native/Toast.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FileSystem.h"

using namespace platform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr std::int64_t kStart = 1'767'225'600;  // 2026-01-01 00:00 UTC

/// A fake clock that every engine of the test reads, and a recorder of the five events.
class Notifications : public NativeFixture {
protected:
    Notifications() { Watch(); }
    // The failure setting is static and would outlast this fixture, so it is cleared here even
    // when a test ends early.
    ~Notifications() override { AtomicFile::SetFailAfterBytesForTesting(std::nullopt); }

    /// Points the current engine's service at the test's clock and records its events.
    void Watch() {
        // The clock reads `now` on each call, so a test moves time by assigning to the member;
        // nothing has to be installed again until the next Restart.
        LocalNotifications::SetClock([this] { return now; });
        NotificationEvents& events = LocalNotifications::events();
        events.OnLocalNotificationReceived.Add(
            this, [this](const LocalNotification& n) { received.push_back(n.id); });
        events.OnLaunchedWithLocalNotification.Add(
            this, [this](const LocalNotification& n) { launched.push_back(n.id); });
        events.OnRemoteRegistrationFinished.Add(this,
                                                [this](const std::string& token, const std::string& error) {
                                                    // Both halves go into one string around a bar, so an
                                                    // empty token with the error "x" is recorded as
                                                    // "|x".
                                                    remote.push_back(token + "|" + error);
                                                });
    }

    /// Stops the engine and starts another on the same data folder, as a second run of the game does.
    void Restart() {
        // An engine from an earlier Restart is destroyed before its successor is built, so those
        // two do not overlap; on the first call there is nothing to destroy.
        restarted.reset();
        restarted = std::make_unique<Engine>(EngineSettings{assetsDir(), 1280, 720}, registry);
        restarted->Start<UiSystem>();
        LocalNotifications::Start(*restarted);
        // The new service needs the fake clock and the handlers before its first step, or a launch
        // delivery would go unrecorded.
        Watch();
    }
    void StepRestarted(int frames = 1) {
        for (int i = 0; i < frames; ++i) restarted->Step(kFrame);
    }

    // Leaves the id unset, so Schedule picks one; a test that wants a certain id assigns it
    // afterwards.
    static LocalNotification Reminder(std::int64_t at, RepeatInterval repeat = RepeatInterval::None) {
        return {.title = "Ricochet",
                .text = "Your enemies are waiting!",
                .fireTime = at,
                .repeatInterval = repeat,
                .soundName = "Notification.mp3",
                .userInfo = {{"data", "custom data"}}};
    }

    std::int64_t now = kStart;
    std::vector<std::int32_t> received;
    std::vector<std::int32_t> launched;
    std::vector<std::string> remote;
    // Declared last and so destroyed first, while the clock value and the vectors that its
    // handlers use still exist.
    std::unique_ptr<Engine> restarted;
};

TEST_F(Notifications, ScheduledNotificationsGetIdsAndOutliveTheEngine) {
    EXPECT_EQ(LocalNotifications::Schedule(Reminder(kStart + 7200)), 1);
    EXPECT_EQ(LocalNotifications::Schedule(Reminder(kStart + 3600)), 2);
    // Ids follow the order of the calls, not the fire times: the two-hour reminder got 1 and the
    // one-hour reminder 2. Reusing id 1 moves that entry to one minute, which puts it ahead of id
    // 2.
    LocalNotification replacement = Reminder(kStart + 60);
    replacement.id = 1;
    EXPECT_EQ(LocalNotifications::Schedule(replacement), 1) << "the same id replaces the earlier one";
    EXPECT_TRUE(FileSystem::Exists(dataDir() / "notifications.json"));

    Restart();
    const auto& scheduled = LocalNotifications::scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0], replacement) << "soonest first, every field kept";
    EXPECT_EQ(scheduled[1].id, 2);
    EXPECT_THAT(scheduled[1].userInfo, ElementsAre(LocalNotification::UserInfo{"data", "custom data"}));
}

TEST_F(Notifications, ANotificationIsDeliveredWhenDueWithTheEventAndAToast) {
    LocalNotifications::Schedule(Reminder(kStart + 30));
    Step();
    // One second short of the fire time, and then exactly on it: a notification is due at its
    // time, not just after it.
    now += 29;
    Step();
    EXPECT_THAT(received, IsEmpty());

    now += 1;
    Step();
    EXPECT_THAT(received, ElementsAre(1));
    EXPECT_THAT(launched, IsEmpty()) << "it came due while the game ran";
    ASSERT_NE(Toast::Current(), nullptr);
    EXPECT_EQ(Toast::Current()->message(), "Ricochet: Your enemies are waiting!");
    EXPECT_THAT(LocalNotifications::scheduled(), IsEmpty());
    ASSERT_EQ(LocalNotifications::delivered().size(), 1u);
    Step(10);
    EXPECT_THAT(received, ElementsAre(1)) << "delivered once";

    // The first Restart shows that the delivered entry was stored, the second that clearing it was
    // stored too.
    Restart();
    EXPECT_EQ(LocalNotifications::delivered().size(), 1u) << "the delivery was saved";
    LocalNotifications::ClearDelivered();
    Restart();
    EXPECT_THAT(LocalNotifications::delivered(), IsEmpty());
}

TEST_F(Notifications, ARepeatingNotificationStaysScheduledAtItsNextTime) {
    LocalNotifications::Schedule(Reminder(kStart + 24 * 3600, RepeatInterval::Hour));
    Step();
    // Ten seconds late on purpose: the next time is counted from the planned 24 h mark, so it is
    // 25 h exactly and not 25 h and 10 s.
    now += 24 * 3600 + 10;
    Step();
    EXPECT_THAT(received, ElementsAre(1));
    ASSERT_EQ(LocalNotifications::scheduled().size(), 1u);
    EXPECT_EQ(LocalNotifications::scheduled()[0].fireTime, kStart + 25 * 3600);
    EXPECT_EQ(LocalNotifications::delivered().size(), 1u);

    now += 3 * 3600;  // three repeats missed: one delivery, and the next time is still ahead
    Step();
    EXPECT_THAT(received, ElementsAre(1, 1));
    // The clock stands at 27 h and 10 s, so the repeats at 25, 26 and 27 h are past and 28 h is
    // the first one ahead.
    EXPECT_EQ(LocalNotifications::scheduled()[0].fireTime, kStart + 28 * 3600);
    EXPECT_EQ(LocalNotifications::delivered().size(), 1u) << "one delivered entry per id";
}

TEST_F(Notifications, WhatCameDueWhileTheGameWasClosedIsWhatItLaunchedWith) {
    LocalNotifications::Schedule(Reminder(kStart + 600));
    LocalNotifications::Schedule(Reminder(kStart + 7200));
    // At 3600 s the first reminder (600 s) is overdue and the second (7200 s) is not. The first
    // engine is not stepped after scheduling, so the delivery of id 1 is left to the restarted
    // one.
    now += 3600;
    Restart();
    StepRestarted();
    EXPECT_THAT(launched, ElementsAre(1));
    EXPECT_THAT(received, IsEmpty());
    // Reaches 7200 s with the engine running, so id 2 goes to the received handler and not to the
    // launched one.
    now += 3600;
    StepRestarted();
    EXPECT_THAT(received, ElementsAre(2));
}

TEST_F(Notifications, CancelAllLeavesNothingPendingAcrossARestart) {
    LocalNotifications::Schedule(Reminder(kStart + 10));
    LocalNotifications::Schedule(Reminder(kStart + 20, RepeatInterval::Day));
    LocalNotifications::CancelAll();
    Restart();
    EXPECT_THAT(LocalNotifications::scheduled(), IsEmpty());
    // Past both former fire times, so an entry left in the store would show up here as a launch
    // notification.
    now += 100;
    StepRestarted(3);
    EXPECT_THAT(launched, IsEmpty());
    EXPECT_EQ(LocalNotifications::Schedule(Reminder(kStart + 200)), 1) << "ids start again";
}

TEST_F(Notifications, AMalformedFileIsLoggedIgnoredAndReplacedAtTheNextChange) {
    // Text that is not JSON, an id of the wrong type, an id of zero and a negative fire time must
    // each leave nothing scheduled.
    const char* files[] = {"not json", R"({"scheduled": [{"id": "seven"}]})", R"({"scheduled": [{"id": 0}]})",
                           R"({"scheduled": [{"id": 3, "fireTime": -5}]})"};
    for (const char* content : files) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Restart reads it.
        std::ofstream(dataDir() / "notifications.json") << content;
        Restart();
        EXPECT_TRUE(log.Contains("notifications.json", LogLevel::Warning)) << content;
        EXPECT_THAT(LocalNotifications::scheduled(), IsEmpty()) << content;
        // Cleared so that the next round's check cannot be met by this round's warning.
        log.Clear();
    }
    // Saving a new reminder overwrites the last bad content, so the next start reads the file
    // without a warning.
    LocalNotifications::Schedule(Reminder(kStart + 5));
    Restart();
    EXPECT_EQ(LocalNotifications::scheduled().size(), 1u);
    EXPECT_FALSE(log.Contains("", LogLevel::Warning));
}

TEST_F(Notifications, AChangeTheStoreCannotTakeIsNotMadeAndTheCallerIsTold) {
    // Sets up one delivered entry (id 1) and one pending entry (id 2), so that both lists have
    // something to lose when writing fails.
    ASSERT_EQ(LocalNotifications::Schedule(Reminder(kStart + 10)), 1);
    now += 20;
    Step();
    ASSERT_EQ(LocalNotifications::delivered().size(), 1u);
    ASSERT_EQ(LocalNotifications::Schedule(Reminder(kStart + 600)), 2);

    AtomicFile::SetFailAfterBytesForTesting(std::size_t{0});
    // 0 is the failure result and not a usable id. The refused reminder would have been number 3,
    // as the logged message shows.
    EXPECT_EQ(LocalNotifications::Schedule(Reminder(kStart + 900)), 0);
    log.ExpectError("cannot replace '" + (dataDir() / "notifications.json").string() + "'");
    log.ExpectError("notification 3 not scheduled: the store could not be written");
    EXPECT_FALSE(LocalNotifications::CancelAll());
    EXPECT_FALSE(LocalNotifications::ClearDelivered());
    AtomicFile::SetFailAfterBytesForTesting(std::nullopt);

    EXPECT_EQ(LocalNotifications::scheduled().size(), 1u) << "memory agrees with the file";
    EXPECT_EQ(LocalNotifications::delivered().size(), 1u);
    // Reading the store again shows that the failed writes left its old contents in place.
    Restart();
    ASSERT_EQ(LocalNotifications::scheduled().size(), 1u);
    EXPECT_EQ(LocalNotifications::scheduled()[0].id, 2);
    EXPECT_TRUE(LocalNotifications::CancelAll());
}

TEST_F(Notifications, AFireTimeOutsideTheCalendarIsRefused) {
    // The two values lie one second outside the range, just before 1970 and just past
    // kLatestFireTime.
    EXPECT_EQ(LocalNotifications::Schedule(Reminder(-1)), 0);
    EXPECT_EQ(LocalNotifications::Schedule(Reminder(LocalNotifications::kLatestFireTime + 1)), 0);
    log.ExpectError("is not between 1970 and 3000");
    EXPECT_THAT(LocalNotifications::scheduled(), IsEmpty());
}

TEST_F(Notifications, RepeatsFollowTheCalendar) {
    // This is 30 days and 12 hours after kStart. Starting on the 31st forces the month case to
    // clamp: 28 days later is 28 February, whereas adding 31 days would land on 3 March.
    const std::int64_t jan31 = 1'769'817'600 + 12 * 3600;  // 2026-01-31 12:00 UTC
    const std::pair<RepeatInterval, std::int64_t> cases[] = {
        {RepeatInterval::None, jan31},
        {RepeatInterval::Minute, jan31 + 60},
        {RepeatInterval::Week, jan31 + 7 * 86400},
        {RepeatInterval::Month, 1'772'280'000},  // 2026-02-28 12:00: no 31st in February
        {RepeatInterval::Year, 1'801'396'800},   // 2027-01-31 12:00
    };
    for (const auto& [interval, expected] : cases) {
        EXPECT_EQ(LocalNotifications::After(jan31, interval), expected) << static_cast<int>(interval);
    }
}

TEST_F(Notifications, RegisteringAsksForRemoteNotificationsWhichADesktopRefusesNextFrame) {
    LocalNotifications::RegisterForNotifications(NotificationType::Badge | NotificationType::Sound |
                                                 NotificationType::Alert);
    // The three flags are separate bits that together make 7.
    EXPECT_EQ(static_cast<int>(LocalNotifications::registeredTypes()), 7);
    EXPECT_THAT(remote, IsEmpty());
    // The refusal comes with this step, not from the call itself, and the step after it adds no
    // second entry.
    Step();
    EXPECT_THAT(remote, ElementsAre("|remote notifications are not available on this platform"));
    Step();
    EXPECT_EQ(remote.size(), 1u);

    // With false as the second argument no remote registration is asked for, so the earlier answer
    // stays the only entry.
    LocalNotifications::RegisterForNotifications(NotificationType::Alert, false);
    Step();
    EXPECT_EQ(remote.size(), 1u);
}

}  // namespace
