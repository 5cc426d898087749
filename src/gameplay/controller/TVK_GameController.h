#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CurrencyTypes.h"
#include "core/GameMode.h"
#include "core/LevelController.h"
#include "core/PlacementNames.h"
#include "core/Scenes.h"
#include "gameplay/controller/GameOverReason.h"
#include "gameplay/controller/GamePlayUI.h"
#include "gameplay/controller/LevelData.h"
#include "gameplay/controller/PlayerAttributes.h"
#include "platform/object/Color.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/time/Coroutine.h"
#include "platform/time/Routine.h"
#include "platform/ui/UiImage.h"
#include "project/AdPlacements.h"

namespace VantrelInteractive::Tavrik {

/// The gameplay scene's controller: sets the chosen level up when the scene is created and runs it to
/// its outcome (count-down, objectives, win and loss panels, rewards, revive offer, pause, navigation).
/// Every level starts with a fresh controller, because every restart or level change loads the scene anew.
class TVK_GameController final : public LevelController {
public:
    using GamePlayUI = GameController::GamePlayUI;
    using GameOverReason = GameController::GameOverReason;
    using LevelData = GameController::LevelData;
    using PlayerAttributes = GameController::PlayerAttributes;

    /// The running controller; the enemies, the laser and the gun reach the level through it.
    static TVK_GameController* Instance();

    // Settings authored in the scene.
    Scenes PreviousScene = Scenes::LevelSelection;
    Scenes NextScene = Scenes::GamePlay;
    bool EnableLoadingScreen = false;
    Shared::PlacementNames PausePlacement = Shared::PlacementNames::PauseScreen;
    Shared::PlacementNames LevelFailedPlacement = Shared::PlacementNames::LevelFailed;
    Shared::PlacementNames LevelWinPlacement = Shared::PlacementNames::LevelComplete;
    Shared::PlacementNames RewardedPlacementName = Shared::PlacementNames::MainMenu;
    /// The mode when the process starts in this scene.
    GameMode ModeType = GameMode::LevelMode;
    /// The level played when the process starts in this scene; overwritten with the level in use.
    std::int32_t StartLevel = 1;
    std::int32_t StartPlayer = 1;
    GamePlayUI Interface;
    bool DeactivateOnStart = false;
    std::vector<PlayerAttributes> Players;
    bool EnableBriefing = false;
    std::vector<LevelData> Levels;
    bool EnableSurvivalBriefing = false;
    LevelData SurvivalLevel;
    bool EnableReason = false;
    std::vector<GameOverReason> Reasons;
    /// Seconds of game time between the outcome and its panel.
    float GameWinDelay = 0.0f;
    float GameLooseDelay = 0.0f;
    /// The revive offer's count-down fill.
    platform::Ref<platform::UiImage> revivebtnfill;
    /// Replaced at set-up by the project settings' value.
    std::int32_t PlayableLevels = 10;

    // The level in play.
    std::int32_t currentLevel = 0;   ///< 1-based
    std::int32_t currentPlayer = 0;  ///< 1-based
    /// Remaining seconds of the count-down.
    std::int32_t LevelTime = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
    std::string currentTime;
    std::int32_t TotalObjectives = 0;
    std::int32_t CompletedObjectives = 0;
    std::int32_t RemainingObjectives = 0;
    /// Objectives activated so far: the index of the next one to activate.
    std::int32_t ObjectiveMarkerCount = 0;
    /// Enemies defeated in this level; raised by the laser and the gun before they call `CompleteLevel`.
    std::int32_t numberOfEnemies = 0;
    platform::Ref<platform::GameObject> MainPlayer;
    Scenes CurrentScene = Scenes::SplashScreen;
    /// A scene change has begun: later navigation presses are ignored.
    bool StartLoadNextScene = false;
    /// The revive offer is showing and its count-down runs.
    bool revivetimer = false;
    /// Looked up on creation; absent when the project does not define the placement.
    std::optional<AdPlacements> pausePlacement;
    std::optional<AdPlacements> levelWinPlacement;
    std::optional<AdPlacements> levelFailPlacement;
    std::optional<AdPlacements> ScenePlacementRewarded;
    /// Seconds of game time since the scene started.
    float timer = 0.0f;
    std::int32_t Rewardamount = 0;
    std::int32_t reward = 0;
    /// Share of the level time left at the win, in percent; in survival the share of enemies defeated.
    float TimePerct = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("PreviousScene", PreviousScene);
        v("NextScene", NextScene);
        v("EnableLoadingScreen", EnableLoadingScreen);
        v("PausePlacement", PausePlacement);
        v("LevelFailedPlacement", LevelFailedPlacement);
        v("LevelWinPlacement", LevelWinPlacement);
        v("RewardedPlacementName", RewardedPlacementName);
        v("ModeType", ModeType);
        v("StartLevel", StartLevel);
        v("StartPlayer", StartPlayer);
        v("Interface", Interface);
        v("DeactivateOnStart", DeactivateOnStart);
        v("Players", Players);
        v("EnableBriefing", EnableBriefing);
        v("Levels", Levels);
        v("EnableSurvivalBriefing", EnableSurvivalBriefing);
        v("SurvivalLevel", SurvivalLevel);
        v("EnableReason", EnableReason);
        v("Reasons", Reasons);
        v("GameWinDelay", GameWinDelay);
        v("GameLooseDelay", GameLooseDelay);
        v("revivebtnfill", revivebtnfill);
        v("PlayableLevels", PlayableLevels);
    }

    /// Registers as the running controller and sets the level up at once, so that the level is ready
    /// before any other object's first frame.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void SwitchPlayer(std::int32_t PlayerIndex, bool DisableCurrentPlayer) override;
    void CheckLevelStatus(std::int32_t ReasonIndex) override;
    bool IsLevelEnded() const override;

    /// Refreshes the enemy counter and completes the kill objective when the count reaches the level's
    /// enemy number (only at equality: later defeats complete nothing).
    void CompleteLevel();

    // Buttons of the gameplay screen.
    void PauseGame();
    void ResumeGame();
    void OpenSettings();
    void CloseSettings();
    void HideLevelBrief();
    /// Restarts the level with the same choice of character.
    void LoadCurrentLevel();
    /// The next level, or `PreviousScene` after the last playable level and after a survival run.
    void LoadNextLevel();
    void LoadPreviousLevel();
    /// The revive offer's button: shows the rewarded video.
    void WatchVideo();
    /// Adds 30 seconds: a test button while authoring levels.
    void IncreaseTime();

    /// The one-second tick of the count-down; it skips while paused or lost.
    void GameTimer();
    void SetGameOverReason(std::int32_t reasonIndex);
    /// The reason to show for a reported one: among the entries that name a cause, the one the level's
    /// state shows (the clock at 0 is a time-out, anything else the health bar); others as reported.
    std::int32_t ShownReason(std::int32_t reasonIndex);
    /// Shows the remaining time now, as the next tick would: time added at the start shows at once.
    void ShowTimeLeft();
    void GiveRewards();
    /// The amount of the level's reward entry `index` for the time left: the last band holding the
    /// share of time left (in survival, of the enemies defeated); 0 when no band holds it.
    std::int32_t CalculateRewardAmount(std::int32_t index);
    void SaveRewards(CurrencyTypes RewardType, std::int32_t rewardAmount);
    /// Raises the saved level after a win of the highest level reached, and saves the progress.
    void UpdateLevel();
    /// A completed rewarded video refills the health bar; on a lost level it revives the level.
    void RewardedVideoCompleted(Shared::PlacementNames placementname);

private:
    enum class Outcome { Playing, Won, Lost };

    void InitializeGameController();
    void SceneSetup();
    bool ChooseLevel();
    void PrepareCharacters();
    void PlaceCharacters();
    void PlaceSecondaryPlayers(const LevelData& placing);
    void EnableNavigation();
    void LevelSetup();
    void LevelStart();
    void SurvivalStart();
    void StartTimer(const LevelData& timed);
    void ActivateObjective();
    void ShowBrief(const std::string& brief);
    void ShowControls(PlayerAttributes& player, bool shown);
    void ShowTimerText();
    /// The loss's end panel: "Level failed" in a level, the survival run's own end panel in survival.
    const platform::Ref<platform::GameObject>& LossPanel() const;
    /// The level's full time again, shown in the timer's own colour.
    void GiveTimeBack();
    void StartGamePlayMusic();
    void ShowEnemyCount();
    /// Leaves a panel the scene does not have alone.
    static void SetActive(const platform::Ref<platform::GameObject>& object, bool active);

    platform::Routine LevelStatusVerified();
    platform::Routine ShowLossPanel();
    platform::Routine ShowWinPanel();
    platform::Routine ShowModeEnd(bool lost);
    /// Until the revive offer is taken or has run out.
    platform::Routine HoldForReviveOffer();
    platform::Routine PlayOnWhenSeen();
    /// A rewarded video's reward: full health, and a lost level revived.
    void PlayOn();
    // The mediation library's part: ads, analytics milestones and the rewarded video.
    void ShowPlacementAds(const std::optional<AdPlacements>& placement, std::string_view name);
    void ShowPauseBanner();
    void HideBanner();
    void ReportSceneLoad();
    void ReportLevelOutcome(bool lost);
    bool IsReviveVideoAvailable();
    /// A full-screen ad covers the game.
    static bool IsGameCovered();
    void RunReviveCountdown();
    void Revive();
    void ButtonPressedSFX();
    void PauseWith(const platform::Ref<platform::GameObject>& panel);
    void ResumeFrom(const platform::Ref<platform::GameObject>& panel);
    /// Stops the level's routines and claims the scene change; false when one has begun already.
    bool BeginNavigation();
    void LoadTarget(Scenes target);

    /// False when start-up found no level to play: the level's operations then do nothing.
    bool HasLevel() const;
    /// The level past the playable ones, which the main menu's "How to play" opens.
    bool IsTutorial() const;
    LevelData& CurrentLevelData();
    /// The level in play: the survival level in survival mode. Its time, items, spawn points, enemy count,
    /// objectives and rewards are the ones used, so a survival run is not ended, paid or shown as the
    /// selected hand-made level.
    LevelData& PlayingLevel();

    Outcome outcome_ = Outcome::Playing;
    /// The reason of a loss whose panel is still to come.
    std::optional<std::int32_t> lossReason_;
    platform::Coroutine endRoutine_;
    platform::Color timerColor_;
};

}  // namespace VantrelInteractive::Tavrik
