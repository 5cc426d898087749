// The start-up sync's placement table and its pacing changes: every row names members of its enumerations
// and every pacing limit is zero or above, or nothing is taken.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorkspace.h"
#include "ads/settings/AdPacing.h"
#include "platform/object/EnumNames.h"
#include "project/sync/SyncReplies.h"

namespace {

using VantrelInteractive::Tavrik::SyncReplies;

// Reads the same body again with a second reader and a problem text of its own, so neither
// reader's verdict can hide or spoil the other's.
void CheckPacing(std::string_view body) {
    std::string problem;
    const auto changes = SyncReplies::ReadPlacementPacing(body, problem);
    fuzzing::Require(changes.has_value() == problem.empty(),
                     "a pacing refusal says why, a reading says nothing");
    if (!changes) return;
    for (const auto& [placement, pacing] : *changes) {
        fuzzing::Require(!platform::EnumName(placement).empty(), "a paced placement is a member");
        // Starts from a default AdPacing for each placement, so a limit applied for one row cannot
        // carry over and mask the next one's.
        VantrelInteractive::Coinvale::AdPacing rules;
        pacing.ApplyTo(rules);
        fuzzing::Require(rules.Problem().empty(), "a pacing taken has no negative limit");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzWorkspace::Get();
    const std::string_view body = fuzzing::AsText(data, size);
    std::string problem;
    const auto rows = SyncReplies::ReadPlacements(body, problem);
    // Fails both ways round: rows returned together with a problem text, or no rows and no reason
    // given.
    fuzzing::Require(rows.has_value() == problem.empty(), "a refusal says why, a reading says nothing");
    if (rows) {
        for (const auto& row : *rows) {
            fuzzing::Require(!platform::EnumName(row.PlacementName).empty(), "a placement is a member");
            fuzzing::Require(!platform::EnumName(row.PlacementType).empty(), "a placement type is a member");
        }
    }
    // Stands outside the test on rows, because a body refused as a placement table may still be
    // read for its pacing.
    CheckPacing(body);
    return 0;
}
