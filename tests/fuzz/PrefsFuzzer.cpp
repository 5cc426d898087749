// The preferences file: read when the data folder is set, then changed and written back.
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzWorkspace.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& workspace = fuzzing::FuzzWorkspace::Get();
    workspace.Write("data/prefs.json", std::span(data, size));
    platform::DataFolder::Set(workspace.data());  // makes the preferences read their file again
    const int consent = platform::Prefs::GetInt("ConsentGiven", -1);
    platform::Prefs::SetInt("ConsentGiven", consent + 1);
    fuzzing::Require(platform::Prefs::GetInt("ConsentGiven") == consent + 1, "a set value reads back");
    return 0;
}
