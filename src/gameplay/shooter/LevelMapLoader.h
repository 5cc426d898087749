#pragma once

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace VantrelInteractive::Tavrik {
class TVK_GameController;
}
namespace VantrelInteractive::Tavrik::GameController {
struct LevelData;
}

namespace Ricochet {

class AICharacterControl;
struct LevelMap;

/// The gameplay scene's levels, from their text maps: on creation it expands every map into its own
/// spot of the world and writes each level's record (brief, spawn point, objectives, time, rewards,
/// enemy count) into the level controller, which must come after it in the scene so that it finds them
/// when it sets the level up; an objective's marker and completion actions authored in the scene stay.
/// On the first frame it hands the character in play to every enemy.
class LevelMapLoader final : public platform::Behaviour {
public:
    /// Levels lie this far apart along x, so no two can meet even while they all exist.
    static constexpr float kSpacing = 200.0f;

    /// Resource paths of the level maps, level 1 first.
    std::vector<std::string> Maps;
    std::string SurvivalMap;
    std::string EnemyTemplate = "Ricochet/Characters/Enemy";

    template <class V>
    void Fields(V& v) {
        v("Maps", Maps);
        v("SurvivalMap", SurvivalMap);
        v("EnemyTemplate", EnemyTemplate);
    }

    void Awake() override;
    void Start() override;

private:
    void Load(const std::string& path, VantrelInteractive::Tavrik::GameController::LevelData& record,
              float x);
    platform::GameObject* PlayerInPlay() const;

    platform::Ref<VantrelInteractive::Tavrik::TVK_GameController> controller_;
    std::vector<platform::Ref<AICharacterControl>> brains_;
};

}  // namespace Ricochet
