#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "LevelBot.h"
#include "LevelFixture.h"
#include "core/GameManager.h"
#include "gameplay/shooter/AICharacterControl.h"
#include "platform/input/InputSystem.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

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

// The brief comes first, alone; then each card lifts the control it explains above the backdrop, holds the
// game still until its button is pressed, and the next card waits until the player has done what the card
// asked: walked somewhere, raised the gun, fired. The kill objective follows the last card.
TEST_F(TutorialLevelTest, ItsCardsComeOneAtATimeEachAfterItsActionAndLeadToTheKillThatWinsIt) {
    EXPECT_EQ(ObjectiveText(), "Follow the cards");
    const glm::vec3 spawn = control->transform().position();
    const auto walk = [&] {  // a double tap on the floor beside the spawn
        TapGround(spawn + glm::vec3(3.0f, 0.0f, 0.0f));
        TapGround(spawn + glm::vec3(3.0f, 0.0f, 0.0f));
    };
    const struct {
        const char* card;
        const char* target;
        std::function<void()> act;
    } cards[] = {{"Tutorial Move Card", "Player 1 Turn", walk},
                 {"Tutorial Aim Card", "Player 1 Aim", [&] { Press(*GameObject::Find("Player 1 Aim")); }},
                 {"Tutorial Fire Card", "Player 1 Fire", [&] { Press(*GameObject::Find("Player 1 Fire")); }}};
    GameObject* controls = GameObject::Find("Player 1 Controls");
    ASSERT_NE(controls, nullptr);
    for (const auto& c : cards) {
        SCOPED_TRACE(c.card);
        GameObject& card = Part(c.card);
        GameObject* target = GameObject::Find(c.target);
        ASSERT_NE(target, nullptr);
        for (int frame = 0; frame < 240 && !card.activeInHierarchy(); ++frame) Step();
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
        StepSeconds(2.0);
        EXPECT_FALSE(Part("").activeInHierarchy()) << "nothing comes before the card's action";
        EXPECT_TRUE(tutorial->activeInHierarchy());
        c.act();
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
    StepSeconds(2.0);
    EXPECT_TRUE(controller->Interface.RewardsPanel->activeInHierarchy()) << "its welcome fills the panel";
    EXPECT_EQ(controller->Interface.RewardsText.at(0)->text, "10");
    EXPECT_EQ(GameObject::Find("Level Complete Card Body")->GetComponent<Text>()->text,
              "Well shot! You are ready for the real levels.")
        << "no next level to send the player on to";
    EXPECT_FALSE(log.Contains("Show Advertisement Called")) << "no ad after the tutorial";

    // The tutorial was opened from the main menu: Next goes back there, without the loading screen.
    Press(*GameObject::Find("Complete Next"));
    StepSeconds(0.5);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
}

// A player who dismisses the Walk card without walking and goes on to aim is never held back: the card
// already done is skipped, doing the shown card's action dismisses it, and the kill always ends it.
TEST_F(TutorialLevelTest, APlayerWhoSkipsAheadIsNeverStuck) {
    GameObject& walkCard = Part("Tutorial Move Card");
    for (int frame = 0; frame < 240 && !walkCard.activeInHierarchy(); ++frame) Step();
    ASSERT_TRUE(walkCard.activeInHierarchy());
    Press(Part("Tutorial Move Card/Tutorial Move Card OK"));
    StepSeconds(1.0);
    Press(*GameObject::Find("Player 1 Aim"));

    GameObject& fireCard = Part("Tutorial Fire Card");
    bool aimCardShown = false;
    for (int frame = 0; frame < 240 && !fireCard.activeInHierarchy(); ++frame) {
        Step();
        aimCardShown = aimCardShown || Part("Tutorial Aim Card").activeInHierarchy();
    }
    ASSERT_TRUE(fireCard.activeInHierarchy()) << "raising the gun moves on past the walk";
    EXPECT_FALSE(aimCardShown) << "the gun is up already: no card asks for it again";
    Press(*GameObject::Find("Player 1 Fire"));
    EXPECT_FALSE(fireCard.activeInHierarchy()) << "firing while the card shows dismisses it";
    EXPECT_EQ(Time::timeScale(), 1.0f);

    StepSeconds(3.0 + controller->GameWinDelay);
    EXPECT_FALSE(tutorial->activeInHierarchy());
    EXPECT_EQ(GameManager::Instance().Objectives, 0) << "the enemy straight ahead is down: the level is won";
    EXPECT_TRUE(controller->Interface.LevelComplete->activeInHierarchy());
}

// The kill ends the tutorial even when it comes before the cards do, the cards skipped unseen.
TEST_F(TutorialLevelTest, TheKillEndsItWhateverCardWasSkipped) {
    GameObject& walkCard = Part("Tutorial Move Card");
    for (int frame = 0; frame < 240 && !walkCard.activeInHierarchy(); ++frame) Step();
    Press(Part("Tutorial Move Card/Tutorial Move Card OK"));
    StepSeconds(1.0);
    Press(*GameObject::Find("Player 1 Aim"));
    Press(*GameObject::Find("Player 1 Fire"));
    for (int frame = 0; frame < 600 && GameManager::Instance().Objectives != 0; ++frame) {
        Step();
        ASSERT_FALSE(Part("").activeInHierarchy()) << "no card stops the shot on its way";
    }
    EXPECT_EQ(GameManager::Instance().Objectives, 0);
    StepSeconds(1.0 + controller->GameWinDelay);
    EXPECT_TRUE(controller->Interface.LevelComplete->activeInHierarchy());
    EXPECT_FALSE(tutorial->activeInHierarchy());
}

// The tutorial's room is safe: a player who walks right up to its enemy and stands there is not shot.
TEST_F(TutorialLevelTest, ItsEnemyNeverHarmsAPlayerWhoWalksUpToIt) {
    GameObject& walkCard = Part("Tutorial Move Card");
    for (int frame = 0; frame < 240 && !walkCard.activeInHierarchy(); ++frame) Step();
    Press(Part("Tutorial Move Card/Tutorial Move Card OK"));
    const auto* enemy = Object::FindObjectOfType<Ricochet::AICharacterControl>();
    ASSERT_NE(enemy, nullptr);
    const glm::vec3 target = enemy->transform().position();
    const glm::vec3 beside = target + 1.5f * glm::normalize(control->transform().position() - target);
    TapGround(beside);
    TapGround(beside);
    GameObject& aimCard = Part("Tutorial Aim Card");
    for (int frame = 0; frame < 600 && !aimCard.activeInHierarchy(); ++frame) Step();
    ASSERT_TRUE(aimCard.activeInHierarchy()) << "the walk is done";
    Press(Part("Tutorial Aim Card/Tutorial Aim Card OK"));
    StepSeconds(6.0);  // no card comes before the gun is raised: the game runs
    EXPECT_LT(glm::distance(control->transform().position(), enemy->transform().position()),
              enemy->ToclosedToPlayerValue)
        << "within shooting range";
    EXPECT_FLOAT_EQ(controller->Interface.PlayerHealth->fillAmount, 1.0f);
    EXPECT_NE(GameManager::Instance().CurrentGameState, VantrelInteractive::Tavrik::GameState::GameLoose);
}

// Doing what a card asks while it shows counts as its button: the lifted AIM raises the gun and goes on.
TEST_F(TutorialLevelTest, RaisingTheGunWhileTheAimCardShowsDismissesIt) {
    GameObject& walkCard = Part("Tutorial Move Card");
    for (int frame = 0; frame < 240 && !walkCard.activeInHierarchy(); ++frame) Step();
    Press(Part("Tutorial Move Card/Tutorial Move Card OK"));
    const glm::vec3 spawn = control->transform().position();
    TapGround(spawn + glm::vec3(3.0f, 0.0f, 0.0f));
    TapGround(spawn + glm::vec3(3.0f, 0.0f, 0.0f));
    GameObject& aimCard = Part("Tutorial Aim Card");
    for (int frame = 0; frame < 600 && !aimCard.activeInHierarchy(); ++frame) Step();
    ASSERT_TRUE(aimCard.activeInHierarchy());
    Press(*GameObject::Find("Player 1 Aim"));
    EXPECT_TRUE(control->canShoot);
    EXPECT_FALSE(aimCard.activeInHierarchy());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    GameObject& fireCard = Part("Tutorial Fire Card");
    for (int frame = 0; frame < 240 && !fireCard.activeInHierarchy(); ++frame) Step();
    EXPECT_TRUE(fireCard.activeInHierarchy()) << "the next card follows";
}

}  // namespace
}  // namespace e2e
