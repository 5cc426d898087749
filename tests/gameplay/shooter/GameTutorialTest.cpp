/*
 * Checks the tutorial that shows instruction cards one after another, slows the game under them
 * and reports an objective at the end. StartTutorial writes a small scene as JSON text, loads it
 * and takes one step; the tests then let the delay pass, dismiss cards through their buttons and
 * look at which objects are shown and where they hang. ObjectiveCounter stands in for the level
 * controller, so a reported objective becomes a number to compare.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameCoreFixture.h"
#include "core/GameManager.h"
#include "core/LevelController.h"
#include "gameplay/shooter/GameTutorial.h"
#include "gameplay/shooter/RegisterShooterComponents.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"

namespace {

using platform::GameObject;
using Ricochet::GameTutorial;
using VantrelInteractive::Tavrik::GameManager;

/// Counts the objectives the tutorial reports.
class ObjectiveCounter final : public VantrelInteractive::Tavrik::LevelController {
public:
    int completed = 0;
    void CheckLevelStatus(std::int32_t /*reasonIndex*/) override { ++completed; }
    void SwitchPlayer(std::int32_t /*index*/, bool /*active*/) override {}
    bool IsLevelEnded() const override { return false; }
};

// Each test calls StartTutorial before anything else, as `counter` is null and the named objects
// do not exist until the scene is loaded.
class GameTutorialTest : public game_testing::GameCoreFixture {
protected:
    GameTutorialTest() {
        // The scene names its components by text, so the types have to be registered before a test
        // loads it.
        Ricochet::RegisterShooterComponents(registry);
        registry.Register<ObjectiveCounter>("ObjectiveCounter");
    }

    /// Cards "Card1"… with the given queue numbers, each lifting "Target1"… off "Hud".
    void StartTutorial(const std::vector<int>& queue, float timeScale = 0.5f) {
        // The numbering in the names follows the place in `queue`, not its value: {1, 1, 5} gives
        // Card1 to Card3 with QueueID 1, 1 and 5. Each button sits under its card and each card
        // under the panel, while the targets start under the Hud.
        std::string objects =
            R"({"id": "Level", "tag": "GameController", "components": [{"type": "ObjectiveCounter"}]},
            {"id": "Hud"}, {"id": "Panel"})";
        std::string cards;
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            objects += R"(, {"id": "Card)" + n + R"(", "parent": "Panel"}, {"id": "Button)" + n +
                       R"(", "parent": "Card)" + n +
                       R"(", "components": [{"type": "Button"}]}, {"id": "Target)" + n +
                       R"(", "parent": "Hud"})";
            cards += std::string(i ? ", " : "") + R"({"QueueID": )" + std::to_string(queue[i]) +
                     R"(, "Instruction": "Card)" + n + R"(", "TargetObject": "Target)" + n + R"("})";
        }
        objects +=
            R"(, {"id": "Tutorial", "components": [{"type": "GameTutorial", "fields": {"TimeScale": )" +
            std::to_string(timeScale) + R"(, "TutorialPanel": "Panel", "Instructions": [)" + cards + "]}}]}";
        LoadSceneText(R"({"objects": [)" + objects + "]}");
        // Called after the load, when the level object with its counter already exists.
        GameManager::Instance().InitializeGC();
        counter = platform::Object::FindObjectOfType<ObjectiveCounter>();
        Step();
    }

    // Searches the engine's own list without looking at the active flag, since the tests also ask
    // about hidden objects. The name must be one the scene contains: the other helpers use the
    // result without a null check.
    static GameObject* Named(const std::string& name) {
        for (const auto& object : platform::Engine::Current().objects())
            if (object->name() == name) return object.get();
        return nullptr;
    }
    static bool Shown(const std::string& name) { return Named(name)->activeInHierarchy(); }
    static std::string ParentOf(const std::string& name) {
        return Named(name)->transform().parent()->gameObject()->name();
    }
    static void Dismiss(int card) {
        // Raises the click event directly, with no pointer input, so it does not depend on the
        // card being visible.
        Named("Button" + std::to_string(card))->GetComponent<platform::Button>()->onClick.Invoke();
    }

    ObjectiveCounter* counter = nullptr;
};

TEST_F(GameTutorialTest, ThreeCardsOneAfterTheOtherThenOneObjective) {
    StartTutorial({1, 2, 3});
    EXPECT_FALSE(Shown("Panel")) << "the first card waits for the delay";
    // The margin of 0.05 s puts the check just after the delay before a card.
    StepSeconds(1.05);
    for (int card = 1; card <= 3; ++card) {
        const std::string n = std::to_string(card);
        ASSERT_TRUE(Shown("Card" + n)) << "card " << card;
        EXPECT_TRUE(Shown("Panel"));
        EXPECT_EQ(ParentOf("Target" + n), "Panel") << "the explained object stands out on the panel";
        EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.5f);
        EXPECT_EQ(counter->completed, 0);

        // Dismissing undoes three things at once: the panel hides, the target returns to the Hud
        // and the time scale goes back to 1. The next delay therefore runs at full speed.
        Dismiss(card);
        EXPECT_FALSE(Shown("Panel"));
        EXPECT_EQ(ParentOf("Target" + n), "Hud");
        EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
        StepSeconds(1.05);
    }
    EXPECT_EQ(counter->completed, 1) << "the third dismissal reports the objective";
    StepSeconds(3);
    EXPECT_EQ(counter->completed, 1) << "and only once";
}

TEST_F(GameTutorialTest, QueueNumbersDecideWhichCardsShow) {
    StartTutorial({1, 1, 5});
    StepSeconds(1.05);
    EXPECT_TRUE(Shown("Card1"));
    EXPECT_TRUE(Shown("Card2")) << "a duplicate number shows both cards together";
    // With three cards the count can go on to 2 and 3. Neither matches a queue number, so the
    // third card stays hidden.
    for (int shown = 2; shown <= 3; ++shown) {
        Dismiss(1);
        StepSeconds(1.05);
        EXPECT_FALSE(Shown("Card3")) << "no count reaches queue number 5";
    }
}

TEST_F(GameTutorialTest, AFrozenCardStillLetsTheNextDelayRun) {
    StartTutorial({1, 2}, 0.0f);
    StepSeconds(1.05);
    ASSERT_TRUE(Shown("Card1"));
    const double frozen = platform::Time::time();
    // StepSeconds still runs its frames at a time scale of 0; only the game's clock stands still.
    StepSeconds(2);
    EXPECT_DOUBLE_EQ(platform::Time::time(), frozen) << "a time scale of 0 freezes the game under the card";
    Dismiss(1);
    StepSeconds(1.05);
    EXPECT_TRUE(Shown("Card2"));
}

}  // namespace

namespace {

// The tutorial level opens on its brief, which pauses the game: the first card would stack on it.
TEST_F(GameTutorialTest, TheFirstCardWaitsForTheBriefToClose) {
    // Set before StartTutorial, so the tutorial's first step already finds the game paused.
    GameManager::Instance().CurrentGameState = VantrelInteractive::Tavrik::GameState::GamePaused;
    StartTutorial({1});
    StepSeconds(3.0);
    EXPECT_FALSE(Shown("Panel"));
    // The three paused seconds do not count towards the delay, which is waited for again from
    // here.
    GameManager::Instance().CurrentGameState = VantrelInteractive::Tavrik::GameState::GameResumed;
    StepSeconds(1.05);
    EXPECT_TRUE(Shown("Card1"));
}

}  // namespace
