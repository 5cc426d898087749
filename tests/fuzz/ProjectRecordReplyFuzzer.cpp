// The start-up sync's project record: read whole or refused with a reason, whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorkspace.h"
#include "project/sync/SyncReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzWorkspace::Get();
    std::string problem;
    const auto record =
        VantrelInteractive::Tavrik::SyncReplies::ReadProjectRecord(fuzzing::AsText(data, size), problem);
    fuzzing::Require(record.has_value() == problem.empty(), "a refusal says why, a reading says nothing");
    return 0;
}
