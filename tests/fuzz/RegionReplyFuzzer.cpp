// The region endpoint's reply as the consent step reads it: an empty body or anything but a JSON
// object leaves the region unknown, whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorkspace.h"
#include "ads/GoogleServiceResponse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzWorkspace::Get();
    const auto text = fuzzing::AsText(data, size);
    std::string problem;
    const auto reply = VantrelInteractive::Coinvale::GoogleServiceResponse::Parse(text, problem);
    fuzzing::Require(!reply || !text.empty(), "an empty body gives no reply");
    fuzzing::Require(reply || !problem.empty(), "a reply given up says why");
    if (reply) reply->IsFromEEA();
    return 0;
}
