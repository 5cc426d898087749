#pragma once

#include <filesystem>
#include <string>

#include "core/AdTypes.h"

namespace VantrelInteractive::Coinvale {

/// Whether a house-ad file holds what its record names: a PNG or JPEG picture for an icon or a
/// full-screen image, a video the engine's video decoder plays for a video. A server that answers with
/// an error page, or with a file of another kind, still answers with success; this is where it shows.
class HouseAdFileCheck {
public:
    /// Why the file is not of the kind its record names; empty when it is, and for the kinds no house ad
    /// shows.
    static std::string Fault(const std::filesystem::path& file, Shared::AdTypes kind);

private:
    static std::string PictureFault(const std::filesystem::path& file);
    static std::string VideoFault(const std::filesystem::path& file);
};

}  // namespace VantrelInteractive::Coinvale
