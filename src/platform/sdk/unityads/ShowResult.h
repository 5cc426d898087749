#pragma once

namespace platform::sdk::unityads {

/// How a shown placement ended: only `Finished` means the video was watched to its end.
enum class ShowResult { Failed, Skipped, Finished };

}  // namespace platform::sdk::unityads
