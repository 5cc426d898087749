/*
 * Loads a scene holding one reminder manager, steps a few frames and reads back what the local
 * notification service has scheduled. The fixture registers the component types and starts the UI
 * and notification services on its engine, then fixes the clock so that fire times can be compared
 * exactly. The schedule and the clock are reached through static calls, so they outlast a single
 * engine, and a second run of the game can be checked against what the first one left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "menus/RegisterMenusComponents.h"
#include "menus/TVK_NotificationManager.h"
#include "platform/native/LocalNotifications.h"
#include "platform/object/GameObject.h"
#include "platform/object/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace menus_testing {
namespace {

using platform::LocalNotification;
using platform::LocalNotifications;
using platform::RepeatInterval;
using VantrelInteractive::Tavrik::TVK_NotificationManager;

constexpr std::int64_t kStart = 1'767'225'600;  // 2026-01-01 00:00 UTC

constexpr const char* kScene =
    R"({"objects": [{"id": "Reminders", "components": [{"type": "TVK_NotificationManager",
    "fields": {"TimeValue": 24, "Interval": "None", "Title": "Ricochet",
               "Messages": ["Your enemies are waiting!", "The mirrors miss you."]}}]}]})";

class NotificationManagerTest : public testing_support::EngineFixture {
protected:
    NotificationManagerTest() {
        VantrelInteractive::RegisterMenusComponents(registry);
        platform::RegisterUiComponents(registry);
        // A due reminder shows as a toast, drawn with the UI.
        engine().Start<platform::UiSystem>();
        LocalNotifications::Start(engine());
        LocalNotifications::SetClock([] { return kStart; });
    }

    /// A run of the game: a fresh engine on the same data folder, as a second start of the app is.
    void StartAgain() {
        // The earlier second engine has to go first: the assignment below builds the new engine
        // before it releases the old one, so without this two second runs would briefly be alive
        // together.
        second_.reset();
        second_ =
            std::make_unique<platform::Engine>(platform::EngineSettings{assetsDir(), 1280, 720}, registry);
        second_->Start<platform::UiSystem>();
        LocalNotifications::Start(*second_);
        // The second run starts a minute later, so a reminder's fire time shows which run
        // scheduled it.
        LocalNotifications::SetClock([] { return kStart + 60; });
        second_->LoadSceneNow(*platform::Template::Parse(kScene, "Test"), "Test");
        for (int i = 0; i < 2; ++i) second_->Step(kFrame);
    }

private:
    std::unique_ptr<platform::Engine> second_;
};

TEST_F(NotificationManagerTest, SchedulesOneHourlySeriesADayAfterTheStart) {
    LoadSceneText(kScene);
    Step(2);
    ASSERT_EQ(LocalNotifications::scheduled().size(), 1u);
    const LocalNotification& reminder = LocalNotifications::scheduled().front();
    // The scene's TimeValue of 24 counts hours: 24 * 3600 is 86400 seconds after kStart.
    EXPECT_EQ(reminder.fireTime, kStart + 24 * 3600);
    EXPECT_EQ(reminder.repeatInterval, RepeatInterval::Hour) << "whatever the scene says";
    // Either message may be picked, so both are accepted here; the ticker must then repeat
    // whichever one was chosen.
    EXPECT_TRUE(reminder.text == "Your enemies are waiting!" || reminder.text == "The mirrors miss you.");
    EXPECT_EQ(reminder.tickerText, reminder.text);
    EXPECT_EQ(reminder.title, "Ricochet");
    EXPECT_EQ(reminder.soundName, "Notification.mp3");
    EXPECT_EQ(reminder.userInfo, (std::vector<LocalNotification::UserInfo>{{"data", "custom data"}}));
    EXPECT_TRUE(reminder.hasAction);
    EXPECT_EQ(reminder.alertAction, "alert action");
    EXPECT_EQ(reminder.largeIcon, "Icon.png");
    EXPECT_EQ(static_cast<int>(LocalNotifications::registeredTypes()), 7);
    EXPECT_TRUE(log.Contains("Request to register for remote notification finished. Error = "));
}

TEST_F(NotificationManagerTest, StartingTwiceLeavesOnePendingSeries) {
    LoadSceneText(kScene);
    Step(2);
    StartAgain();
    ASSERT_EQ(LocalNotifications::scheduled().size(), 1u);
    // The extra 60 seconds show that the one series left is the second run's, so the pending one
    // was replaced rather than kept.
    EXPECT_EQ(LocalNotifications::scheduled().front().fireTime, kStart + 60 + 24 * 3600);
}

TEST_F(NotificationManagerTest, ASecondManagerDestroysItself) {
    LoadSceneText(kScene);
    Step();
    TVK_NotificationManager* first = TVK_NotificationManager::Instance();
    LoadSceneText(R"({"objects": [{"id": "Again", "components": [{"type": "TVK_NotificationManager",
        "fields": {"Messages": ["Again"]}}]}]})");
    Step(2);
    EXPECT_EQ(TVK_NotificationManager::Instance(), first);
    EXPECT_EQ(platform::GameObject::Find("Again"), nullptr);
    ASSERT_EQ(LocalNotifications::scheduled().size(), 1u);
    // "Again" is the sole message the second manager could send, so any other text shows that the
    // pending reminder came from the first.
    EXPECT_NE(LocalNotifications::scheduled().front().text, "Again");
}

TEST_F(NotificationManagerTest, ADueReminderIsLoggedWhenItArrives) {
    LoadSceneText(kScene);
    Step(2);
    // The clock jumps to the exact fire time, not past it, so a reminder counts as due when the
    // two are equal.
    LocalNotifications::SetClock([] { return kStart + 24 * 3600; });
    Step();
    EXPECT_TRUE(log.Contains("Application received local notification."));
}

}  // namespace
}  // namespace menus_testing
