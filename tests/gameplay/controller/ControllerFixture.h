#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/GameCoreFixture.h"
#include "core/GameManager.h"
#include "gameplay/controller/TVK_GameController.h"
#include "menus/TVK_SFXController.h"
#include "platform/object/GameObject.h"

namespace controller_testing {

namespace Tavrik = VantrelInteractive::Tavrik;

/// A small gameplay scene: the controller with its panels and texts, two characters with their
/// controls, levels with a spawn point each, and the kept sound controller with the game's sounds.
/// Tests change `controller` (the controller's fields) and `levels` before `StartScene`.
class ControllerFixture : public game_testing::GameCoreFixture {
public:
    /// One level record: a timed kill level with one objective and `enemies` to defeat.
    static nlohmann::json Level(int enemies = 3, int minutes = 1, int seconds = 40);
    /// A reward entry of `type` ("Coins" or "Other") with bands of (x, y, amount).
    static nlohmann::json Reward(std::string_view type, std::initializer_list<std::array<int, 3>> bands);

    static Tavrik::GameManager& game() { return Tavrik::GameManager::Instance(); }

protected:
    ControllerFixture();

    /// The game manager loads them on its first use; `StartScene` writes them too.
    void WriteSettings();
    /// Loads the scene; the controller starts its level during the load.
    Tavrik::TVK_GameController& StartScene();
    /// The defeats the laser reports, one by one.
    void Defeat(int enemies);

    static bool Active(std::string_view name);
    static std::string TextOf(std::string_view name);
    /// Name of the clip last put on the sound controller's effect source; empty when none.
    static std::string LastEffect();

public:
    // What the scene is made of; public so that tables of cases can edit it.
    nlohmann::json controller;
    /// Characters "Player1", "Player2", …
    int players = 2;
    nlohmann::json levels = nlohmann::json::array();
    nlohmann::json survival = Level();
    /// More scene objects, as entries of the scene file's list.
    nlohmann::json extraObjects = nlohmann::json::array();
    /// Written as "Resources/VantrelInteractive/Tavrik/TVKSettings" when the scene starts.
    nlohmann::json settings;

protected:
    nlohmann::json SceneJson() const;
    void AddPlayers(nlohmann::json& objects, nlohmann::json& fields) const;
};

}  // namespace controller_testing
