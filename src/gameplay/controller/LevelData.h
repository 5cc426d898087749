#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gameplay/controller/ItemSpawner.h"
#include "gameplay/controller/ObjectivesInfo.h"
#include "gameplay/controller/PlayerSpawn.h"
#include "gameplay/controller/RewardData.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace VantrelInteractive::Tavrik::GameController {

/// One hand-made level of the gameplay scene, as the level designer authored it. The controller reads it
/// and never changes it.
struct LevelData {
    std::string LevelName;
    /// Root of everything of this level; active while it is played, destroyed otherwise.
    platform::Ref<platform::GameObject> LevelObject;
    std::string LevelBrief;
    PlayerSpawn PrimaryPlayer;
    bool EnableSecondaryPlayers = false;
    std::vector<PlayerSpawn> SecondaryPlayers;
    std::vector<ItemSpawner> Items;
    std::vector<ObjectivesInfo> Objectives;
    bool EnableTimer = false;
    std::int32_t Minutes = 0;
    /// May exceed 59: the level time is Minutes × 60 + Seconds.
    std::int32_t Seconds = 0;
    bool EnableRewards = false;
    /// Defeats that complete the level's kill objective.
    std::int32_t LevelsEnemies = 0;
    /// One entry per reward kind, in the order of the rewards panel's texts.
    std::vector<RewardData> LevelRewards;

    template <class V>
    void Fields(V& v) {
        v("LevelName", LevelName);
        v("LevelObject", LevelObject);
        v("LevelBrief", LevelBrief);
        v("PrimaryPlayer", PrimaryPlayer);
        v("EnableSecondaryPlayers", EnableSecondaryPlayers);
        v("SecondaryPlayers", SecondaryPlayers);
        v("Items", Items);
        v("Objectives", Objectives);
        v("EnableTimer", EnableTimer);
        v("Minutes", Minutes);
        v("Seconds", Seconds);
        v("EnableRewards", EnableRewards);
        v("LevelsEnemies", LevelsEnemies);
        v("LevelRewards", LevelRewards);
    }

    /// Seconds of the count-down.
    std::int32_t FullTime() const { return Minutes * 60 + Seconds; }

    // Questions of the authoring view.
    const std::string& GetLevelName() const { return LevelName; }
    bool IsSecondaryPlayersEnabled() const { return EnableSecondaryPlayers; }
    bool IsTimerEnabled() const { return EnableTimer; }
    bool IsRewardsEnabled() const { return EnableRewards; }
};

}  // namespace VantrelInteractive::Tavrik::GameController
