#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/object/Ref.h"
#include "platform/object/Template.h"
#include "platform/object/TemplateReference.h"
#include "platform/ui/RectTransform.h"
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

/// A new row of a table made from `source` under `rows`, named `name` in the scene and in its cell
/// `nameCell`; none when the table has no template or no place for rows.
inline platform::GameObject* AddRow(const platform::TemplateReference& source,
                                    const platform::Ref<platform::RectTransform>& rows,
                                    const std::string& name, std::string_view nameCell) {
    const auto row = source.Get();
    if (!row || !rows) return nullptr;
    platform::GameObject* made = platform::Object::Instantiate(*row, &rows->transform());
    if (made == nullptr) return nullptr;
    made->SetName(name);
    SetCell(*made, nameCell, name);
    return made;
}

}  // namespace VantrelInteractive::Coinvale::CVDemoCells
