/*
 * Draws a string as coloured runs inside the graphic's rect. Draw splits the text into runs, tints
 * them and passes them to the renderer with the layout that Style builds. The nine anchors are
 * split into separate horizontal and vertical alignments on the way.
 */
#include "platform/ui/Text.h"

#include "platform/render/Renderer.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiDrawContext.h"

namespace platform {
namespace {

HorizontalAlignment Horizontal(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return HorizontalAlignment::Centre;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return HorizontalAlignment::Right;
        // The three left anchors end up here, as does a value outside the enum.
        default:
            return HorizontalAlignment::Left;
    }
}

VerticalAlignment Vertical(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return VerticalAlignment::Middle;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return VerticalAlignment::Bottom;
        default:
            return VerticalAlignment::Top;
    }
}

}  // namespace

TextStyle Text::Style(float scale) const {
    TextStyle style;
    // A font size of 24 on a canvas scaled by 1.5 is laid out at 36 screen pixels.
    style.fontSize = static_cast<float>(fontSize) * scale;
    style.fontStyle = bold ? FontStyle::Bold : FontStyle::Regular;
    style.horizontal = Horizontal(alignment);
    style.vertical = Vertical(alignment);
    style.wrap = wrap;
    style.lineSpacing = lineSpacing;
    return style;
}

void Text::Draw(const UiDrawContext& context) const {
    if (text.empty()) return;
    const glm::vec4 base = UiDrawContext::Vec4(color);
    std::vector<TextRun> runs = richText ? RichText::Runs(text, base) : std::vector<TextRun>{{text, base}};
    // Applied after the tags are parsed, so colours set by markup are tinted and faded like the
    // base colour.
    for (TextRun& run : runs) run.colour = context.Apply(run.colour);
    context.renderer.DrawText(runs, Style(context.scale), context.rect);
}

}  // namespace platform
