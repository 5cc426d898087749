/*
 * Keeps the mixer groups, each pairing a unique name with a unique parameter and a gain. Groups
 * are only appended here, so the index from FindGroup stays valid for GroupGain. SetFloat finds a
 * group by its parameter, stores the clamped gain and then reports the index through the callback.
 */
#include "platform/audio/MixerGroups.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/log/Log.h"

namespace platform {

MixerGroups::MixerGroups(GainChanged onGainChanged) : onGainChanged_(std::move(onGainChanged)) {}

bool MixerGroups::AddGroup(std::string group, std::string parameter) {
    if (group.empty() || parameter.empty()) {
        Log::Error("Audio mixer: a group needs a name and an exposed parameter (group '" + group +
                   "', parameter '" + parameter + "')");
        return false;
    }
    const Group* existing = FindParameter(parameter);
    // Repeating an identical pair succeeds without adding anything. With Music/MusicVolume
    // present, the same pair returns true, while Music/OtherVolume and Other/MusicVolume are
    // refused below, since either would make a lookup ambiguous.
    if (existing != nullptr && existing->name == group) return true;
    if (FindGroup(group) || existing != nullptr) {
        Log::Error("Audio mixer: group '" + group + "' or parameter '" + parameter + "' already exists");
        return false;
    }
    groups_.push_back(Group{std::move(group), std::move(parameter)});
    return true;
}

std::optional<std::size_t> MixerGroups::FindGroup(std::string_view group) const {
    const auto it = std::ranges::find(groups_, group, &Group::name);
    if (it == groups_.end()) return std::nullopt;
    return static_cast<std::size_t>(it - groups_.begin());
}

float MixerGroups::GroupGain(std::size_t group) const {
    // An index outside the list throws std::out_of_range.
    return groups_.at(group).gain;
}

bool MixerGroups::SetFloat(std::string_view parameter, float value) {
    const Group* group = FindParameter(parameter);
    if (group == nullptr) {
        Log::Warning("Audio mixer: no exposed parameter '" + std::string(parameter) + "'");
        return false;
    }
    const std::optional<float> gain = ClampGain(value);
    if (!gain) {
        Log::Warning("Audio mixer: parameter '" + std::string(parameter) +
                     "' refused a value that is not a number");
        return false;
    }
    // FindParameter returns a const pointer, so its offset in the vector serves both to write the
    // gain and to tell the callback which group changed.
    const auto index = static_cast<std::size_t>(group - groups_.data());
    groups_[index].gain = *gain;
    // The gain is stored first, so a callback that reads GroupGain gets the new value.
    if (onGainChanged_) onGainChanged_(index);
    return true;
}

std::optional<float> MixerGroups::GetFloat(std::string_view parameter) const {
    const Group* group = FindParameter(parameter);
    if (group == nullptr) {
        Log::Warning("Audio mixer: no exposed parameter '" + std::string(parameter) + "'");
        return std::nullopt;
    }
    return group->gain;
}

std::optional<float> MixerGroups::ClampGain(float value) {
    // NaN has to be caught before the clamp, which would pass it through because its comparisons
    // are all false. Infinities are clamped: positive to 1, negative to 0.
    if (std::isnan(value)) return std::nullopt;
    return std::clamp(value, 0.0f, 1.0f);
}

// The pointer leads into groups_, so it must not be kept across an AddGroup, which may move the
// elements.
const MixerGroups::Group* MixerGroups::FindParameter(std::string_view parameter) const {
    const auto it = std::ranges::find(groups_, parameter, &Group::parameter);
    return it == groups_.end() ? nullptr : &*it;
}

}  // namespace platform
