/*
 * Makes the sample scene's components known to the registry under the names that scene files use.
 * Some registrations also bind named operations to member functions, so that authored calls, such
 * as a button's, can reach them by name.
 */
#include "showcase/ShowcaseComponents.h"

#include "platform/object/ComponentRegistry.h"
#include "showcase/ShowcaseCrowd.h"
#include "showcase/ShowcaseHouseAd.h"
#include "showcase/ShowcaseKeeper.h"
#include "showcase/ShowcaseLaser.h"
#include "showcase/ShowcaseList.h"
#include "showcase/ShowcaseNative.h"
#include "showcase/ShowcasePulse.h"
#include "showcase/ShowcaseTicker.h"
#include "showcase/ShowcaseVolume.h"
#include "showcase/ShowcaseWalker.h"
#include "showcase/ShowcaseWanderer.h"

namespace app {

// The strings are spelled out separately from the C++ names, so renaming a class or method leaves
// existing scenes working as long as its string stays the same. Changing a string breaks the
// scenes that use it.
void RegisterShowcaseComponents(platform::ComponentRegistry& registry) {
    registry.Register<ShowcaseTicker>("ShowcaseTicker");
    registry.Register<ShowcaseHouseAd>("ShowcaseHouseAd");
    registry.Register<ShowcaseWanderer>("ShowcaseWanderer");
    registry.Register<ShowcaseKeeper>("ShowcaseKeeper");
    registry.Register<ShowcasePulse>("ShowcasePulse").Operation("OnPulse", &ShowcasePulse::OnPulse);
    registry.Register<ShowcaseWalker>("ShowcaseWalker");
    registry.Register<ShowcaseCrowd>("ShowcaseCrowd")
        .Operation("ToggleWalking", &ShowcaseCrowd::ToggleWalking);
    registry.Register<ShowcaseLaser>("ShowcaseLaser");
    registry.Register<ShowcaseList>("ShowcaseList").Operation("DropMarker", &ShowcaseList::DropMarker);
    registry.Register<ShowcaseVolume>("ShowcaseVolume").Operation("SetVolume", &ShowcaseVolume::SetVolume);
    registry.Register<ShowcaseNative>("ShowcaseNative")
        .Operation("ShowAlert", &ShowcaseNative::ShowAlert)
        .Operation("Quit", &ShowcaseNative::Quit);
}

}  // namespace app
