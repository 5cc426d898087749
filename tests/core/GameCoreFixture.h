#pragma once

#include <string_view>

#include "support/EngineFixture.h"

namespace game_testing {

/// A headless engine with the animation and game components registered and the shipped resources of
/// the game core (the fader layouts and their animation) in the test's assets.
class GameCoreFixture : public testing_support::EngineFixture {
protected:
    GameCoreFixture();

    /// Copies a folder of the repository's "assets/Resources" into the test's assets.
    void CopyShippedResources(std::string_view folder);
};

}  // namespace game_testing
