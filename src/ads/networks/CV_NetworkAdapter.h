#pragma once

#include <string_view>

#include "ads/networks/AdActivity.h"
#include "ads/networks/AdNetwork.h"
#include "ads/networks/NetworkStatus.h"
#include "platform/object/CallbackList.h"
#include "platform/object/Component.h"
#include "platform/sdk/AdKind.h"

namespace VantrelInteractive::Coinvale {

/// What every network adapter is: a component of the mediation object. The ad kinds it serves are the
/// interfaces it also implements (`IBanner`, `IInterstitial`, `IRewardedVideo`, `INativeAd`); its set-up
/// with its identifier record is `INetworkBase<T>`.
///
/// Each adapter also keeps its network's `NetworkStatus`: the adapter reports its SDK's loads, failures
/// and rewards, the mediation the set-up and the shows it makes. Reporting writes no log line.
class CV_NetworkAdapter : public platform::Component {
public:
    /// Which network this adapter is; the mediation sets it as it creates the adapter.
    AdNetwork Network = AdNetwork::AdMob;

    const NetworkStatus& Status() const { return status_; }
    /// Told after any adapter's status changed, with that adapter; on the main thread, as the SDK
    /// events that cause it.
    static platform::CallbackList<const CV_NetworkAdapter&>& OnStatusChanged();

    void ReportInitialized(bool hasIdentifiers);
    void Report(platform::sdk::AdKind kind, AdActivity activity, std::string_view error = {});

private:
    NetworkStatus status_;
};

}  // namespace VantrelInteractive::Coinvale
