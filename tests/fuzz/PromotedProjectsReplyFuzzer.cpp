// The house-ad project list (two lines, the first with its "Id" keys renamed): each listed project keeps
// only statements about itself.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorkspace.h"
#include "crosspromo/CrossPromoReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzWorkspace::Get();
    std::string problem;
    const auto projects = VantrelInteractive::Coinvale::CrossPromoReplies::ReadProjectList(
        fuzzing::AsText(data, size), problem);
    fuzzing::Require(projects.has_value() == problem.empty(), "a refusal says why, a reading says nothing");
    return 0;
}
