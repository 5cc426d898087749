#include "crosspromo/HouseAdCover.h"

#include "core/ProcessState.h"
#include "platform/native/Alert.h"

namespace VantrelInteractive::Coinvale {
namespace {

struct OpenCovers {
    int count = 0;
};

int& OpenCount() {
    return ProcessState<OpenCovers>().count;
}

}  // namespace

// The engine's alerts (a reset, exit or purchase question) know nothing of house ads, so the cards look
// for them here.
bool HouseAdCover::AnyOpen() {
    return OpenCount() > 0 || platform::Alert::Top() != nullptr;
}

// A panel destroyed with its scene is disabled first, so the count cannot outlive the panels.
void HouseAdCover::OnEnable() {
    ++OpenCount();
}

void HouseAdCover::OnDisable() {
    --OpenCount();
}

}  // namespace VantrelInteractive::Coinvale
