#include <string>

#include <gtest/gtest.h>

#include "LevelBot.h"
#include "LevelFixture.h"
#include "core/GameManager.h"
#include "platform/input/InputSystem.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

namespace e2e {
namespace {

using namespace platform;
using VantrelInteractive::Tavrik::GameManager;

constexpr int kTutorialLevel = 11;

/// The tutorial level of the shipped gameplay scene, its cards dismissed by taps on their buttons.
class TutorialLevelTest : public LevelFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Build(kTutorialLevel));
        tutorial = GameObject::Find("Tutorial");
        ASSERT_NE(tutorial, nullptr) << "the tutorial shows in its own level";
    }

    /// An object under the tutorial's panel, by its path there ("" for the panel).
    GameObject& Part(const std::string& path) const {
        Transform* found =
            tutorial->transform().Find(path.empty() ? "Tutorial Panel" : "Tutorial Panel/" + path);
        EXPECT_NE(found, nullptr) << path;
        return *found->gameObject();
    }

    /// A finger's press in the middle of a widget (UI rects run from the top left, touches from the
    /// bottom left).
    void Press(const GameObject& widget) {
        const Rect rect = RectTransform::ScreenRectOf(widget);
        const glm::vec2 at{rect.x + rect.width / 2,
                           static_cast<float>(engine().settings().screenHeight) - (rect.y + rect.height / 2)};
        auto& input = engine().Service<InputSystem>();
        input.Feed(PointerEvent{PointerEvent::Kind::Down, 0, at});
        Step();
        input.Feed(PointerEvent{PointerEvent::Kind::Up, 0, at});
        Step();
    }

    static std::string ObjectiveText() {
        return VantrelInteractive::Tavrik::TVK_GameController::Instance()->Interface.ObjectiveText->text;
    }

    GameObject* tutorial = nullptr;
};

// Each card lifts the control it explains above the backdrop, holds the game still until its button is
// pressed, and the kill objective follows the last card.
TEST_F(TutorialLevelTest, ItsThreeCardsLeadToTheKillThatWinsIt) {
    EXPECT_EQ(ObjectiveText(), "Follow the cards");
    const struct {
        const char* card;
        const char* target;
    } cards[] = {{"Tutorial Move Card", "Player 1 Turn"},
                 {"Tutorial Aim Card", "Player 1 Aim"},
                 {"Tutorial Fire Card", "Player 1 Fire"}};
    GameObject* controls = GameObject::Find("Player 1 Controls");
    ASSERT_NE(controls, nullptr);
    for (const auto& c : cards) {
        SCOPED_TRACE(c.card);
        GameObject& card = Part(c.card);
        GameObject* target = GameObject::Find(c.target);
        ASSERT_NE(target, nullptr);
        EXPECT_FALSE(card.activeInHierarchy()) << "not before the delay";
        StepSeconds(0.55);
        ASSERT_TRUE(card.activeInHierarchy());
        EXPECT_EQ(target->transform().parent(), &Part("").transform()) << "lifted";
        EXPECT_EQ(Time::timeScale(), 0.0f);
        const double frozen = Time::time();
        Step(30);
        EXPECT_EQ(Time::time(), frozen) << "the game holds still while a card shows";
        Press(Part(std::string(c.card) + "/" + c.card + " OK"));
        EXPECT_FALSE(card.activeInHierarchy());
        EXPECT_EQ(target->transform().parent(), &controls->transform()) << "put back";
        EXPECT_EQ(Time::timeScale(), 1.0f);
    }
    EXPECT_FALSE(tutorial->activeInHierarchy()) << "its objective is done";
    EXPECT_EQ(ObjectiveText(), "Defeat the enemy");
    EXPECT_EQ(GameManager::Instance().Objectives, 1);

    LevelBot bot(
        *control, [this](int frames) { Step(frames); }, [this](glm::vec3 at) { TapGround(at); });
    ASSERT_TRUE(bot.KillEveryEnemy(60.0)) << bot.shots() << " shots, " << bot.moves() << " moves";
    StepSeconds(2.5 + controller->GameWinDelay);
    EXPECT_EQ(GameManager::Instance().Objectives, 0) << "the level is won";
    ASSERT_TRUE(controller->Interface.LevelComplete->activeInHierarchy());

    // Beyond the playable levels there is no next one: Next goes back to the previous scene.
    Press(*GameObject::Find("Complete Next"));
    EXPECT_EQ(GameManager::Instance().CurrentLevel, kTutorialLevel);
}

}  // namespace
}  // namespace e2e
