#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/GameMode.h"
#include "core/GameState.h"
#include "core/LevelController.h"
#include "core/Scenes.h"
#include "platform/object/CallbackList.h"
#include "platform/object/Ref.h"

namespace VantrelInteractive::Tavrik {

/// The game state that outlives the scenes: the choices the menus pass on, the running level's state,
/// the initialisation handshake of the screens, and the relay of objective and loss reports to the
/// running gameplay controller. A plain object, made on the first `Instance()` and kept for the process.
class GameManager {
    class Key {
        friend class GameManager;
        Key() = default;
    };

public:
    explicit GameManager(Key /*onlyInstance*/) {}
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    /// Makes the kept mediation object unless one exists. The mediation library sits above the kit, so
    /// the game hands the kit this way of making it before the first `Instance()`.
    using MediationMaker = std::function<void()>;

    /// The first call makes the instance: the settings' identity is copied into the shared utilities and
    /// the kept objects "FadeSystem" and, through the mediation maker, "Coinvale" are made.
    static GameManager& Instance();
    /// Kept for the engine's life; without one, no ads show (an error says so).
    static void SetMediationMaker(MediationMaker make);

    /// Initialisation steps of screen controllers; each removes itself when it runs.
    platform::CallbackList<> OnGameInitialized;
    std::int32_t CurrentLevel = 1;   ///< 1-based
    std::int32_t CurrentPlayer = 1;  ///< 1-based
    /// Objectives still open in the running level.
    std::int32_t Objectives = 1;
    bool FirstLaunch = true;
    /// The screen the gameplay scene was entered from; `GamePlay` when the process started there.
    Scenes SessionStartScene = Scenes::GamePlay;
    Scenes NextSceneToLoad = Scenes::SplashScreen;
    GameMode CurrentGameMode = GameMode::LevelMode;
    GameState CurrentGameState = GameState::None;
    /// The running gameplay controller, set by `InitializeGC`.
    platform::Ref<LevelController> GC;

    /// Loads the saved progress on the first call of the process, then runs the subscribed steps in
    /// subscription order.
    void InitializeGame();
    /// True while the kept sound controller exists.
    bool IsSFXControllerAvailable() const;
    /// Called by the sound controller that becomes the kept one. While that one lives, a later call is
    /// ignored, so a second controller can never take its place.
    void RegisterSFXController(platform::Component& controller);
    void InitializeGC();

    // Level reports. Without a registered gameplay controller they change nothing and log an error;
    // once its level has ended they change nothing and log a warning.

    /// Counts an open objective down (never below 0) and has the controller check the level; does
    /// nothing while `Objectives` is negative.
    void ObjectiveComplete();
    /// The first call of a loss has the controller check the level; a repeated one only warns.
    void GameLoose(std::int32_t reasonIndex);
    void SwitchPlayer(std::int32_t index, bool active);
    void PauseTimer();
    void ResumeTimer();

private:
    void CreateServiceObjects();
    void CreateMediationObject();
    LevelController* RegisteredController(std::string_view report) const;
    /// The registered controller while its level is still open to reports.
    LevelController* PlayingController(std::string_view report) const;

    platform::Ref<platform::Component> sfxController_;
};

}  // namespace VantrelInteractive::Tavrik
