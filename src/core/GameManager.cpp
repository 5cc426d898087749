/*
 * Creates the process-wide manager on first use, together with the fader and mediation objects,
 * and passes level reports on to the running gameplay controller. Objective and loss reports go
 * through PlayingController, which builds on RegisteredController, so a missing controller or an
 * ended level stops them before any state changes. InitializeGC must have found the controller
 * before reports can get through.
 */
#include "core/GameManager.h"

#include <memory>
#include <string>

#include "core/FadeSystem.h"
#include "core/ProcessState.h"
#include "core/SaveData.h"
#include "core/TVK_SaveSystem.h"
#include "platform/log/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "project/TVKSettings.h"

namespace VantrelInteractive::Tavrik {

namespace {

struct MediationMakerSlot {
    GameManager::MediationMaker make;
};

}  // namespace

void GameManager::SetMediationMaker(MediationMaker make) {
    ProcessState<MediationMakerSlot>().make = std::move(make);
}

GameManager& GameManager::Instance() {
    auto& instance = ProcessState<std::unique_ptr<GameManager>>();
    if (!instance) {
        // The slot stays empty until the service objects are made, so code run by
        // CreateServiceObjects must not call Instance(): it would start building a second manager.
        auto created = std::make_unique<GameManager>(Key{});
        created->CreateServiceObjects();
        instance = std::move(created);
    }
    return *instance;
}

void GameManager::CreateServiceObjects() {
    // Goes first because the fader reads SharedUtils when it wakes to choose its layout.
    TVKSettings::OverrideSharedData();
    platform::GameObject::Create("FadeSystem")->AddComponent<FadeSystem>();
    CreateMediationObject();
}

void GameManager::CreateMediationObject() {
    const MediationMaker& make = ProcessState<MediationMakerSlot>().make;
    if (!make) {
        platform::Log::Error(
            "GameManager: the game gave no way to make the mediation object, so no ads will show");
        return;
    }
    make();
}

void GameManager::InitializeGame() {
    if (SaveData::Instance() == nullptr) {
        // LoadProgress reads into an existing instance and gives up with an error without one, so
        // the defaults go in first.
        SaveData::SetInstance(SaveData{});
        TVK_SaveSystem::LoadProgress();
    }
    if (!OnGameInitialized.Empty()) OnGameInitialized.Invoke();
}

bool GameManager::IsSFXControllerAvailable() const {
    return static_cast<bool>(sfxController_);
}

void GameManager::RegisterSFXController(platform::Component& controller) {
    if (!sfxController_) sfxController_.Reset(&controller);
}

void GameManager::InitializeGC() {
    platform::GameObject* holder = platform::GameObject::FindWithTag("GameController");
    // Also clears a previous controller when none is found, so later reports are logged and
    // dropped.
    GC.Reset(holder != nullptr ? holder->GetComponent<LevelController>() : nullptr);
    if (!GC)
        platform::Log::Error("GameManager: no object tagged \"GameController\" holds a gameplay controller");
}

LevelController* GameManager::RegisteredController(std::string_view report) const {
    LevelController* controller = GC.Get();
    if (controller == nullptr) {
        platform::Log::Error("GameManager: " + std::string(report) +
                             " ignored, no gameplay controller is registered (InitializeGC)");
    }
    return controller;
}

LevelController* GameManager::PlayingController(std::string_view report) const {
    LevelController* controller = RegisteredController(report);
    if (controller != nullptr && controller->IsLevelEnded()) {
        platform::Log::Warning("GameManager: " + std::string(report) +
                               " ignored, the level has already ended");
        return nullptr;
    }
    return controller;
}

void GameManager::ObjectiveComplete() {
    if (Objectives < 0) return;
    LevelController* controller = PlayingController("ObjectiveComplete");
    if (controller == nullptr) return;
    // Counts down before the check, so a controller that reads Objectives sees the new value: 1
    // becomes 0, while 0 stays 0 and is still checked.
    if (Objectives >= 1) --Objectives;
    controller->CheckLevelStatus(0);
}

void GameManager::GameLoose(std::int32_t reasonIndex) {
    if (CurrentGameState == GameState::GameLoose) {
        platform::Log::Warning("Game loose is being called multiple times !");
        return;
    }
    LevelController* controller = PlayingController("GameLoose");
    if (controller == nullptr) return;
    // Set only once a controller has accepted the loss, so a dropped report can be sent again.
    // Setting it before the check makes a nested GameLoose call stop at the guard above.
    CurrentGameState = GameState::GameLoose;
    controller->CheckLevelStatus(reasonIndex);
}

void GameManager::SwitchPlayer(std::int32_t index, bool active) {
    if (LevelController* controller = RegisteredController("SwitchPlayer"))
        controller->SwitchPlayer(index, active);
}

void GameManager::PauseTimer() {
    CurrentGameState = GameState::GamePaused;
}

void GameManager::ResumeTimer() {
    CurrentGameState = GameState::GameResumed;
}

}  // namespace VantrelInteractive::Tavrik
