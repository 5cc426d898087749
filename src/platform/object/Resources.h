#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace platform {

/// Loads templates and assets by resource path ("VantrelInteractive/FadeSystem/Fader (Landscape)") from
/// "<assets>/Resources/". A type T is loadable when it offers
/// `static std::shared_ptr<T> FromResource(Resources&, std::string_view path)`. Results are cached per
/// engine; a missing resource yields none, never a crash.
class Resources {
public:
    explicit Resources(std::filesystem::path assetsRoot) : assetsRoot_(std::move(assetsRoot)) {}

    /// On the current engine.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path);

    template <class T>
    std::shared_ptr<const T> LoadHere(std::string_view path) {
        const auto key = std::make_pair(std::type_index(typeid(T)), std::string(path));
        if (auto it = cache_.find(key); it != cache_.end())
            return std::static_pointer_cast<const T>(it->second);
        std::shared_ptr<const T> loaded = T::FromResource(*this, path);
        if (loaded) cache_[key] = loaded;
        return loaded;
    }

    /// The file of a resource path with the first extension that exists. Paths that are absolute or step
    /// outside the resource folder are refused.
    std::optional<std::filesystem::path> Locate(std::string_view path,
                                                std::initializer_list<std::string_view> extensions) const;
    const std::filesystem::path& assetsRoot() const { return assetsRoot_; }
    void ClearCache() { cache_.clear(); }

private:
    static Resources& Current();

    std::filesystem::path assetsRoot_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache_;
};

template <class T>
std::shared_ptr<const T> Resources::Load(std::string_view path) {
    return Current().LoadHere<T>(path);
}

}  // namespace platform
