/*
 * Ties the name "Animator" to its class in the registry the caller passes.
 */
#include "platform/anim/AnimationComponents.h"

#include "platform/anim/Animator.h"
#include "platform/object/ComponentRegistry.h"

namespace platform {

void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator");
}

}  // namespace platform
