#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Resources;

/// A mixer asset, loaded by resource path ("Audio/RicochetMixer" reads Resources/Audio/RicochetMixer.json):
/// groups, each exposing one volume parameter —
/// {"groups": [{"name": "Music", "exposedParameter": "MusicVolume"}, …]}.
/// Loading it adds its groups to the current engine's audio, where the parameter values live; the asset
/// itself never changes, which is why its setter is const. Parameters are linear gains 0…1.
class AudioMixer {
public:
    struct Group {
        std::string name;
        std::string exposedParameter;

        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("exposedParameter", exposedParameter);
        }
    };

    /// None (logged with the path) when the file is missing, is not a JSON object or names no group with
    /// both a name and a parameter; a group lacking either is left out (logged).
    static std::shared_ptr<const AudioMixer> FromResource(Resources& resources, std::string_view path);

private:
    struct Key {};

public:
    /// Reserved for FromResource, which registers the groups.
    AudioMixer(Key, std::string name, std::vector<Group> groups);

    const std::string& name() const { return name_; }
    const std::vector<Group>& groups() const { return groups_; }
    bool HasGroup(std::string_view group) const;

    /// Sets the gain of the group exposing `parameter` on the current engine, clamped to 0…1. False
    /// (logged) for a parameter this mixer does not expose or a value that is not a number.
    bool SetFloat(std::string_view parameter, float value) const;
    /// None (logged) for a parameter this mixer does not expose.
    std::optional<float> GetFloat(std::string_view parameter) const;

private:
    /// Logs a parameter this mixer does not expose.
    bool RequireParameter(std::string_view parameter) const;

    std::string name_;
    std::vector<Group> groups_;
};

}  // namespace platform
