// The start-up sync's network data: the sequences built hold at least one network each, all of them
// members of the kind's network list.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorkspace.h"
#include "platform/object/EnumNames.h"
#include "project/sync/SyncReplies.h"

namespace {

template <class Sequences>
void CheckSequences(const Sequences& sequences) {
    for (const auto& sequence : sequences) {
        fuzzing::Require(!sequence.NetworkList.empty(), "a sequence is opened by its first network");
        for (const auto network : sequence.NetworkList)
            fuzzing::Require(!platform::EnumName(network).empty(), "a network is a member");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzWorkspace::Get();
    std::string problem;
    const auto sequences =
        VantrelInteractive::Tavrik::SyncReplies::ReadNetworkData(fuzzing::AsText(data, size), problem);
    fuzzing::Require(sequences.has_value() == problem.empty(), "a refusal says why, a reading says nothing");
    if (sequences) {
        CheckSequences(sequences->Banner);
        CheckSequences(sequences->Interstitial);
        CheckSequences(sequences->RewardedVideo);
        CheckSequences(sequences->Native);
    }
    return 0;
}
