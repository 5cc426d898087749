/*
 * Ties the component name used in scene files to the C++ type it creates.
 */
#include "platform/input/InputComponents.h"

#include "platform/input/Camera.h"
#include "platform/object/ComponentRegistry.h"

namespace platform {

void RegisterInputComponents(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera");
}

}  // namespace platform
