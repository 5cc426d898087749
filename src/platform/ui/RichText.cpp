/*
 * Splits text with colour tags into runs of a single colour. PairedTags finds the tags that have a
 * partner, and Runs cuts the text at those while keeping a stack of colours, so the end of a
 * nested tag brings back the colour around it. Tags that are malformed or lack a partner are not
 * cut out and stay in the text.
 */
#include "platform/ui/RichText.h"

#include <cstddef>
#include <optional>

#include "platform/object/Color.h"

namespace platform {
namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";

struct Tag {
    std::size_t begin;
    std::size_t end;                 ///< one past the '>'
    std::optional<glm::vec4> opens;  ///< none for a closing tag
};

std::optional<Tag> TagAt(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with(kClose)) return Tag{at, at + kClose.size(), std::nullopt};
    if (!rest.starts_with(kOpen)) return std::nullopt;
    const std::size_t close = rest.find('>');
    // A tag with no '>' after it is left as plain text.
    if (close == std::string_view::npos) return std::nullopt;
    // The '#' of the tag is the last character of kOpen.
    auto colour = Color::FromHex(rest.substr(kOpen.size() - 1, close - kOpen.size() + 1));
    if (!colour) return std::nullopt;
    return Tag{at, at + close + 1, glm::vec4(colour->r, colour->g, colour->b, colour->a)};
}

/// The well-formed tags that pair up, in text order.
std::vector<Tag> PairedTags(std::string_view text) {
    // `paired` runs parallel to `tags`, and `open` holds the indices of opening tags still waiting
    // for a close.
    std::vector<Tag> tags;
    std::vector<bool> paired;
    std::vector<std::size_t> open;
    // Searching again just past each '<' lets a valid tag be found inside or after a rejected one.
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        auto tag = TagAt(text, at);
        if (!tag) continue;
        tags.push_back(*tag);
        paired.push_back(false);
        if (tag->opens) {
            open.push_back(tags.size() - 1);
        } else if (!open.empty()) {
            // A close pairs with the nearest waiting opener, so with two openers and one close the
            // first opener stays as text.
            paired[open.back()] = paired.back() = true;
            open.pop_back();
        }
    }
    std::vector<Tag> kept;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (paired[i]) kept.push_back(tags[i]);
    }
    return kept;
}

}  // namespace

std::vector<TextRun> RichText::Runs(std::string_view text, glm::vec4 colour) {
    std::vector<TextRun> runs;
    // The base colour at the bottom is never popped, because each closing tag kept by PairedTags
    // comes after its own opener.
    std::vector<glm::vec4> colours{colour};
    std::size_t from = 0;
    for (const Tag& tag : PairedTags(text)) {
        // Tags that touch leave no text between them and produce no empty run.
        if (tag.begin > from) runs.push_back({text.substr(from, tag.begin - from), colours.back()});
        if (tag.opens) {
            colours.push_back(*tag.opens);
        } else {
            colours.pop_back();
        }
        from = tag.end;
    }
    if (from < text.size()) runs.push_back({text.substr(from), colours.back()});
    return runs;
}

}  // namespace platform
