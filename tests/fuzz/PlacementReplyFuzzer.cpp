// The start-up sync's placement table: every row names members of its enumerations, or nothing is taken.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorkspace.h"
#include "platform/object/EnumNames.h"
#include "project/sync/SyncReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzWorkspace::Get();
    std::string problem;
    const auto rows =
        VantrelInteractive::Tavrik::SyncReplies::ReadPlacements(fuzzing::AsText(data, size), problem);
    // Comparing the two flags checks both directions: rows returned along with a problem fail, and
    // so does a refusal without one.
    fuzzing::Require(rows.has_value() == problem.empty(), "a refusal says why, a reading says nothing");
    if (rows) {
        for (const auto& row : *rows) {
            // An empty name is the sign of a value outside the enumeration. A table without rows
            // passes, as there is nothing to look up.
            fuzzing::Require(!platform::EnumName(row.PlacementName).empty(), "a placement is a member");
            fuzzing::Require(!platform::EnumName(row.PlacementType).empty(), "a placement type is a member");
        }
    }
    return 0;
}
