#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "gameplay/shooter/LevelMap.h"
#include "platform/object/GameObject.h"

namespace Ricochet {

/// Expands a level map into scene objects under one root: the floor the navigation mesh is built on,
/// walls and boxes that reflect the laser, the enemies from their template with their patrol points,
/// and the player's spawn point. A cell is `kCell` units square; the map's centre lies at the root.
class LevelBuilder {
public:
    static constexpr float kCell = 2.0f;        ///< metres
    static constexpr float kWallHeight = 2.4f;  ///< metres
    static constexpr float kBoxHeight = 1.6f;   ///< metres
    /// Above what a character steps over, below the gun's height; metres.
    static constexpr float kRailHeight = 0.8f;

    struct Built {
        platform::GameObject* root = nullptr;
        platform::Transform* spawn = nullptr;
        std::vector<platform::GameObject*> enemies;
    };

    /// `enemyTemplate` is the resource path of the enemy; a template that cannot be loaded is logged and
    /// the level has no enemies.
    static Built Build(const LevelMap& map, std::string name, glm::vec3 origin,
                       std::string_view enemyTemplate);
    /// The centre of a cell on the floor, relative to the root.
    static glm::vec3 CellCentre(const LevelMap& map, LevelMap::Cell cell);

private:
    static void Floor(const LevelMap& map, platform::Transform& root);
    static void Walls(const LevelMap& map, platform::Transform& root);
    static void Boxes(const LevelMap& map, platform::Transform& root);
    static void Rails(const LevelMap& map, platform::Transform& root);
    static void Enemies(const LevelMap& map, Built& built, std::string_view enemyTemplate);
    static std::vector<platform::Transform*> Points(const LevelMap& map, platform::Transform& root);
    static platform::GameObject* Block(platform::Transform& root, std::string name, const char* tag,
                                       glm::vec3 position, glm::vec3 size, const char* colour);
};

}  // namespace Ricochet
