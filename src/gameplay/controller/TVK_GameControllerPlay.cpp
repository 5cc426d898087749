// The play loop and the level's outcome: the count-down tick, the objectives, the end routine, the
// rewards, the saved progress and the revive offer.

#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "core/SaveData.h"
#include "core/TVK_SaveSystem.h"
#include "gameplay/controller/TVK_GameController.h"
#include "menus/TVK_SFXController.h"
#include "platform/log/Log.h"
#include "platform/object/EnumNames.h"
#include "platform/time/Time.h"
#include "project/TVKSettings.h"

namespace VantrelInteractive::Tavrik {

using namespace GameController;

using platform::Log;
using platform::WaitForSeconds;

namespace {

constexpr platform::Color kTimerWarningColor{1.0f, 0.0f, 0.0f, 1.0f};
/// The count-down's last seconds, in which each tick sounds and the timer shows red.
constexpr std::int32_t kCountDownSeconds = 15;
/// Seconds of the scene before the revive offer's fill starts to run down.
constexpr float kReviveCountdownDelay = 0.67f;
// From a full bar of 1.0 down to the end mark of 0.1 takes about 900 steps of 0.001, which is some
// 15 seconds at 60 frames a second.
constexpr float kReviveFillStep = 0.001f;
constexpr float kReviveFillEnd = 0.1f;

}  // namespace

void TVK_GameController::GameTimer() {
    auto& game = GameManager::Instance();
    if (game.CurrentGameState == GameState::GamePaused || game.CurrentGameState == GameState::GameLoose)
        return;
    // The count-down stops at 0: a level whose time has run out shows 00:00, never a negative time.
    if (LevelTime > 0 && game.Objectives > 0) --LevelTime;
    ShowTimeLeft();
    if (LevelTime == 0 && game.Objectives > 0) {
        // Surviving the time completes an objective; in a level the time is up.
        if (game.CurrentGameMode == GameMode::SurvivalMode) {
            game.ObjectiveComplete();
        } else {
            game.GameLoose(0);
        }
    } else if (LevelTime >= 1 && LevelTime <= kCountDownSeconds) {
        if (Interface.TimerText) Interface.TimerText->color = kTimerWarningColor;
        if (auto* sound = TVK_SFXController::Available()) sound->PlaySingleSFX(SoundType::CountDown);
    }
}

void TVK_GameController::ShowTimeLeft() {
    minutes = LevelTime / 60;
    seconds = LevelTime % 60;
    ShowTimerText();
}

void TVK_GameController::GiveTimeBack() {
    LevelTime = PlayingLevel().FullTime();
    ShowTimeLeft();
    if (Interface.TimerText) Interface.TimerText->color = timerColor_;
}

// The timer text follows at the next tick. Nothing caps the sum here, so LevelTime may exceed the
// level's full time; CalculateRewardAmount does the capping.
void TVK_GameController::IncreaseTime() {
    LevelTime += 30;
}

// Refreshes the enemy display on each call, but completes the objective only when the count equals
// the level's LevelsEnemies: at 4 of 5 just the display changes.
void TVK_GameController::CompleteLevel() {
    if (!HasLevel()) return;
    ShowEnemyCount();
    if (Instance() != nullptr && Instance()->numberOfEnemies == PlayingLevel().LevelsEnemies)
        GameManager::Instance().ObjectiveComplete();
}

bool TVK_GameController::IsLevelEnded() const {
    return outcome_ != Outcome::Playing;
}

void TVK_GameController::CheckLevelStatus(std::int32_t ReasonIndex) {
    if (!HasLevel()) return;
    LevelData& level = PlayingLevel();
    if (CompletedObjectives != TotalObjectives) {
        if (CompletedObjectives >= 0 &&
            CompletedObjectives < static_cast<std::int32_t>(level.Objectives.size()))
            level.Objectives[static_cast<std::size_t>(CompletedObjectives)].OnObjectiveComplete.Invoke();
        ++CompletedObjectives;
    }
    auto& game = GameManager::Instance();
    SoundType cue = SoundType::LevelComplete;
    if (game.CurrentGameState == GameState::GameLoose) {
        outcome_ = Outcome::Lost;
        // Read now, while the clock and the health bar still say what ended the level; shown with its panel.
        if (EnableReason) lossReason_ = ShownReason(ReasonIndex);
        cue = SoundType::LevelFailed;
    } else {
        if (game.Objectives != 0) {
            if (game.Objectives > 0) {
                RemainingObjectives = game.Objectives;
                if (level.Objectives.empty()) {
                    Log::Warning("No Objectives have been defined in the inspector !");
                } else {
                    ActivateObjective();
                }
            }
            return;
        }
        outcome_ = Outcome::Won;
        RemainingObjectives = 0;
        if (level.Objectives.empty()) {
            Log::Warning("No Objectives have been defined in the inspector !");
        } else {
            ActivateObjective();
        }
        if (level.EnableRewards) GiveRewards();
    }
    if (auto* sound = TVK_SFXController::Available()) {
        sound->StopMusicLoop();
        sound->PlaySingleSFX(cue);
    }
    endRoutine_ = StartCoroutine(LevelStatusVerified());
}

// An index outside Reasons logs an error and leaves the reason panel hidden; the loss itself
// carries on.
void TVK_GameController::SetGameOverReason(std::int32_t reasonIndex) {
    if (reasonIndex < 0 || reasonIndex >= static_cast<std::int32_t>(Reasons.size())) {
        Log::Error("Game over reason for index " + std::to_string(reasonIndex) + " does not exist !");
        return;
    }
    const GameOverReason& reason = Reasons[static_cast<std::size_t>(reasonIndex)];
    if (Interface.ReasonIcon) Interface.ReasonIcon->sprite = reason.Icon;
    if (Interface.ReasonText) Interface.ReasonText->text = reason.Reason;
    SetActive(Interface.ReasonPanel, true);
}

std::int32_t TVK_GameController::ShownReason(std::int32_t reasonIndex) {
    const auto count = static_cast<std::int32_t>(Reasons.size());
    if (reasonIndex < 0 || reasonIndex >= count ||
        Reasons[static_cast<std::size_t>(reasonIndex)].Cause == LossCause::Any)
        return reasonIndex;
    const LossCause cause =
        PlayingLevel().EnableTimer && LevelTime <= 0 ? LossCause::Time : LossCause::Health;
    for (std::int32_t i = 0; i < count; ++i) {
        if (Reasons[static_cast<std::size_t>(i)].Cause == cause) return i;
    }
    return reasonIndex;
}

// Runs the end of the level in a fixed order: the count-down stops, the loss or win panel shows,
// then what the game mode adds.
platform::Routine TVK_GameController::LevelStatusVerified() {
    CancelInvoke(&TVK_GameController::GameTimer);
    // Read once before the waits, so both panel steps work from the same result even if the game
    // state changes meanwhile.
    const bool lost = GameManager::Instance().CurrentGameState == GameState::GameLoose;
    if (lost) {
        co_await ShowLossPanel();
    } else {
        co_await ShowWinPanel();
    }
    co_await ShowModeEnd(lost);
    // Time is stopped last, when the timed waits of the panels are over.
    platform::Time::SetTimeScale(TVKSettings::GetPauseTimeScale());
}

platform::Routine TVK_GameController::ShowLossPanel() {
    co_await WaitForSeconds{GameLooseDelay};
    if (lossReason_) SetGameOverReason(*lossReason_);
    lossReason_.reset();
    const bool revivable = IsReviveVideoAvailable();
    revivetimer = revivable;
    SetActive(Interface.RewardedVidoePanel, revivable);
    SetActive(LossPanel(), !revivable);
    if (revivable) {
        co_await HoldForReviveOffer();
    } else {
        ReportLevelOutcome(true);
    }
    co_await WaitForSeconds{1.0f};
    ShowPlacementAds(levelFailPlacement, "LevelFailed");
}

// No ad starts over the offer: a player who meets an ad there comes back to an offer run out unseen. The
// level holds still while the player decides; the loss ad follows the "Level failed" panel once the offer
// has run out, as it does after a loss without one, and a revive (which stops this routine) shows none.
platform::Routine TVK_GameController::HoldForReviveOffer() {
    const float scale = platform::Time::timeScale();
    platform::Time::SetTimeScale(TVKSettings::GetPauseTimeScale());
    co_await platform::WaitUntil{[this] { return !revivetimer; }};
    platform::Time::SetTimeScale(scale);
}

platform::Routine TVK_GameController::ShowWinPanel() {
    UpdateLevel();
    co_await WaitForSeconds{GameWinDelay};
    SetActive(currentLevel == PlayableLevels ? Interface.GameComplete : Interface.LevelComplete, true);
    // The coins won show with the panel that announces the win, not after the win's ad.
    SetActive(Interface.RewardsPanel, PlayingLevel().EnableRewards);
    ReportLevelOutcome(false);
    co_await WaitForSeconds{1.0f};
    // The tutorial teaches the game; an ad at its end would be the first thing a new player is shown.
    if (!IsTutorial()) ShowPlacementAds(levelWinPlacement, "LevelComplete");
}

platform::Routine TVK_GameController::ShowModeEnd(bool lost) {
    const GameMode mode = GameManager::Instance().CurrentGameMode;
    if (mode == GameMode::LevelMode) {
        SetActive(Interface.RewardsPanel, CurrentLevelData().EnableRewards && !lost);
        co_await WaitForSeconds{0.5f};
    } else if (mode == GameMode::SurvivalMode) {
        if (Interface.GameCompleteTitle)
            Interface.GameCompleteTitle->text = lost ? Interface.ShotDownTitle : Interface.SurvivedTitle;
        if (lost && Interface.GameCompleteBand) Interface.GameCompleteBand->color = Interface.ShotDownColor;
        SetActive(Interface.GameComplete, true);
        SetActive(Interface.LevelComplete, false);
        co_await WaitForSeconds{1.0f};
        ShowPlacementAds(levelWinPlacement, "LevelComplete");
        // A lost run paid nothing: its end panel shows no coins, as a lost level's does.
        SetActive(Interface.RewardsPanel, SurvivalLevel.EnableRewards && !lost);
        co_await WaitForSeconds{0.5f};
    }
}

void TVK_GameController::UpdateLevel() {
    // A survival run unlocks no hand-made level; its coins are saved all the same.
    const bool survival = GameManager::Instance().CurrentGameMode == GameMode::SurvivalMode;
    // The saved level rises only when the level just won is the furthest one reached: winning
    // level 7 with 7 saved gives 8, while replaying level 3 leaves 7.
    if (SaveData* saved = SaveData::Instance(); saved != nullptr && !survival && currentLevel == saved->Level)
        ++saved->Level;
    TVK_SaveSystem::SaveProgress();
}

void TVK_GameController::GiveRewards() {
    if (!HasLevel()) return;
    const LevelData& level = PlayingLevel();
    if (level.LevelRewards.empty()) {
        Log::Error("No rewards have been defined in the inspector !");
        return;
    }
    for (std::size_t i = 0; i < level.LevelRewards.size(); ++i) {
        const RewardData& entry = level.LevelRewards[i];
        Rewardamount = CalculateRewardAmount(static_cast<std::int32_t>(i));
        // There may be fewer text slots than rewards. A reward without a slot is still saved and
        // logged, just not shown.
        if (i < Interface.RewardsText.size() && Interface.RewardsText[i])
            Interface.RewardsText[i]->text = std::to_string(Rewardamount);
        SaveRewards(entry.RewardType, Rewardamount);
        Log::Info("Reward # " + std::to_string(i) + "-> " + std::to_string(Rewardamount) + " " +
                  platform::EnumName(entry.RewardType));
    }
}

// Coins are the only currency stored; an entry of another type changes nothing in the save data.
void TVK_GameController::SaveRewards(CurrencyTypes RewardType, std::int32_t rewardAmount) {
    // Kept in memory: the end routine's save writes it.
    if (SaveData* saved = SaveData::Instance(); saved != nullptr && RewardType == CurrencyTypes::Coins)
        saved->Coins += rewardAmount;
}

std::int32_t TVK_GameController::CalculateRewardAmount(std::int32_t index) {
    if (!HasLevel()) return reward = 0;
    const LevelData& level = PlayingLevel();
    const std::int32_t fullTime = level.FullTime();
    TimePerct = fullTime == 0 ? 0.0f : 100.0f * static_cast<float>(LevelTime) / static_cast<float>(fullTime);
    // A survival run is won only when its clock has run out, so the time left would always pay the
    // lowest band: its bands go by the share of the arena's enemies defeated instead.
    const bool survival = GameManager::Instance().CurrentGameMode == GameMode::SurvivalMode;
    if (survival)
        TimePerct = level.LevelsEnemies == 0 ? 100.0f
                                             : 100.0f * static_cast<float>(numberOfEnemies) /
                                                   static_cast<float>(level.LevelsEnemies);
    // Time added during the level can leave more than the level's full time: that is all of it still.
    const auto percent = std::min(static_cast<std::int32_t>(TimePerct), 100);
    // An entry with no band holding the share pays nothing, not the amount of the entry before it.
    reward = 0;
    if (index < 0 || index >= static_cast<std::int32_t>(level.LevelRewards.size())) return reward;
    for (const RewardInfo& band : level.LevelRewards[static_cast<std::size_t>(index)].RewardConditions) {
        if (band.Contains(percent)) reward = band.RewardAmount;
    }
    return reward;
}

void TVK_GameController::Update() {
    timer += platform::Time::deltaTime();
    RunReviveCountdown();
}

void TVK_GameController::RunReviveCountdown() {
    // An ad over the game (the revive video itself, or any other) holds the offer where it is.
    if (timer <= kReviveCountdownDelay || !revivetimer || !revivebtnfill || IsGameCovered()) return;
    // One step per frame whatever its length: the offer lasts a fixed number of frames.
    if (revivebtnfill->fillAmount > 0.0f) revivebtnfill->fillAmount -= kReviveFillStep;
    if (revivebtnfill->fillAmount < kReviveFillEnd) {
        SetActive(Interface.RewardedVidoePanel, false);
        SetActive(LossPanel(), true);
        revivetimer = false;
    }
}

// A survival run has one end panel, won or lost: "Level failed" first would be replaced by it a moment
// later.
const platform::Ref<platform::GameObject>& TVK_GameController::LossPanel() const {
    return GameManager::Instance().CurrentGameMode == GameMode::SurvivalMode ? Interface.GameComplete
                                                                             : Interface.LevelFailed;
}

// The offer is settled at once, so the loss's end routine shows no ad after it. The reward itself waits
// for the game to be seen again: a video's end card may stay up a while after the reward, and a level
// that played on under it would let the guard shoot the revived player before the player sees the game.
void TVK_GameController::RewardedVideoCompleted(Shared::PlacementNames /*placementname*/) {
    SetActive(Interface.RewardedVidoePanel, false);
    revivetimer = false;
    if (outcome_ == Outcome::Lost && endRoutine_) StopCoroutine(endRoutine_);
    endRoutine_ = {};
    if (IsGameCovered()) {
        StartCoroutine(PlayOnWhenSeen());
    } else {
        PlayOn();
    }
}

platform::Routine TVK_GameController::PlayOnWhenSeen() {
    co_await platform::WaitUntil{[] { return !IsGameCovered(); }};
    PlayOn();
}

void TVK_GameController::PlayOn() {
    if (Interface.PlayerHealth) Interface.PlayerHealth->fillAmount = 1.0f;
    if (outcome_ == Outcome::Lost) Revive();
    platform::Time::SetTimeScale(TVKSettings::GetDefaultTimeScale());
}

void TVK_GameController::Revive() {
    // A revived level plays on: the loss's panels go, the count-down runs again. A survival run's end
    // routine has shown its end panel by now too. The next loss's offer counts down from full again.
    for (const auto* panel :
         {&Interface.LevelFailed, &Interface.ReasonPanel, &Interface.RewardsPanel, &Interface.GameComplete})
        SetActive(*panel, false);
    if (revivebtnfill) revivebtnfill->fillAmount = 1.0f;
    outcome_ = Outcome::Playing;
    GameManager::Instance().CurrentGameState = GameState::GameResumed;
    // A level revived after its time ran out gets its full time back, and can run out of it again.
    if (LevelTime <= 0) GiveTimeBack();
    if (PlayingLevel().EnableTimer) InvokeRepeating(&TVK_GameController::GameTimer, 1.0f, 1.0f);
    if (auto* sound = TVK_SFXController::Available()) sound->PlayMusicLoop(SoundType::GamePlayMusic);
}

}  // namespace VantrelInteractive::Tavrik
