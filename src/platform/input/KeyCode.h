#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/object/EnumNames.h"

namespace platform {

/// The keys the game and the input script can name. Letters come first, A to Z, so a letter's value is
/// its distance from A.
enum class KeyCode {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Space,
    Escape,
    Return
};

inline constexpr std::size_t kKeyCodeCount = static_cast<std::size_t>(KeyCode::Return) + 1;

constexpr auto EnumNames(KeyCode) {
    constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::array<EnumEntry<KeyCode>, kKeyCodeCount> names{};
    for (std::size_t i = 0; i < letters.size(); ++i)
        names[i] = {static_cast<KeyCode>(i), letters.substr(i, 1)};
    const std::size_t first = letters.size();
    names[first + 0] = {KeyCode::LeftArrow, "LeftArrow"};
    names[first + 1] = {KeyCode::RightArrow, "RightArrow"};
    names[first + 2] = {KeyCode::UpArrow, "UpArrow"};
    names[first + 3] = {KeyCode::DownArrow, "DownArrow"};
    names[first + 4] = {KeyCode::Space, "Space"};
    names[first + 5] = {KeyCode::Escape, "Escape"};
    names[first + 6] = {KeyCode::Return, "Return"};
    return names;
}

}  // namespace platform
