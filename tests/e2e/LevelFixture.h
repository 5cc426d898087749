#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "gameplay/controller/TVK_GameController.h"
#include "gameplay/shooter/CharacterController.h"
#include "support/GroundTapFixture.h"

namespace e2e {

/// The game's own content, components and services, and the gameplay scene on one level; taps go
/// through the input service as a finger's would.
class LevelFixture : public testing_support::GroundTapFixture {
protected:
    LevelFixture();

    /// 0 is the survival level, 1–10 the hand-made ones.
    static std::string MapPath(int level);
    /// Level 1–10 of the gameplay scene, in play; 0 the survival run.
    void Build(int level);
    const VantrelInteractive::Tavrik::GameController::LevelData& record() const {
        return controller->Levels[controller->currentLevel - 1];
    }

    VantrelInteractive::Tavrik::TVK_GameController* controller = nullptr;
    Ricochet::CharacterController* control = nullptr;
};

}  // namespace e2e
