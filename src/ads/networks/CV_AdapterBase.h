#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "ads/CVSettings.h"
#include "ads/RetryBackoff.h"
#include "ads/networks/CV_NetworkAdapter.h"
#include "core/PlacementNames.h"
#include "platform/sdk/AdKind.h"
#include "platform/time/Routine.h"

namespace platform {
class GameObject;
}

namespace VantrelInteractive::Coinvale {

/// What the adapters of the sandboxed networks share beyond their network's own shapes: a failed load
/// is tried again after a growing wait, the game is held while a full-screen ad covers it, and a shown
/// rewarded video pays at most once, however many reward events its network sends.
class CV_AdapterBase : public CV_NetworkAdapter {
public:
    Shared::PlacementNames rewardPlacement = Shared::PlacementNames::MainMenu;

protected:
    using AdKind = platform::sdk::AdKind;

    /// The network's own value for the settings' banner edge.
    template <class Position>
    static Position BannerEdge(Position top, Position bottom) {
        return CVSettings::FetchBannerPosition() == BannerPositions::TOP ? top : bottom;
    }
    /// The network's own value for the settings' banner size.
    template <class Size>
    static Size BannerSizeOf(Size standard, Size smart) {
        return CVSettings::FetchBannerSize() == BannerSizes::STANDARD ? standard : smart;
    }

    /// False, with the kind's "Id is NULL" line, for an empty identifier; else logs `requestLine` (when
    /// given) and answers true.
    static bool CanRequest(const std::string& id, std::string_view nullLine,
                           std::string_view requestLine = {});
    /// True when the kind's ad is `loaded`; otherwise asks for one and answers false, so the sequence moves
    /// on now and finds this network ready on a later walk.
    static bool ReadyOrRequest(bool loaded, const std::function<void()>& request);

    /// A new load of the kind has started: a retry waiting for an earlier one is dropped.
    void LoadStarted(AdKind kind);
    void LoadSucceeded(AdKind kind);
    /// Calls `reload` after the kind's back-off wait unless another load of it starts first; `error` is
    /// the SDK's text, where it gives one, for the network's status.
    void LoadFailed(AdKind kind, std::function<void()> reload, std::string_view error = {});

    /// The SDK's opening and closing events of an interstitial or a rewarded video.
    static void FullScreenOpened();
    static void FullScreenClosed();

    /// The SDK plug-in's object made from its resource under the adapter's object; none (and an error
    /// line) when the resource is missing.
    platform::GameObject* CreatePlugin(std::string_view resource);

    /// Stores the placement and expects one reward for the video about to show.
    void ExpectReward(Shared::PlacementNames Placement);
    /// Logs `line` and reports the expected reward to the mediation object; a second report for the
    /// same video does nothing. True when it reported.
    bool ReportReward(std::string_view line);

private:
    struct Retry {
        RetryBackoff backoff;
        int generation = 0;
    };

    Retry& RetryOf(AdKind kind) { return retries_[static_cast<std::size_t>(kind)]; }
    platform::Routine RetryAfter(AdKind kind, int generation, double delay, std::function<void()> reload);

    std::array<Retry, 4> retries_;
    bool rewardPending_ = false;
};

}  // namespace VantrelInteractive::Coinvale
