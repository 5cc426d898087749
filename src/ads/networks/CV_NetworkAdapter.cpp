/*
 * Updates one network's status and tells the listeners. Both report methods change the status
 * before they invoke the list, so a listener that reads `Status()` from the adapter it is given
 * sees the new values.
 */
#include "ads/networks/CV_NetworkAdapter.h"

#include "core/ProcessState.h"

namespace VantrelInteractive::Coinvale {

platform::CallbackList<const CV_NetworkAdapter&>& CV_NetworkAdapter::OnStatusChanged() {
    return ProcessState<platform::CallbackList<const CV_NetworkAdapter&>>();
}

void CV_NetworkAdapter::ReportInitialized(bool hasIdentifiers) {
    status_.Initialized = true;
    status_.HasIdentifiers = hasIdentifiers;
    OnStatusChanged().Invoke(*this);
}

void CV_NetworkAdapter::Report(platform::sdk::AdKind kind, AdActivity activity, std::string_view error) {
    status_.Record(kind, activity, error);
    OnStatusChanged().Invoke(*this);
}

}  // namespace VantrelInteractive::Coinvale
