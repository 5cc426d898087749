// The local notification store: read by a fresh engine, then delivered at a clock far in the future so
// every scheduled notification and its repeats come due.
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzWorkspace.h"
#include "platform/native/LocalNotifications.h"
#include "platform/ui/UiSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& workspace = fuzzing::FuzzWorkspace::Get();
    workspace.Write("data/notifications.json", std::span(data, size));
    const auto engine = workspace.MakeEngine();
    engine->Start<platform::UiSystem>();  // a notification due in the foreground shows a toast
    platform::LocalNotifications::Start(*engine);
    platform::LocalNotifications::SetClock([] { return platform::LocalNotifications::kLatestFireTime; });
    platform::LocalNotifications::scheduled();
    engine->Step(1.0 / 60.0);
    return 0;
}
