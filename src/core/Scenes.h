/*
 * An enum of six screens and a compile-time table of their names.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Tavrik {

/// The screens of the game; each scene file bears its member's name.
enum class Scenes : std::int32_t {
    SplashScreen = 0,
    LoadingScreen = 1,
    MainMenu = 2,
    LevelSelection = 3,
    PlayerSelection = 4,
    GamePlay = 5,
};

// A scene file bears its member's name, so renaming a scene means changing the enumerator, its
// string here and the file together. The array length is deduced, so a forgotten entry does not
// stop the build.
constexpr auto EnumNames(Scenes) {
    using E = platform::EnumEntry<Scenes>;
    return std::array{E{Scenes::SplashScreen, "SplashScreen"},
                      E{Scenes::LoadingScreen, "LoadingScreen"},
                      E{Scenes::MainMenu, "MainMenu"},
                      E{Scenes::LevelSelection, "LevelSelection"},
                      E{Scenes::PlayerSelection, "PlayerSelection"},
                      E{Scenes::GamePlay, "GamePlay"}};
}

}  // namespace VantrelInteractive::Tavrik
