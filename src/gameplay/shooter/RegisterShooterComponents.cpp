/*
 * Binds each component class to the string that stands for it in scene files, and some member
 * functions to operation names. The strings are data: renaming a class or method here leaves them
 * as they are, and changing a string breaks the scenes that use it.
 */
#include "gameplay/shooter/RegisterShooterComponents.h"

#include "gameplay/shooter/AICharacterControl.h"
#include "gameplay/shooter/ArenaCamera.h"
#include "gameplay/shooter/CharacterController.h"
#include "gameplay/shooter/CharacterPose.h"
#include "gameplay/shooter/ControlLabel.h"
#include "gameplay/shooter/EnemyAI.h"
#include "gameplay/shooter/EnemyCollisionDetection.h"
#include "gameplay/shooter/GameTutorial.h"
#include "gameplay/shooter/Gun.h"
#include "gameplay/shooter/LaserControl.h"
#include "gameplay/shooter/LaserGlow.h"
#include "gameplay/shooter/LevelMapLoader.h"
#include "gameplay/shooter/PlayerAnimation.h"
#include "gameplay/shooter/PlayerDeath.h"
#include "gameplay/shooter/StoreItemEffects.h"
#include "gameplay/shooter/TutorialEntry.h"
#include "platform/object/ComponentRegistry.h"

namespace Ricochet {

// Operation chains onto the Register call before it, so it belongs to that type alone. Types
// without operations are listed too, because a scene still has to name them.
void RegisterShooterComponents(platform::ComponentRegistry& registry) {
    registry.Register<GameTutorial>("GameTutorial")
        .Operation("QueueInstruction", &GameTutorial::QueueInstruction)
        .Operation("SpecifyIndex", &GameTutorial::SpecifyIndex);
    // The lower-case 'f' in 'SingleTapfunction' is part of the name, and scenes must spell it the
    // same way.
    registry.Register<CharacterController>("CharacterController")
        .Operation("SingleTapfunction", &CharacterController::SingleTapfunction)
        .Operation("FireBtn", &CharacterController::FireBtn);
    registry.Register<PlayerAnimation>("PlayerAnimation")
        .Operation("ActivateRagDoll", &PlayerAnimation::ActivateRagDoll)
        .Operation("DeactivateRagDoll", &PlayerAnimation::DeactivateRagDoll);
    // Needs no operation: its own Update decides when to die or revive, and it calls
    // PlayerAnimation's rag-doll methods directly.
    registry.Register<PlayerDeath>("PlayerDeath");
    registry.Register<StoreItemEffects>("StoreItemEffects");
    registry.Register<TutorialEntry>("TutorialEntry").Operation("PlayTutorial", &TutorialEntry::PlayTutorial);
    registry.Register<LaserControl>("LaserControl");
    registry.Register<Gun>("Gun");
    registry.Register<AICharacterControl>("AICharacterControl");
    registry.Register<EnemyAI>("EnemyAI");
    registry.Register<EnemyCollisionDetection>("EnemyCollisionDetection");
    registry.Register<CharacterPose>("CharacterPose");
    registry.Register<ControlLabel>("ControlLabel");
    registry.Register<LaserGlow>("LaserGlow");
    registry.Register<ArenaCamera>("ArenaCamera");
    registry.Register<LevelMapLoader>("LevelMapLoader");
}

}  // namespace Ricochet
