/*
 * Parses JSON text and passes it on when its root is an object; otherwise it logs one error and
 * returns none.
 */
#include "platform/object/ContentFile.h"

#include "platform/log/Log.h"

namespace platform {

std::optional<JsonValue> ContentFile::Parse(std::string_view text, const std::string& displayName,
                                            std::string_view expected) {
    std::string error;
    auto parsed = ParseJson(text, error);
    if (!parsed) {
        Log::Error(displayName + ": " + error);
        return std::nullopt;
    }
    // Valid JSON such as a bare array or number stops here.
    if (!parsed->is_object()) {
        Log::Error(displayName + ": expected " + std::string(expected));
        return std::nullopt;
    }
    return parsed;
}

}  // namespace platform
