/*
 * Maps resource paths to existing files below "Resources" in the assets folder, trying the given
 * extensions in order.
 */
#include "platform/object/Resources.h"

#include "platform/log/Log.h"
#include "platform/object/Engine.h"

namespace platform {

Resources& Resources::Current() {
    return Engine::Current().resources();
}

std::optional<std::filesystem::path> Resources::Locate(
    std::string_view path, std::initializer_list<std::string_view> extensions) const {
    const std::filesystem::path relative(path);
    for (const auto& part : relative) {
        // Whole path parts are compared, so "a/../b" is refused while a name such as "a..b"
        // passes.
        if (part == "..") {
            Log::Error("Resource path '" + std::string(path) + "' steps outside the resource folder");
            return std::nullopt;
        }
    }
    if (path.empty() || relative.is_absolute()) {
        Log::Error("Resource path '" + std::string(path) + "' must be relative");
        return std::nullopt;
    }
    const std::filesystem::path base = assetsRoot_ / "Resources" / relative;
    std::error_code error;
    for (auto extension : extensions) {
        std::filesystem::path candidate = base;
        // += adds the text without a separator, so "a/b" becomes "a/b.json", and a dot already in
        // the name is kept.
        candidate += std::string(extension);
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

}  // namespace platform
