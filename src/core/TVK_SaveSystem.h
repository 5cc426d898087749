#pragma once

#include <string>
#include <string_view>

#include "platform/object/CallbackList.h"

namespace VantrelInteractive::Tavrik {

/// Writes, reads, verifies and deletes the save file of `SaveData::Instance()`. Every write replaces the
/// file atomically, so a crash mid-save leaves the old progress or the new, never a torn file.
class TVK_SaveSystem {
public:
    /// Stamps the instance with its digest and rewrites the file. False (the reason logged) when there
    /// is no instance, the file could not be written, or this run could not read the existing file; the
    /// previous file is then left as it was.
    static bool SaveProgress();
    /// Loads the file into the instance and verifies its digest; a missing file is created, and one
    /// that fails the digest or is not JSON resets the progress to the defaults, with a warning. A file
    /// that cannot be read (a disk or permission error) is kept: the run plays on the instance as it is,
    /// logs an error and writes no save until the file is deleted.
    static void LoadProgress();
    /// Deletes the file; afterwards saving is allowed again even if the file could not be read.
    static void DeleteProgress();
    /// The player's fresh start: deletes the file, replaces the instance with the defaults, writes them and
    /// tells `OnProgressReset`.
    static void ResetProgress();
    /// Called once the player's reset has replaced the progress: what the game keeps beside the save file
    /// (the store's items, say) goes with it.
    static platform::CallbackList<>& OnProgressReset();
    /// The pretty-printed JSON of `SaveData::SaveObjectCreator()`: the text the digest covers.
    static std::string SaveObjectJSON();
    /// SHA-256 of the UTF-8 text as 64 lower-case hex digits.
    static std::string HashGenerator(std::string_view saveContent);

private:
    static std::string GetSavePath();
};

}  // namespace VantrelInteractive::Tavrik
