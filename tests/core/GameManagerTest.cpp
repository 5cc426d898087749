#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GameCoreFixture.h"
#include "ads/Coinvale.h"
#include "core/FadeSystem.h"
#include "core/GameManager.h"
#include "core/LevelController.h"
#include "core/SaveData.h"
#include "core/TVK_Demo.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "project/SharedUtils.h"

using namespace VantrelInteractive::Tavrik;
using platform::GameObject;
using platform::LogLevel;
using platform::Object;
using VantrelInteractive::Coinvale::Coinvale;
using VantrelInteractive::Shared::SharedUtils;

namespace {

/// Records what the game manager relays to the running level.
class RecordingLevel final : public LevelController {
public:
    // Reason indexes in the order they arrived, so a test can tell a missing call from a repeated
    // one.
    std::vector<int> checks;
    std::vector<std::pair<int, bool>> switches;

    void CheckLevelStatus(std::int32_t reasonIndex) override { checks.push_back(reasonIndex); }
    void SwitchPlayer(std::int32_t index, bool active) override { switches.emplace_back(index, active); }
    bool IsLevelEnded() const override { return false; }
};

/// A screen controller joining the handshake on creation, as every screen does.
class HandshakingScreen final : public platform::Component {
public:
    int initialised = 0;

    void Awake() override {
        // The subscription must come before InitializeGame(), which runs the waiting steps inside
        // the call.
        GameManager::Instance().OnGameInitialized.Add(this, &HandshakingScreen::OnInitialized);
        GameManager::Instance().InitializeGame();
    }

private:
    void OnInitialized() {
        // Unsubscribing from within the step keeps the next screen's InitializeGame() from running
        // this one again.
        GameManager::Instance().OnGameInitialized.Remove(this);
        ++initialised;
    }
};

/// Stands in for the sound controller, which registers itself with the game manager.
class SoundStandIn final : public platform::Component {};

class GameManagerTest : public game_testing::GameCoreFixture {
protected:
    GameManagerTest() {
        registry.Register<RecordingLevel>("RecordingLevel");
        registry.Register<HandshakingScreen>("HandshakingScreen");
        // Written before any test reads the game manager, whose first read copies these settings.
        WriteResource("VantrelInteractive/Tavrik/TVKSettings", R"({"ProjectID": 5, "EnableLogs": true})");
    }

    /// A gameplay scene whose controller has registered with the game manager.
    RecordingLevel& StartLevel() {
        LoadSceneText(
            R"({"objects": [{"id": "GC", "tag": "GameController", "components": [{"type": "RecordingLevel"}]}]})");
        // The scene is loaded first because InitializeGC() looks for an object tagged
        // GameController. The reference returned is good only while that object lives.
        GameManager::Instance().InitializeGC();
        return *Object::FindObjectOfType<RecordingLevel>();
    }

    static int Named(std::string_view name) {
        int count = 0;
        for (const auto& object : platform::Engine::Current().objects()) {
            // Objects waiting to be destroyed are left out, so a duplicate that has already given
            // itself up does not count.
            if (object->name() == name && !object->IsDestroyPending()) ++count;
        }
        return count;
    }
};

}  // namespace

TEST_F(GameManagerTest, TheFirstReadCopiesTheSettingsAndMakesTheKeptServiceObjectsOnce) {
    // -1 is the value before the settings are copied; the read on the next line turns it into the
    // 5 from the fixture's file.
    EXPECT_EQ(SharedUtils::ProjectID(), -1);
    GameManager& game = GameManager::Instance();
    EXPECT_EQ(&GameManager::Instance(), &game);
    EXPECT_EQ(SharedUtils::ProjectID(), 5);
    EXPECT_EQ(Named("FadeSystem"), 1);
    EXPECT_EQ(Named("Coinvale"), 1);
    ASSERT_NE(FadeSystem::Instance(), nullptr);
    ASSERT_NE(Coinvale::Instance(), nullptr);
    EXPECT_EQ(game.CurrentLevel, 1);
    EXPECT_EQ(game.SessionStartScene, Scenes::GamePlay);
    EXPECT_EQ(game.NextSceneToLoad, Scenes::SplashScreen);
    EXPECT_EQ(game.CurrentGameState, GameState::None);
    EXPECT_EQ(SaveData::Instance(), nullptr) << "progress loads with the first InitializeGame, not before";

    WriteScene("MainMenu", R"({"objects": [{"id": "Menu"}]})");
    platform::SceneManager::LoadScene("MainMenu");
    // The scene change takes a frame, and the counts after it show that the kept objects neither
    // vanish nor are made again.
    Step();
    EXPECT_EQ(Named("FadeSystem"), 1);
    EXPECT_EQ(Named("Coinvale"), 1);
    EXPECT_NE(GameObject::Find("Menu"), nullptr);
}

TEST_F(GameManagerTest, AMediationObjectOfTheFirstSceneIsTheOneKept) {
    ASSERT_NO_FATAL_FAILURE(
        LoadSceneText(R"({"objects": [{"id": "Ads", "components": [{"type": "Coinvale"}]}]})"));
    Coinvale* placed = Coinvale::Instance();
    ASSERT_NE(placed, nullptr);
    GameManager::Instance();
    // The placed object is called Ads, so a count of 0 for the name Coinvale shows that the
    // manager made none of its own.
    EXPECT_EQ(Named("Coinvale"), 0);
    EXPECT_EQ(Coinvale::Instance(), placed);
    EXPECT_EQ(Object::FindObjectsOfType<Coinvale>().size(), 1u);
}

TEST_F(GameManagerTest, WithoutAWayToMakeTheMediationTheGameRunsWithoutAdsAndSaysSo) {
    // An empty maker replaces the one the fixture set, and it has to do so before the first read
    // of the manager.
    GameManager::SetMediationMaker({});
    log.ExpectError("the game gave no way to make the mediation object, so no ads will show");
    GameManager::Instance();
    EXPECT_EQ(Coinvale::Instance(), nullptr);
    EXPECT_NE(FadeSystem::Instance(), nullptr) << "the kit's own objects are made all the same";
}

TEST_F(GameManagerTest, ASecondMediationObjectDestroysItselfAndTheFirstStays) {
    GameManager::Instance();
    Coinvale* first = Coinvale::Instance();
    ASSERT_NO_FATAL_FAILURE(
        LoadSceneText(R"({"objects": [{"id": "Ads", "components": [{"type": "Coinvale"}]}]})"));
    // Here the kept object came first, so the one in the scene has to give way; its removal shows
    // after a frame.
    Step();
    EXPECT_EQ(GameObject::Find("Ads"), nullptr);
    EXPECT_EQ(Coinvale::Instance(), first);
    EXPECT_EQ(Object::FindObjectsOfType<Coinvale>().size(), 1u);
}

TEST_F(GameManagerTest, TheHandshakeLoadsTheProgressOnceAndRunsEachStepOnce) {
    ASSERT_NO_FATAL_FAILURE(
        LoadSceneText(R"({"objects": [{"id": "Menu", "components": [{"type": "HandshakingScreen"}]},
                                  {"id": "Sound", "components": [{"type": "HandshakingScreen"}]}]})"));
    const auto screens = Object::FindObjectsOfType<HandshakingScreen>();
    ASSERT_EQ(screens.size(), 2u);
    // Each screen subscribes and calls InitializeGame() as it wakes. Had the first to wake stayed
    // subscribed, the second call would have run it again and its count would be 2.
    EXPECT_EQ(screens[0]->initialised, 1) << "a step runs at once, inside the call";
    EXPECT_EQ(screens[1]->initialised, 1);
    EXPECT_EQ(log.Count("Game save file successfully"), 1);
    EXPECT_TRUE(GameManager::Instance().OnGameInitialized.Empty());

    int late = 0;
    // The address of the counter serves as the subscriber's key, as there is no component to name.
    GameManager::Instance().OnGameInitialized.Add(&late, [&late] { ++late; });
    GameManager::Instance().InitializeGame();
    EXPECT_EQ(late, 1) << "a later call still runs what is subscribed then";
    EXPECT_EQ(screens[0]->initialised, 1);
    EXPECT_EQ(log.Count("Game save file successfully"), 1) << "the save file is not read again";
}

TEST_F(GameManagerTest, ObjectiveCompleteCountsDownToZeroAndChecksEveryTime) {
    RecordingLevel& level = StartLevel();
    GameManager& game = GameManager::Instance();
    game.Objectives = 2;
    // The count goes 2, 1, 0 and then stays at 0, yet the third call still makes the level check
    // its status with reason 0.
    for (int i = 0; i < 3; ++i) game.ObjectiveComplete();
    EXPECT_EQ(game.Objectives, 0);
    EXPECT_EQ(level.checks, (std::vector<int>{0, 0, 0}));

    // A negative count is left alone and sends no check, so the level still has the three from
    // before.
    game.Objectives = -1;
    game.ObjectiveComplete();
    EXPECT_EQ(game.Objectives, -1);
    EXPECT_EQ(level.checks.size(), 3u);
}

TEST_F(GameManagerTest, ASecondLossOnlyWarns) {
    RecordingLevel& level = StartLevel();
    GameManager& game = GameManager::Instance();
    game.GameLoose(2);
    // The state is already GameLoose, so reason 0 never reaches the level and only the first
    // reason, 2, is recorded.
    game.GameLoose(0);
    EXPECT_EQ(level.checks, std::vector<int>{2});
    EXPECT_EQ(game.CurrentGameState, GameState::GameLoose);
    EXPECT_EQ(log.Count("Game loose is being called multiple times !"), 1);
    EXPECT_TRUE(log.Contains("Game loose is being called multiple times !", LogLevel::Warning));
}

TEST_F(GameManagerTest, WithoutAGameplayControllerLevelReportsChangeNothingAndSaySo) {
    GameManager& game = GameManager::Instance();
    // No object carries the tag yet, so the manager is left without a controller and the three
    // reports below are ignored.
    game.InitializeGC();
    log.ExpectError("no object tagged \"GameController\"");
    game.Objectives = 1;
    game.ObjectiveComplete();
    game.GameLoose(1);
    game.SwitchPlayer(2, true);
    EXPECT_EQ(game.Objectives, 1);
    EXPECT_EQ(game.CurrentGameState, GameState::None);
    for (const char* report : {"ObjectiveComplete", "GameLoose", "SwitchPlayer"})
        log.ExpectError(std::string("GameManager: ") + report + " ignored");

    // A controller is registered and then destroyed, which must have the same effect as never
    // having had one: the objective count stays at 1.
    RecordingLevel& level = StartLevel();
    Object::Destroy(level.gameObject());
    Step();
    game.ObjectiveComplete();
    EXPECT_EQ(game.Objectives, 1) << "a controller that is gone counts as none";
}

TEST_F(GameManagerTest, TheDemoHooksDriveTheGameManager) {
    RecordingLevel& level = StartLevel();
    TVK_Demo& demo = *GameObject::Create("Demo")->AddComponent<TVK_Demo>();
    GameManager& game = GameManager::Instance();
    game.Objectives = 1;
    // The one objective drops to 0 and sends a check with reason 0; the loss further down adds
    // reason 1, which gives the list {0, 1}.
    demo.TaskComplete();
    // The hook takes only an index and passes true for the active flag, hence the pair {3, true}.
    demo.SwitchPlayer(3);
    demo.PauseTimer();
    EXPECT_EQ(game.CurrentGameState, GameState::GamePaused);
    demo.ResumeTimer();
    EXPECT_EQ(game.CurrentGameState, GameState::GameResumed);
    demo.GameLoose(1);
    EXPECT_EQ(game.Objectives, 0);
    EXPECT_EQ(level.checks, (std::vector<int>{0, 1}));
    EXPECT_EQ(level.switches, (std::vector<std::pair<int, bool>>{{3, true}}));
}

TEST_F(GameManagerTest, TheSoundControllerIsAvailableWhileItExists) {
    GameManager& game = GameManager::Instance();
    EXPECT_FALSE(game.IsSFXControllerAvailable());
    GameObject* sound = GameObject::Create("Sound");
    game.RegisterSFXController(*sound->AddComponent<SoundStandIn>());
    EXPECT_TRUE(game.IsSFXControllerAvailable());
    GameObject* copy = GameObject::Create("Sound copy");
    game.RegisterSFXController(*copy->AddComponent<SoundStandIn>());
    // Had the copy taken over the registration, destroying it would make the controller
    // unavailable, and the next check would fail.
    Object::Destroy(copy);
    Step();
    EXPECT_TRUE(game.IsSFXControllerAvailable()) << "a second controller never takes the kept one's place";
    Object::Destroy(sound);
    Step();
    EXPECT_FALSE(game.IsSFXControllerAvailable());
}
