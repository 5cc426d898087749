#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/object/GameObject.h"
#include "platform/ui/Text.h"

namespace VantrelInteractive::Coinvale::CVDemoCells {

// The demo tables' colours: idle, good, bad, worth a look.
inline constexpr std::string_view kGrey = "#8D99AE";
inline constexpr std::string_view kGreen = "#52B788";
inline constexpr std::string_view kRed = "#E63946";
inline constexpr std::string_view kGold = "#E9C46A";

inline std::string Coloured(std::string_view colour, std::string_view text) {
    return "<color=" + std::string(colour) + ">" + std::string(text) + "</color>";
}

/// The text of a table row's cell: the Text of its child named `cell`, if it has one.
inline void SetCell(platform::GameObject& row, std::string_view cell, std::string text) {
    platform::Transform* child = row.transform().Find(cell);
    auto* label = child != nullptr ? child->gameObject()->GetComponent<platform::Text>() : nullptr;
    if (label != nullptr && label->text != text) label->text = std::move(text);
}

}  // namespace VantrelInteractive::Coinvale::CVDemoCells
