// The house-ad file list: read whole or refused with a reason, whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorkspace.h"
#include "crosspromo/CrossPromoReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzWorkspace::Get();
    std::string problem;
    const auto records =
        VantrelInteractive::Coinvale::CrossPromoReplies::ReadAssetList(fuzzing::AsText(data, size), problem);
    fuzzing::Require(records.has_value() == problem.empty(), "a refusal says why, a reading says nothing");
    return 0;
}
