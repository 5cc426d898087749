/*
 * Builds every listed level map into the scene at start-up and fills the level controller's
 * records from the results. Awake finds the controller, sizes its level list to the maps and calls
 * Load for each; Load builds the objects, has Record copy the map's data, and collects the
 * enemies' brains in `brains_`. Start then gives those brains their player, which is why the work
 * is split over two steps.
 */
#include "gameplay/shooter/LevelMapLoader.h"

#include "gameplay/controller/TVK_GameController.h"
#include "gameplay/shooter/AICharacterControl.h"
#include "gameplay/shooter/LevelBuilder.h"
#include "gameplay/shooter/LevelMap.h"
#include "platform/log/Log.h"
#include "platform/object/Resources.h"

namespace Ricochet {

using namespace platform;
using VantrelInteractive::Tavrik::CurrencyTypes;
using VantrelInteractive::Tavrik::TVK_GameController;
using VantrelInteractive::Tavrik::GameController::LevelData;
using VantrelInteractive::Tavrik::GameController::RewardData;
using VantrelInteractive::Tavrik::GameController::RewardInfo;

namespace {

// Overwrites only what the map or the built objects supply; the record's other fields keep the
// values they had.
void Record(LevelData& record, const LevelMap& map, const LevelBuilder::Built& built) {
    record.LevelName = map.name;
    record.LevelObject.Reset(built.root);
    record.LevelBrief = map.brief;
    record.PrimaryPlayer.SpawnPoint.Reset(built.spawn);
    // The map says what each objective asks; markers and completion actions point at scene objects the
    // map cannot name, so the scene's own entries keep them.
    record.Objectives.resize(map.objectives.size());
    // The resize before this keeps entries the map also has and drops the surplus: three scene
    // entries against two objectives lose the third.
    for (std::size_t i = 0; i < map.objectives.size(); ++i)
        record.Objectives[i].Instruction = map.objectives[i];
    record.EnableTimer = map.seconds.has_value();
    // A limit of 90 seconds becomes 1 minute and 30 seconds; a map without one gives 0 and 0 with
    // the timer off.
    record.Minutes = map.seconds.value_or(0) / 60;
    record.Seconds = map.seconds.value_or(0) % 60;
    record.LevelsEnemies = map.EnemyCount();
    record.EnableRewards = !map.rewards.empty();
    // Cleared before the early return, so a map without reward bands does not keep the scene's
    // rewards.
    record.LevelRewards.clear();
    if (!record.EnableRewards) return;
    RewardData coins;
    coins.RewardType = CurrencyTypes::Coins;
    for (const LevelMap::Band& band : map.rewards)
        coins.RewardConditions.push_back({.MinMaxTime = {band.from, band.to}, .RewardAmount = band.amount});
    record.LevelRewards.push_back(std::move(coins));
}

}  // namespace

void LevelMapLoader::Awake() {
    GameObject* holder = GameObject::FindWithTag("GameController");
    controller_.Reset(holder != nullptr ? holder->GetComponent<TVK_GameController>() : nullptr);
    if (!controller_) {
        Log::Error(
            "LevelMapLoader: no level controller on an object tagged \"GameController\"; no level is built");
        return;
    }
    // Record i belongs to map i. Load takes references into this list, so it gets its final size
    // before the loop.
    controller_->Levels.resize(Maps.size());
    for (std::size_t i = 0; i < Maps.size(); ++i)
        Load(Maps[i], controller_->Levels[i], static_cast<float>(i + 1) * kSpacing);
    // The listed maps start at one `kSpacing` along x, which leaves x = 0 free for this one.
    if (!SurvivalMap.empty()) Load(SurvivalMap, controller_->SurvivalLevel, 0.0f);
}

void LevelMapLoader::Load(const std::string& path, LevelData& record, float x) {
    const auto map = Resources::Load<LevelMap>(path);
    if (!map) {
        // A map that fails to load keeps its slot, with the path as its name, so the later levels
        // keep their indices.
        record.LevelName = path;
        return;
    }
    const LevelBuilder::Built built = LevelBuilder::Build(*map, map->name, {x, 0.0f, 0.0f}, EnemyTemplate);
    Record(record, *map, built);
    for (GameObject* enemy : built.enemies) {
        auto* brain = enemy->GetComponent<AICharacterControl>();
        // Set for every map, so a map that is not safe also overrides the value the enemy template
        // came with.
        if (brain != nullptr) brain->Harmless = map->safe;
        brains_.emplace_back(brain);
    }
}

// The controller has placed the chosen character by now; the enemies' first frames come after this one.
void LevelMapLoader::Start() {
    GameObject* player = PlayerInPlay();
    for (const Ref<AICharacterControl>& brain : brains_) {
        // A brain that already has a player keeps it; the first test also skips the null entries
        // Load stores for enemies without a brain.
        if (brain && !brain->player) brain->player.Reset(player);
    }
}

GameObject* LevelMapLoader::PlayerInPlay() const {
    if (!controller_) return nullptr;
    const auto& players = controller_->Players;
    const std::int32_t chosen = controller_->currentPlayer;
    // `currentPlayer` counts from 1: a value of 2 picks `players[1]`, while 0 or one past the end
    // falls back to the first player.
    if (chosen >= 1 && chosen <= static_cast<std::int32_t>(players.size()))
        return players[static_cast<std::size_t>(chosen - 1)].PlayerObject.Get();
    return players.empty() ? nullptr : players.front().PlayerObject.Get();
}

}  // namespace Ricochet
