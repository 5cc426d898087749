#pragma once

#include <glm/vec3.hpp>

#include "gameplay/controller/TVK_GameController.h"
#include "gameplay/shooter/AICharacterControl.h"
#include "gameplay/shooter/CharacterController.h"
#include "gameplay/shooter/Gun.h"
#include "gameplay/shooter/LaserControl.h"
#include "platform/object/GameObject.h"
#include "support/GroundTapFixture.h"

namespace shooter_test {

/// A small built-in level: a walkable floor, a camera looking straight down on it, the level
/// controller, and helpers that place walls, enemies and the player and tap the ground.
class ShooterFixture : public testing_support::GroundTapFixture {
protected:
    static inline const platform::Color kNormalLook{1.0f, 0.0f, 0.0f, 1.0f};
    static inline const platform::Color kOnTargetLook{0.0f, 1.0f, 0.0f, 1.0f};

    ShooterFixture();

    /// A box collider tagged `tag`, standing on the floor.
    platform::GameObject* Block(glm::vec3 center, glm::vec3 size, const char* tag = "Wall");
    /// An enemy tagged "Enemy" with its collider, animator and agent on one object; `brain` adds the
    /// AICharacterControl that chases the player.
    platform::GameObject* Enemy(glm::vec3 at, bool brain = false);
    /// The player facing +z: controller, laser and aim line on one object, the gun a child.
    Ricochet::CharacterController* Player(glm::vec3 at);

    Ricochet::LaserControl* laser() const { return player_->GetComponent<Ricochet::LaserControl>(); }
    Ricochet::Gun* gun() const { return player_->GetComponent<Ricochet::Gun>(); }
    platform::LineRenderer* line() const { return player_->GetComponent<platform::LineRenderer>(); }

    VantrelInteractive::Tavrik::TVK_GameController* controller = nullptr;
    platform::GameObject* blood = nullptr;
    platform::UiImage* health = nullptr;
    platform::GameObject* marker = nullptr;
    platform::GameObject* popUp = nullptr;

private:
    void Floor();
    void Controller();
    std::shared_ptr<const platform::AnimatorController> Animations();

    platform::GameObject* player_ = nullptr;
};

}  // namespace shooter_test
