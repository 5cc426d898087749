// The start-up sync's project record: read whole or refused with a reason, whatever the bytes; a pacing it
// takes has no negative limit.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorkspace.h"
#include "ads/settings/AdPacing.h"
#include "project/sync/SyncReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzWorkspace::Get();
    std::string problem;
    const auto record =
        VantrelInteractive::Tavrik::SyncReplies::ReadProjectRecord(fuzzing::AsText(data, size), problem);
    fuzzing::Require(record.has_value() == problem.empty(), "a refusal says why, a reading says nothing");
    if (record && record->FullScreenPacing) {
        VantrelInteractive::Coinvale::AdPacing rules;
        record->FullScreenPacing->ApplyTo(rules);
        fuzzing::Require(rules.Problem().empty(), "a pacing taken has no negative limit");
    }
    return 0;
}
