/*
 * Binds type and operation names to C++ classes and member functions, so that files can refer to
 * them by text.
 */
#include "core/RegisterKitComponents.h"

#include "core/FadeEvents.h"
#include "core/FadeSystem.h"
#include "core/TVK_Demo.h"
#include "platform/object/ComponentRegistry.h"

namespace VantrelInteractive {

void RegisterKitComponents(platform::ComponentRegistry& registry) {
    using Tavrik::FadeEvents;
    using Tavrik::TVK_Demo;
    registry.Register<Tavrik::FadeSystem>("FadeSystem");
    registry.Register<FadeEvents>("FadeEvents").Operation("OnFadeCompleted", &FadeEvents::OnFadeCompleted);
    // The strings are the names that files use: a method may be renamed in C++ freely, but
    // changing its string breaks the files that name it.
    registry.Register<TVK_Demo>("TVK_Demo")
        .Operation("TaskComplete", &TVK_Demo::TaskComplete)
        .Operation("GameLoose", &TVK_Demo::GameLoose)
        .Operation("PauseTimer", &TVK_Demo::PauseTimer)
        .Operation("ResumeTimer", &TVK_Demo::ResumeTimer)
        .Operation("SwitchPlayer", &TVK_Demo::SwitchPlayer);
}

}  // namespace VantrelInteractive
