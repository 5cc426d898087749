#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/object/Engine.h"
#include "platform/object/Ref.h"
#include "platform/sdk/AdKind.h"
#include "platform/sdk/AdOutcome.h"
#include "platform/sdk/SandboxProfile.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace platform::sdk {

class SandboxAd;
class SandboxCreative;

/// The simulation every sandboxed network SDK shares, one per engine: loads land after the profile's
/// latency and fill or fail by its fill rate (or by a test's script), loaded ads expire (and say so),
/// full-screen ads draw a test creative over the game and banners a strip at their edge. Ad events are queued
/// and delivered on the main thread at the start of the next frame, as a phone SDK's callbacks are.
class AdSandbox {
public:
    static constexpr std::size_t kLoadHistory = 128;

    static constexpr FramePhase kPhase = FramePhase::Poll;

    explicit AdSandbox(Engine& engine);
    static AdSandbox& Current();

    /// Delivers the queued ad events and lands the loads that came due.
    void RunPhase() { Poll(); }

    void StartLoad(std::shared_ptr<SandboxAd> ad);
    void Show(std::shared_ptr<SandboxAd> ad, std::string label);
    void Hide(SandboxAd& ad);
    /// An SDK event that belongs to no ad (start-up done, configuration answered), delivered with the
    /// ad events at the start of the next frame.
    void Deliver(std::function<void()> event) { events_.push_back(std::move(event)); }

    // What the test controller scripts and reads.

    void Script(const std::string& network, AdKind kind, AdOutcome outcome);
    void FailNextShow(const std::string& network, AdKind kind, std::string error);
    void CompletePendingLoads();
    /// The full-screen ad on screen, or none.
    SandboxAd* Showing() const { return showing_.get(); }
    /// The creative's close (or, before a video's end, skip) button.
    void Close();
    /// Ends the showing video's countdown now: it rewards.
    void FinishVideo();
    /// One more reward event for the showing or last shown video, as some networks send twice.
    void SendReward();
    /// A tap on the ad's creative: its click event follows.
    void Click(SandboxAd& ad);
    /// The loads started, oldest first: the ad as it was asked for. Only the last `kLoadHistory` are
    /// kept, so a long session does not hold on to every ad it ever asked for.
    const std::vector<std::shared_ptr<SandboxAd>>& loads() const { return loads_; }
    /// The banner strips on screen.
    int VisibleBanners() const { return static_cast<int>(banners_.size()); }
    const SandboxProfile& profile();

private:
    struct PendingLoad {
        std::weak_ptr<SandboxAd> ad;
        int generation;
        double due;
    };
    using Key = std::pair<std::string, AdKind>;

    void Poll();
    void Land(SandboxAd& ad);
    void Expire(double now);
    AdOutcome NextOutcome(const SandboxAd& ad);
    std::optional<std::string> ShowRefusal(const SandboxAd& ad);
    void ShowBanner(SandboxAd& ad, const std::string& label);
    void Post(SandboxAd& ad, std::function<void(SandboxAd&)> deliver);

    std::optional<SandboxProfile> profile_;
    std::mt19937 random_;
    std::vector<PendingLoad> pending_;
    std::vector<PendingLoad> expiries_;  ///< loaded ads, due at their expiry
    std::vector<std::function<void()>> events_;
    std::map<Key, std::deque<AdOutcome>> scripted_;
    std::map<Key, std::string> failShow_;
    std::vector<std::shared_ptr<SandboxAd>> loads_;
    std::shared_ptr<SandboxAd> showing_;
    std::weak_ptr<SandboxAd> lastShown_;
    Ref<GameObject> creative_;
    std::map<const SandboxAd*, Ref<GameObject>> banners_;
};

}  // namespace platform::sdk
