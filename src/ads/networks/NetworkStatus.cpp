/*
 * Folds each reported activity into the entry of its ad kind, overwriting the last activity and
 * adding to the tallies of ads shown and rewarded.
 */
#include "ads/networks/NetworkStatus.h"

#include <string>

namespace VantrelInteractive::Coinvale {

void NetworkStatus::Record(platform::sdk::AdKind kind, AdActivity activity, std::string_view error) {
    AdKindStatus& status = Kinds[static_cast<std::size_t>(kind)];
    status.Last = activity;
    // Each activity other than Failed clears the text, so an old error does not outlast the next
    // event.
    status.Error = activity == AdActivity::Failed ? std::string(error) : std::string();
    if (activity == AdActivity::Shown) ++status.Shown;
    if (activity == AdActivity::Rewarded) ++status.Rewarded;
}

}  // namespace VantrelInteractive::Coinvale
