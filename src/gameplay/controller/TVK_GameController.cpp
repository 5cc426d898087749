/*
 * Brings the gameplay scene from loading to a running level or survival run. Awake publishes the
 * controller and subscribes to the game manager, whose event leads to InitializeGameController;
 * that resets the screen, picks the level and player, places the characters and starts the mode in
 * play. The level number picked there is range-checked once and then indexes the level list
 * unchecked. Level and player numbers count from 1, list positions from 0. Authoring mistakes are
 * logged, and panels or texts left unassigned are skipped.
 */
#include "gameplay/controller/TVK_GameController.h"

#include <string>

#include "core/GameManager.h"
#include "core/ProcessState.h"
#include "menus/TVK_SFXController.h"
#include "platform/audio/AudioListener.h"
#include "platform/log/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/time/Time.h"
#include "project/TVKSettings.h"

namespace VantrelInteractive::Tavrik {

using namespace GameController;

using platform::Log;

namespace {

// One reference for the whole process. Awake points it at the newest controller, replacing an
// earlier one.
platform::Ref<TVK_GameController>& RunningController() {
    return ProcessState<platform::Ref<TVK_GameController>>();
}

// Without a spawn point the object keeps the position and rotation it already has.
void PlaceAt(platform::GameObject& object, const platform::Ref<platform::Transform>& spawnPoint) {
    if (!spawnPoint) return;
    object.transform().SetPosition(spawnPoint->position());
    object.transform().SetRotation(spawnPoint->rotation());
}

void PlaceItems(const LevelData& level) {
    for (const ItemSpawner& item : level.Items) {
        if (item.Item) PlaceAt(*item.Item, item.SpawnPoint);
    }
}

// Pads to at least two digits and never cuts: 5 gives "05" and 123 stays "123". The sign is put
// back after padding, so -7 gives "-07".
std::string TwoDigits(std::int32_t value) {
    std::string text = std::to_string(value < 0 ? -value : value);
    if (text.size() < 2) text.insert(0, "0");
    return value < 0 ? "-" + text : text;
}

}  // namespace

TVK_GameController* TVK_GameController::Instance() {
    return RunningController().Get();
}

void TVK_GameController::Awake() {
    RunningController().Reset(this);
    platform::Time::SetTargetFrameRate(60);
    auto& game = GameManager::Instance();
    // Subscribed before InitializeGame is called, so that an event raised during that call is not
    // missed.
    game.OnGameInitialized.Add(this, &TVK_GameController::InitializeGameController);
    game.InitializeGame();
    pausePlacement = TVKSettings::GetPlacementByName(PausePlacement);
    levelWinPlacement = TVKSettings::GetPlacementByName(LevelWinPlacement);
    levelFailPlacement = TVKSettings::GetPlacementByName(LevelFailedPlacement);
    ScenePlacementRewarded = TVKSettings::GetPlacementByName(RewardedPlacementName);
}

void TVK_GameController::Start() {
    StartGamePlayMusic();
    ReportSceneLoad();
    // In level mode the count reads the current level's data, which exists only when ChooseLevel
    // found a valid number.
    if (HasLevel()) ShowEnemyCount();
}

// The loading screen has usually switched to the gameplay music by now; a level entered straight from a
// menu fades the menu music over to it, and a silent one starts it. The menu loop is not asked for: the
// loading screen clears its mark, so it would start again over the gameplay music.
void TVK_GameController::StartGamePlayMusic() {
    auto* sound = TVK_SFXController::Available();
    if (!sound || sound->PlaysMusic(SoundType::GamePlayMusic)) return;
    if (sound->BGAudioSource && sound->BGAudioSource->isPlaying()) {
        sound->CrossFadeMusicLoop(SoundType::GamePlayMusic);
    } else {
        sound->PlayMusicLoop(SoundType::GamePlayMusic);
    }
}

// The count is split over two texts: with numberOfEnemies at 3 and LevelsEnemies at 10 they read
// "3 /" and "10".
void TVK_GameController::ShowEnemyCount() {
    if (Interface.CurrentEnemies) Interface.CurrentEnemies->text = std::to_string(numberOfEnemies) + " /";
    if (Interface.TotalEnemies) Interface.TotalEnemies->text = std::to_string(PlayingLevel().LevelsEnemies);
}

// The order matters: ChooseLevel sets the numbers the later steps index with, and the characters
// must stand in place before LevelStart destroys the containers of the spawn points. When no level
// can be chosen, set-up ends here with the panels hidden and no mode started.
void TVK_GameController::InitializeGameController() {
    auto& game = GameManager::Instance();
    // Unsubscribes first, so a later event does not set the scene up a second time.
    game.OnGameInitialized.Remove(this);
    game.InitializeGC();
    SceneSetup();
    if (!ChooseLevel()) return;
    PrepareCharacters();
    PlaceCharacters();
    EnableNavigation();
    // A session that began in this scene has passed no menu to pick a mode, so the controller's
    // own ModeType decides.
    if (game.SessionStartScene == Scenes::GamePlay) game.CurrentGameMode = ModeType;
    if (game.CurrentGameMode == GameMode::SurvivalMode) {
        SurvivalStart();
    } else if (game.CurrentGameMode == GameMode::LevelMode) {
        LevelSetup();
        LevelStart();
    }
}

void TVK_GameController::SceneSetup() {
    // ShowBrief slows or stops the game through this same global scale, so each set-up starts by
    // putting the default back.
    platform::Time::SetTimeScale(TVKSettings::GetDefaultTimeScale());
    HideBanner();
    auto& game = GameManager::Instance();
    game.CurrentGameState = GameState::None;
    CurrentScene = Scenes::GamePlay;
    // IsTutorial compares the level number with this value, so it has to be read before that
    // question is asked.
    PlayableLevels = TVKSettings::GetPlayableLevels();
    platform::AudioListener::SetPause(false);
    for (const auto* panel :
         {&Interface.PauseScreen, &Interface.LevelBrief, &Interface.LevelFailed, &Interface.LevelComplete,
          &Interface.GameComplete, &Interface.RewardsPanel, &Interface.GameTimer, &Interface.ReasonPanel}) {
        SetActive(*panel, false);
    }
}

bool TVK_GameController::ChooseLevel() {
    if (Levels.empty()) {
        Log::Error("You have not defined any levels in the editor!");
        return false;
    }
    // Every level root is switched off before the number is checked, so a bad number leaves no
    // level showing. LevelStart or SurvivalStart later activates the one that is played.
    for (const LevelData& level : Levels) SetActive(level.LevelObject, false);
    SetActive(SurvivalLevel.LevelObject, false);
    auto& game = GameManager::Instance();
    currentLevel = game.SessionStartScene == Scenes::GamePlay ? StartLevel : game.CurrentLevel;
    // Every later step indexes the level list with this number: a number outside it would read past
    // the list, so the level is not started at all.
    if (!HasLevel()) {
        Log::Error("Level->" + std::to_string(currentLevel) + " has not been defined in the editor!");
        return false;
    }
    // The menus' choice counts only when the session began at player selection. Otherwise the
    // level's authored index is turned into a player number: index 0 becomes player 1.
    currentPlayer = game.SessionStartScene == Scenes::PlayerSelection
                        ? game.CurrentPlayer
                        : CurrentLevelData().PrimaryPlayer.PlayerIndex + 1;
    // Written back so that the game manager and the Start fields agree with what is really played,
    // whichever of them the number came from.
    game.CurrentLevel = currentLevel;
    StartLevel = currentLevel;
    StartPlayer = currentPlayer;
    return true;
}

// An empty list is only logged and set-up goes on; PlaceCharacters and EnableNavigation check for
// it themselves.
void TVK_GameController::PrepareCharacters() {
    if (Players.empty()) {
        Log::Error("No Players have been assigned in the inspector !");
        return;
    }
    for (PlayerAttributes& player : Players) {
        if (DeactivateOnStart) SetActive(player.PlayerObject, false);
        ShowControls(player, false);
    }
}

// All three properties change together: with alpha alone, hidden controls would still catch
// touches.
void TVK_GameController::ShowControls(PlayerAttributes& player, bool shown) {
    if (!player.PlayerControls) return;
    player.PlayerControls->alpha = shown ? 1.0f : 0.0f;
    player.PlayerControls->interactable = shown;
    player.PlayerControls->blocksRaycasts = shown;
}

// Positions come from the level being played, which in survival mode is SurvivalLevel, while the
// primary index that is range-checked comes from the numbered level. A player number above the
// list ends the whole step, secondary characters included; a bad primary index or a number below 1
// skips only the main character.
void TVK_GameController::PlaceCharacters() {
    if (Players.empty()) return;
    const auto count = static_cast<std::int32_t>(Players.size());
    if (currentPlayer > count) {
        Log::Error("Player->" + std::to_string(currentPlayer) + " has not been assigned in the inspector !");
        return;
    }
    const LevelData& placing = PlayingLevel();
    const std::int32_t primary = CurrentLevelData().PrimaryPlayer.PlayerIndex;
    // A player number below 1 (a bad choice carried in from the menus) names no character either.
    if (primary >= 0 && primary < count && currentPlayer >= 1) {
        if (auto& main = Players[static_cast<std::size_t>(currentPlayer - 1)].PlayerObject)
            PlaceAt(*main, placing.PrimaryPlayer.SpawnPoint);
        SwitchPlayer(currentPlayer, true);
    }
    PlaceSecondaryPlayers(placing);
}

// Moves the secondary characters without activating them, so those switched off by
// PrepareCharacters stay off. A bad entry is logged and skipped, and the rest are still placed. An
// entry naming the primary character is refused, since it would move that character off its own
// spawn point.
void TVK_GameController::PlaceSecondaryPlayers(const LevelData& placing) {
    if (!placing.EnableSecondaryPlayers) return;
    if (placing.SecondaryPlayers.empty()) {
        Log::Warning("You have not specified any secondary players for Level->" +
                     std::to_string(currentLevel));
        return;
    }
    const auto count = static_cast<std::int32_t>(Players.size());
    for (const PlayerSpawn& secondary : placing.SecondaryPlayers) {
        const std::int32_t index = secondary.PlayerIndex;
        if (index == placing.PrimaryPlayer.PlayerIndex) {
            Log::Error("Secondary player at Index->" + std::to_string(index) +
                       " already specified as primary !");
        } else if (index < 0 || index >= count) {
            Log::Error("Player at Index->" + std::to_string(index) +
                       " has not been assigned in the inspector !");
        } else if (auto& object = Players[static_cast<std::size_t>(index)].PlayerObject) {
            PlaceAt(*object, secondary.SpawnPoint);
        }
    }
}

// Runs after placement, so an agent switched on here finds its character already at the spawn
// point. The range is checked again because PlaceCharacters can give up without telling its
// caller.
void TVK_GameController::EnableNavigation() {
    if (currentPlayer < 1 || currentPlayer > static_cast<std::int32_t>(Players.size())) return;
    const auto& player = Players[static_cast<std::size_t>(currentPlayer - 1)].PlayerObject;
    if (!player) return;
    if (auto* agent = player->GetComponent<platform::NavMeshAgent>()) agent->SetEnabled(true);
}

// PlayerIndex counts from 1 here, unlike PlayerSpawn's field of the same name. A number out of
// range changes nothing.
void TVK_GameController::SwitchPlayer(std::int32_t PlayerIndex, bool DisableCurrentPlayer) {
    const auto count = static_cast<std::int32_t>(Players.size());
    if (PlayerIndex < 1 || PlayerIndex > count) {
        Log::Error("Player at index-> " + std::to_string(PlayerIndex) + " does not exist !");
        return;
    }
    // Comes before the activations below, so switching to the character that is already the main
    // one leaves it active.
    if (MainPlayer && DisableCurrentPlayer) MainPlayer->SetActive(false);
    for (PlayerAttributes& player : Players) ShowControls(player, false);
    // The controls shown stay those of the level's player, whichever character becomes the main one.
    if (currentPlayer >= 1 && currentPlayer <= count) {
        PlayerAttributes& current = Players[static_cast<std::size_t>(currentPlayer - 1)];
        SetActive(current.PlayerObject, true);
        ShowControls(current, true);
    }
    MainPlayer = Players[static_cast<std::size_t>(PlayerIndex - 1)].PlayerObject;
    SetActive(MainPlayer, true);
}

// Prepares the level's contents before LevelStart runs. Problems are logged but do not stop the
// level. Markers start hidden because ActivateObjective shows them one at a time.
void TVK_GameController::LevelSetup() {
    LevelData& level = CurrentLevelData();
    if (level.Objectives.empty()) Log::Error("No Objectives have been defined in the inspector !");
    for (std::size_t i = 0; i < level.Objectives.size(); ++i) {
        SetActive(level.Objectives[i].ObjectiveMarker, false);
        if (level.Objectives[i].Instruction.empty()) {
            Log::Warning("Please write insctruction for Level->" + std::to_string(currentLevel) +
                         " Objective->" + std::to_string(i + 1) + " in the inspector !");
        }
    }
    PlaceItems(level);
    if (level.EnableRewards && level.LevelRewards.empty())
        Log::Error("No Rewards have been defined in the inspector !");
}

// Keeps the chosen level's root and destroys the others. Characters and items must have been
// placed by now, because spawn point containers go too, those of the chosen level included.
void TVK_GameController::LevelStart() {
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        LevelData& level = Levels[i];
        if (static_cast<std::int32_t>(i) + 1 == currentLevel) {
            SetActive(level.LevelObject, true);
        } else if (level.LevelObject) {
            Destroy(level.LevelObject.Get());
        }
        // Spawn points stand in containers of their own, which go once the characters stand on them.
        if (level.PrimaryPlayer.SpawnPoint) {
            if (platform::Transform* container = level.PrimaryPlayer.SpawnPoint->parent())
                Destroy(container->gameObject());
        }
    }
    LevelData& level = CurrentLevelData();
    TotalObjectives = static_cast<std::int32_t>(level.Objectives.size());
    // Reset before ActivateObjective, which shows the briefing only while no objective is
    // completed.
    CompletedObjectives = 0;
    RemainingObjectives = TotalObjectives;
    GameManager::Instance().Objectives = TotalObjectives;
    LevelTime = level.FullTime();
    StartTimer(level);
    if (!level.Objectives.empty()) ActivateObjective();
}

// An untimed level hides the display and never schedules GameTimer here.
void TVK_GameController::StartTimer(const LevelData& timed) {
    if (!timed.EnableTimer) {
        SetActive(Interface.GameTimer, false);
        return;
    }
    SetActive(Interface.GameTimer, true);
    // Keeps the authored colour of the text before the countdown begins.
    if (Interface.TimerText) timerColor_ = Interface.TimerText->color;
    // The authored numbers are shown until the first tick (90 seconds show as 00:90).
    minutes = timed.Minutes;
    seconds = timed.Seconds;
    ShowTimerText();
    InvokeRepeating(&TVK_GameController::GameTimer, 0.0f, 1.0f);
}

void TVK_GameController::ShowTimerText() {
    currentTime = TwoDigits(minutes) + ":" + TwoDigits(seconds);
    if (Interface.TimerText) Interface.TimerText->text = currentTime;
}

void TVK_GameController::SurvivalStart() {
    // The run's objective shows as a level's does: a kill counter under no objective reads as a level
    // to clear, where the clock is what counts.
    if (Interface.ObjectiveText && !SurvivalLevel.Objectives.empty())
        Interface.ObjectiveText->text = SurvivalLevel.Objectives.front().Instruction;
    TotalObjectives = static_cast<std::int32_t>(SurvivalLevel.Objectives.size());
    CompletedObjectives = 0;
    RemainingObjectives = TotalObjectives;
    GameManager::Instance().Objectives = TotalObjectives;
    LevelTime = SurvivalLevel.FullTime();
    StartTimer(SurvivalLevel);
    // No numbered level is played in a survival run, so all their roots are destroyed, the current
    // one included.
    for (const LevelData& level : Levels) {
        if (level.LevelObject) Destroy(level.LevelObject.Get());
    }
    SetActive(SurvivalLevel.LevelObject, true);
    PlaceItems(SurvivalLevel);
    // Comes last because it pauses the game, which should happen once the run is set up.
    if (EnableSurvivalBriefing) ShowBrief(SurvivalLevel.LevelBrief);
}

// ObjectiveMarkerCount is both the number of objectives shown so far and the index of the next.
// With two objectives and a count of 0, the first call shows objective 0, the second hides its
// marker and shows objective 1, and the third hides that marker and stops at 2. Further calls
// change nothing more.
void TVK_GameController::ActivateObjective() {
    auto& objectives = PlayingLevel().Objectives;
    const auto count = static_cast<std::int32_t>(objectives.size());
    const std::int32_t m = ObjectiveMarkerCount;
    if (m > 0 && m <= count) SetActive(objectives[static_cast<std::size_t>(m - 1)].ObjectiveMarker, false);
    if (m >= count) return;
    const ObjectivesInfo& objective = objectives[static_cast<std::size_t>(m)];
    SetActive(objective.ObjectiveMarker, true);
    if (Interface.ObjectiveText) Interface.ObjectiveText->text = objective.Instruction;
    ObjectiveMarkerCount = m + 1;
    if (EnableBriefing && CompletedObjectives == 0) ShowBrief(PlayingLevel().LevelBrief);
}

// Pauses through both the time scale and the game state. Neither is undone here, so closing the
// panel alone does not resume play.
void TVK_GameController::ShowBrief(const std::string& brief) {
    if (Interface.BriefingText) Interface.BriefingText->text = brief;
    SetActive(Interface.LevelBrief, true);
    platform::Time::SetTimeScale(TVKSettings::GetPauseTimeScale());
    GameManager::Instance().CurrentGameState = GameState::GamePaused;
}

void TVK_GameController::SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// With five levels, 1 to 5 are valid; 0 and 6 are not.
bool TVK_GameController::HasLevel() const {
    return currentLevel >= 1 && currentLevel <= static_cast<std::int32_t>(Levels.size());
}

// Levels past the playable ones are tutorials: with PlayableLevels at 10, level 11 is one and
// level 10 is not. A survival run never is.
bool TVK_GameController::IsTutorial() const {
    return GameManager::Instance().CurrentGameMode == GameMode::LevelMode && currentLevel > PlayableLevels;
}

// Does not check the number: call it only when HasLevel() is true.
LevelData& TVK_GameController::CurrentLevelData() {
    return Levels[static_cast<std::size_t>(currentLevel - 1)];
}

// Any mode but survival falls through to the numbered level, so HasLevel() must hold there too.
LevelData& TVK_GameController::PlayingLevel() {
    return GameManager::Instance().CurrentGameMode == GameMode::SurvivalMode ? SurvivalLevel
                                                                             : CurrentLevelData();
}

}  // namespace VantrelInteractive::Tavrik
