#include "showcase/ShowcasePulse.h"

#include <cstdio>
#include <string>

#include "platform/log/Log.h"

namespace app {

void ShowcasePulse::OnPulse() {
    ++pulses_;
    char glow[16];
    std::snprintf(glow, sizeof glow, "%.2f", Glow);
    platform::Log::Info("Showcase: animation event pulse " + std::to_string(pulses_) + " at glow " + glow);
}

}  // namespace app
