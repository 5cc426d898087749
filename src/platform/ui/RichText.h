#pragma once

#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/render/TextRun.h"

namespace platform {

/// The colour markup of UI texts: `<color=#RRGGBB>…</color>` and `<color=#RRGGBBAA>…</color>`, nested
/// to any depth. A tag that is malformed, unknown or without its partner stays in the text as written.
class RichText {
public:
    /// Coloured runs of `text` with its tags taken out; the runs view `text`, so it must outlive them.
    static std::vector<TextRun> Runs(std::string_view text, glm::vec4 colour);
};

}  // namespace platform
