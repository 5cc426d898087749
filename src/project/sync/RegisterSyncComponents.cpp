/*
 * Ties the name "TVK_Initializer" to its class in the given registry, so a screen can create it.
 */
#include "project/sync/RegisterSyncComponents.h"

#include "platform/object/ComponentRegistry.h"
#include "project/sync/TVK_Initializer.h"

namespace VantrelInteractive {

void RegisterSyncComponents(platform::ComponentRegistry& registry) {
    registry.Register<Tavrik::TVK_Initializer>("TVK_Initializer");
}

}  // namespace VantrelInteractive
