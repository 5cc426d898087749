#include "crosspromo/HouseAdCover.h"

#include "core/ProcessState.h"

namespace VantrelInteractive::Coinvale {
namespace {

struct OpenCovers {
    int count = 0;
};

int& OpenCount() {
    return ProcessState<OpenCovers>().count;
}

}  // namespace

bool HouseAdCover::AnyOpen() {
    return OpenCount() > 0;
}

// A panel destroyed with its scene is disabled first, so the count cannot outlive the panels.
void HouseAdCover::OnEnable() {
    ++OpenCount();
}

void HouseAdCover::OnDisable() {
    --OpenCount();
}

}  // namespace VantrelInteractive::Coinvale
