#include "gameplay/shooter/RegisterShooterComponents.h"

#include "gameplay/shooter/GameTutorial.h"
#include "platform/object/ComponentRegistry.h"

namespace Ricochet {

void RegisterShooterComponents(platform::ComponentRegistry& registry) {
    registry.Register<GameTutorial>("GameTutorial")
        .Operation("QueueInstruction", &GameTutorial::QueueInstruction)
        .Operation("SpecifyIndex", &GameTutorial::SpecifyIndex);
}

}  // namespace Ricochet
