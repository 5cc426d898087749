#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Mixer groups ("Music", "SFX"), each with one exposed parameter ("MusicVolume", "SFXVolume") holding a
/// linear gain 0…1 that scales every voice routed to the group. Groups are only ever added, so a group's
/// index stays valid for the mixer's lifetime.
class MixerGroups {
public:
    /// Called with the group's index whenever its gain changes.
    using GainChanged = std::function<void(std::size_t group)>;

    explicit MixerGroups(GainChanged onGainChanged = {});

    /// Refused (false, logged) when a name is empty or the group or the parameter already exists with another
    /// partner; adding the same pair again changes nothing and succeeds, so a mixer asset can be loaded
    /// twice.
    bool AddGroup(std::string group, std::string parameter);
    std::optional<std::size_t> FindGroup(std::string_view group) const;
    float GroupGain(std::size_t group) const;

    /// Clamped to 0…1. False (logged) for an unknown parameter or a value that is not a number.
    bool SetFloat(std::string_view parameter, float value);
    /// None (logged) for an unknown parameter.
    std::optional<float> GetFloat(std::string_view parameter) const;

    /// The value clamped to 0…1; none for NaN, which no clamp can place.
    static std::optional<float> ClampGain(float value);

private:
    struct Group {
        std::string name;
        std::string parameter;
        float gain = 1.0f;
    };

    const Group* FindParameter(std::string_view parameter) const;

    std::vector<Group> groups_;
    GainChanged onGainChanged_;
};

}  // namespace platform
