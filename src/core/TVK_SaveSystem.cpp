#include "core/TVK_SaveSystem.h"

#include <vector>

#include "core/ProcessState.h"
#include "core/SaveData.h"
#include "platform/log/Log.h"
#include "platform/object/Json.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Sha256.h"
#include "project/SharedUtils.h"

namespace VantrelInteractive::Tavrik {

using Shared::SharedUtils;

namespace {

std::string Digest() {
    return TVK_SaveSystem::HashGenerator(TVK_SaveSystem::SaveObjectJSON());
}

/// Set when this run could not read an existing save file: the file may hold the player's progress, so
/// nothing is written over it until the process ends or the player deletes it.
struct UnreadableSaveFile {
    bool kept = false;
};

bool& SaveFileKept() {
    return ProcessState<UnreadableSaveFile>().kept;
}

// Reads the file over the instance. The in-memory digest is cleared first, so a file without one is
// always rejected, whatever the instance held before.
bool ReadInto(SaveData& instance, const std::string& path, const std::string& text) {
    instance.hashOfSaveData.clear();
    std::vector<std::string> problems;
    const bool read = platform::FromJson(text, instance, &problems);
    for (const auto& problem : problems) platform::Log::Warning("Save file " + path + ": " + problem);
    return read;
}

void ResetToDefaults() {
    SaveData::SetInstance(SaveData{});
    TVK_SaveSystem::DeleteProgress();
    TVK_SaveSystem::SaveProgress();
    platform::Log::Warning("Save file modification detected, Resetting your progress !");
}

struct ResetListeners {
    platform::CallbackList<> list;
};

}  // namespace

platform::CallbackList<>& TVK_SaveSystem::OnProgressReset() {
    return ProcessState<ResetListeners>().list;
}

void TVK_SaveSystem::ResetProgress() {
    DeleteProgress();
    SaveData::SetInstance(SaveData{});
    LoadProgress();
    OnProgressReset().Invoke();
}

bool TVK_SaveSystem::SaveProgress() {
    SaveData* instance = SaveData::Instance();
    if (instance == nullptr) {
        platform::Log::Error("TVK_SaveSystem: there is no progress to save before the game is initialised");
        return false;
    }
    if (SaveFileKept()) {
        platform::Log::Error("TVK_SaveSystem: not saving over " + GetSavePath() +
                             ", which could not be read this run and may hold the player's progress");
        return false;
    }
    instance->hashOfSaveData = Digest();
    return platform::FileSystem::WriteText(GetSavePath(), platform::ToJson(*instance, true));
}

void TVK_SaveSystem::LoadProgress() {
    SaveData* instance = SaveData::Instance();
    if (instance == nullptr) {
        platform::Log::Error(
            "TVK_SaveSystem: there is no progress to load into before the game is initialised");
        return;
    }
    const std::string path = GetSavePath();
    if (platform::FileSystem::IsMissing(path)) {
        if (SaveProgress()) SharedUtils::ShowMessage_TVK("Game save file successfully created at: " + path);
        return;
    }
    const auto text = platform::FileSystem::ReadText(path);
    SaveFileKept() = !text;
    if (!text) {
        platform::Log::Error("TVK_SaveSystem: the save file " + path +
                             " cannot be read; it is kept untouched and this run plays on the defaults");
        return;
    }
    if (!ReadInto(*instance, path, *text) || Digest() != instance->hashOfSaveData) ResetToDefaults();
    SharedUtils::ShowMessage_TVK("Game save file successfully loaded from: " + path);
}

void TVK_SaveSystem::DeleteProgress() {
    // The player asked for the file to go; once it has, there is nothing left to protect.
    if (platform::FileSystem::Delete(GetSavePath())) SaveFileKept() = false;
}

std::string TVK_SaveSystem::SaveObjectJSON() {
    return platform::ToJson(SaveData::SaveObjectCreator(), true);
}

std::string TVK_SaveSystem::HashGenerator(std::string_view saveContent) {
    return platform::Sha256::Hex(saveContent);
}

std::string TVK_SaveSystem::GetSavePath() {
    return (platform::DataFolder::Path() / "SavedGame.json").string();
}

}  // namespace VantrelInteractive::Tavrik
