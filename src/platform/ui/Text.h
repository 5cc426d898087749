#pragma once

#include <cstdint>
#include <string>

#include "platform/render/TextStyle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

/// A label in DejaVu Sans. With `richText`, colour tags colour parts of it (see `RichText`).
class Text final : public Graphic {
public:
    std::string text;
    /// Canvas units per em.
    std::int32_t fontSize = 24;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    /// Break lines to stay within the rect's width; otherwise lines run on past it.
    bool wrap = true;
    float lineSpacing = 1.0f;

    template <class V>
    void Fields(V& v) {
        v("text", text);
        v("fontSize", fontSize);
        v("bold", bold);
        v("alignment", alignment);
        GraphicFields(v);
        v("richText", richText);
        v("wrap", wrap);
        v("lineSpacing", lineSpacing);
    }

    /// How the text is laid out on a canvas of this scale.
    TextStyle Style(float scale) const;
    void Draw(const UiDrawContext& context) const override;
};

}  // namespace platform
