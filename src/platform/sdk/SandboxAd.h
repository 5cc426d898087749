#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/sdk/AdKind.h"
#include "platform/sdk/AdListener.h"

namespace platform::sdk {

/// One ad object of a sandboxed network SDK, from its load to its end. Shared between the SDK front
/// end that made it and the sandbox that simulates it, so either may let go first.
class SandboxAd : public std::enable_shared_from_this<SandboxAd> {
public:
    enum class State { Idle, Loading, Loaded, Failed, Showing, Finished, Destroyed };

    SandboxAd(std::string network, AdKind kind, std::string adUnit);

    /// Starts a load that lands after the profile's latency; a new load replaces any in flight.
    void Load(std::map<std::string, std::string> extras);
    /// Loaded and not older than the network's expiry.
    bool IsLoaded() const;
    bool IsExpired() const;
    bool HasFailed() const { return state_ == State::Failed; }
    /// Full-screen kinds cover the game until closed; a banner shows as a strip until hidden. `label`
    /// names what the app knows the ad as (its placement, or the ad unit).
    void Show(std::string label);
    void Hide();
    void Destroy();
    /// A banner's screen edge.
    void SetAtTop(bool atTop) { atTop_ = atTop; }
    bool atTop() const { return atTop_; }

    const std::string& network() const { return network_; }
    AdKind kind() const { return kind_; }
    const std::string& adUnit() const { return adUnit_; }
    const std::map<std::string, std::string>& extras() const { return extras_; }
    State state() const { return state_; }

    AdListener listener;

private:
    friend class AdSandbox;

    std::string network_;
    AdKind kind_;
    std::string adUnit_;
    std::map<std::string, std::string> extras_;
    State state_ = State::Idle;
    double loadedAt_ = 0.0;
    double expirySeconds_ = 3600.0;
    int loadGeneration_ = 0;
    bool atTop_ = false;
};

}  // namespace platform::sdk
