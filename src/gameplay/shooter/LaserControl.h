#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/object/Color.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Ray.h"

namespace Ricochet {

/// The gun's visible laser: every frame a ray from the gun along its forward axis, drawn to what it
/// meets, coloured on an enemy, handed to the aim line on a wall or a box, and killing the enemy it rests
/// on while a shot's `fire` window is open.
class LaserControl final : public platform::Behaviour {
public:
    static constexpr float kMissLength = 5000.0f;  ///< metres: a beam that meets nothing is drawn this far

    bool fire = false;
    platform::Ref<platform::LineRenderer> lr;
    bool enemyOnSight = false;
    bool explosionOnSight = false;
    bool barksOnSight = false;
    bool reflectOnSight = false;
    platform::Ref<platform::Transform> gunTransfrom;
    /// Colours of the line: 0 its normal look, 1 its look on an enemy.
    std::vector<platform::Color> LaserMaterial;
    platform::Ref<platform::GameObject> muzzelFlashEffect;
    platform::Ref<platform::GameObject> rayHitEnemy;
    platform::RaycastHit hit;
    platform::Ref<platform::Collider> currentEnemy;
    std::uint32_t layermask = 0;

    template <class V>
    void Fields(V& v) {
        v("lr", lr);
        v("gunTransfrom", gunTransfrom);
        v("LaserMaterial", LaserMaterial);
        v("muzzelFlashEffect", muzzelFlashEffect);
    }

    void Start() override;
    void Update() override;
    void Reflection(glm::vec3 position, glm::vec3 direction);
    /// Where a shot from `gun` runs: along the gun's forward axis laid flat, so the recoil that tips the gun
    /// up still sends it where the player aimed, below the walls' tops and into the enemies; and from the
    /// line through the character's middle, level with the gun, so a gun held past a wall the character
    /// stands against meets that wall instead of shooting through it.
    platform::Ray ShotFrom(const platform::Transform& gun) const;
    /// Sets the line's look; an index the scene gave no colour for leaves it as it is.
    void UseMaterial(std::size_t index);

private:
    void Kill(glm::vec3 position);
    void DrawTo(glm::vec3 position, glm::vec3 end);
    void RestOn(bool explosion, bool barks);
};

}  // namespace Ricochet
