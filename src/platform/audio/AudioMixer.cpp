/*
 * Turns a mixer's JSON file into an immutable list of groups and registers them with the current
 * engine's AudioSystem. FromResource locates, parses and filters before it builds the object.
 * SetFloat and GetFloat first check that the parameter belongs to this mixer, then go on to the
 * backend's MixerGroups.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/audio/AudioSystem.h"
#include "platform/log/Log.h"
#include "platform/object/Json.h"
#include "platform/object/Resources.h"
#include "platform/storage/FileSystem.h"

namespace platform {

namespace {

struct MixerFile {
    std::vector<AudioMixer::Group> groups;

    template <class V>
    void Fields(V& v) {
        v("groups", groups);
    }
};

std::string Joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) text += (text.empty() ? "" : "; ") + problem;
    return text;
}

}  // namespace

std::shared_ptr<const AudioMixer> AudioMixer::FromResource(Resources& resources, std::string_view path) {
    const std::string where = "Audio mixer '" + std::string(path) + "'";
    const std::optional<std::filesystem::path> file = resources.Locate(path, {".json"});
    if (!file) {
        Log::Error(where + " not found: no .json file of that name under " +
                   (resources.assetsRoot() / "Resources").string());
        return nullptr;
    }
    const std::optional<std::string> text = FileSystem::ReadText(*file);
    MixerFile read;
    std::vector<std::string> problems;
    // The check on text comes first, so FromJson never reads an empty optional; an unreadable file
    // gets the same message as a malformed one.
    if (!text || !FromJson(*text, read, &problems)) {
        Log::Error(where + " (" + file->string() + ") is not a JSON object");
        return nullptr;
    }
    if (!problems.empty()) Log::Warning(where + " (" + file->string() + "): " + Joined(problems));
    // Filtering runs before the emptiness check below, so a file whose groups are all incomplete
    // yields nullptr just like one with no groups.
    std::erase_if(read.groups, [&](const Group& group) {
        if (!group.name.empty() && !group.exposedParameter.empty()) return false;
        Log::Error(where + " (" + file->string() + "): group '" + group.name +
                   "' needs a name and an exposed parameter; left out");
        return true;
    });
    if (read.groups.empty()) {
        Log::Error(where + " (" + file->string() + ") names no usable group");
        return nullptr;
    }
    auto mixer = std::make_shared<const AudioMixer>(Key{}, std::string(path), std::move(read.groups));
    // Registers with the engine current at load time, whereas SetFloat and GetFloat look up the
    // engine current when they are called.
    AudioSystem::Current().AddMixer(*mixer);
    return mixer;
}

AudioMixer::AudioMixer(Key, std::string name, std::vector<Group> groups)
    : name_(std::move(name)), groups_(std::move(groups)) {}

bool AudioMixer::HasGroup(std::string_view group) const {
    return std::ranges::find(groups_, group, &Group::name) != groups_.end();
}

bool AudioMixer::RequireParameter(std::string_view parameter) const {
    if (std::ranges::find(groups_, parameter, &Group::exposedParameter) != groups_.end()) return true;
    Log::Warning("Audio mixer '" + name_ + "' exposes no parameter '" + std::string(parameter) + "'");
    return false;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) const {
    // The short circuit keeps this mixer from changing a parameter that only another mixer
    // exposes, though the backend would find it by name.
    return RequireParameter(parameter) &&
           AudioSystem::Current().backend().Groups().SetFloat(parameter, value);
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    if (!RequireParameter(parameter)) return std::nullopt;
    return AudioSystem::Current().backend().Groups().GetFloat(parameter);
}

}  // namespace platform
