#include "showcase/ShowcaseComponents.h"

#include "platform/object/ComponentRegistry.h"
#include "showcase/ShowcaseKeeper.h"
#include "showcase/ShowcasePulse.h"
#include "showcase/ShowcaseTicker.h"
#include "showcase/ShowcaseWanderer.h"

namespace app {

void RegisterShowcaseComponents(platform::ComponentRegistry& registry) {
    registry.Register<ShowcaseTicker>("ShowcaseTicker");
    registry.Register<ShowcaseWanderer>("ShowcaseWanderer");
    registry.Register<ShowcaseKeeper>("ShowcaseKeeper");
    registry.Register<ShowcasePulse>("ShowcasePulse").Operation("OnPulse", &ShowcasePulse::OnPulse);
}

}  // namespace app
