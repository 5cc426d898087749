#pragma once

// Private to the engine's JSON translation units, like JsonValue.h.
#include <optional>
#include <string>
#include <string_view>

#include "platform/object/JsonValue.h"

namespace platform {

/// The opening every designer-authored JSON document shares: parse it and insist on an object at its
/// root. A failure gives none and logs one error that starts with the document's display name.
class ContentFile {
public:
    /// `expected` completes "expected …" in the message for a root that is not an object.
    static std::optional<JsonValue> Parse(std::string_view text, const std::string& displayName,
                                          std::string_view expected);
};

}  // namespace platform
