/*
 * Gives the network adapters their shared rules for loading, retrying, holding the game and paying
 * rewards. An adapter must call LoadStarted for a load and then LoadSucceeded or LoadFailed with
 * its outcome; a per-kind generation number ties a waiting retry to the load that failed. For a
 * rewarded video, ExpectReward arms one payment and ReportReward spends it.
 */
#include "ads/networks/CV_AdapterBase.h"

#include <string>
#include <utility>

#include "ads/Coinvale.h"
#include "ads/FullScreenAdPause.h"
#include "platform/object/GameObject.h"
#include "platform/object/Resources.h"
#include "platform/object/Template.h"
#include "project/SharedUtils.h"

namespace VantrelInteractive::Coinvale {

bool CV_AdapterBase::CanRequest(const std::string& id, std::string_view nullLine,
                                std::string_view requestLine) {
    if (id.empty()) {
        Shared::SharedUtils::ShowMessage_CV(nullLine);
        return false;
    }
    if (!requestLine.empty()) Shared::SharedUtils::ShowMessage_CV(requestLine);
    return true;
}

bool CV_AdapterBase::ReadyOrRequest(bool loaded, const std::function<void()>& request) {
    if (loaded) return true;
    request();
    return false;
}

void CV_AdapterBase::LoadStarted(AdKind kind) {
    ++RetryOf(kind).generation;
    Report(kind, AdActivity::Requested);
}

void CV_AdapterBase::LoadSucceeded(AdKind kind) {
    // A success starts the wait over, so the next failure does not inherit the delay grown by
    // earlier ones.
    RetryOf(kind).backoff.Reset();
    Report(kind, AdActivity::Loaded);
}

void CV_AdapterBase::LoadFailed(AdKind kind, std::function<void()> reload, std::string_view error) {
    Report(kind, AdActivity::Failed, error);
    Retry& retry = RetryOf(kind);
    StartCoroutine(RetryAfter(kind, retry.generation, retry.backoff.NextDelay(), std::move(reload)));
}

platform::Routine CV_AdapterBase::RetryAfter(AdKind kind, int generation, double delay,
                                             std::function<void()> reload) {
    co_await platform::WaitForSecondsRealtime{static_cast<float>(delay)};
    // Example: a load fails at generation 3 and waits; if a new request raises the count to 4
    // meanwhile, 3 no longer matches and this retry ends without loading, so it cannot replace the
    // newer load.
    if (RetryOf(kind).generation == generation) reload();
}

// An ad that fails to show never covered the game, so only the opening event holds it: ending a hold
// on a failure would free the game under another ad still on screen.
void CV_AdapterBase::FullScreenOpened() {
    FullScreenAdPause::Begin();
}

void CV_AdapterBase::FullScreenClosed() {
    FullScreenAdPause::End();
}

platform::GameObject* CV_AdapterBase::CreatePlugin(std::string_view resource) {
    const auto source = platform::Resources::Load<platform::Template>(resource);
    if (!source) {
        Shared::SharedUtils::ShowError_CV("The SDK plug-in '" + std::string(resource) + "' is missing.");
        return nullptr;
    }
    return Instantiate(*source, &gameObject()->transform());
}

void CV_AdapterBase::ExpectReward(Shared::PlacementNames Placement) {
    rewardPlacement = Placement;
    rewardPending_ = true;
}

bool CV_AdapterBase::ReportReward(std::string_view line) {
    if (!rewardPending_) return false;
    // Cleared before the callback, so a report arriving from within it, or a second event for the
    // same video, pays nothing.
    rewardPending_ = false;
    Shared::SharedUtils::ShowMessage_CV(line);
    Report(AdKind::Rewarded, AdActivity::Rewarded);
    if (auto* owner = GetComponent<Coinvale>()) owner->RewardedVideoCompleteCallBack(rewardPlacement);
    return true;
}

}  // namespace VantrelInteractive::Coinvale
