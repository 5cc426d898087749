/*
 * Runs placements on sandbox ads kept by placement id in a per-engine state. Initialize loads the
 * two fixed placements, and each ad's listener feeds the global callback lists. A show that closes
 * or fails ends in Finish, which calls the callback given to Show, then the global list, and loads
 * the placement again. A content object holds just the id, so it acts on whichever ad is held at
 * the time.
 */
#include "platform/sdk/unityads/Advertisement.h"

#include <map>
#include <memory>

#include "platform/object/Engine.h"
#include "platform/sdk/PlacementAds.h"
#include "platform/sdk/SandboxAd.h"

namespace platform::sdk::unityads {

namespace {

struct UnityAdsState {
    explicit UnityAdsState(Engine& /*engine*/) {}
    std::map<std::string, MetaData> metaData;
    std::string gameId;
    bool initialized = false;
    bool testMode = false;
    PlacementAds ads{std::string(Advertisement::kNetwork)};
    std::map<std::string, ShowAdPlacementContent::FinishCallback> finishCallbacks;
    CallbackList<const std::string&> ready;
    CallbackList<const std::string&, const std::string&> error;
    CallbackList<const std::string&> started;
    CallbackList<const std::string&, ShowResult> finished;
};

UnityAdsState& State() {
    return Engine::Current().Slot<UnityAdsState>();
}

void Finish(const std::string& placementId, ShowResult result) {
    // The callback is moved out and erased before it runs, so it runs once, and a new one stored
    // by a handler is not erased here. Where none was stored, operator[] adds an empty one, which
    // the test below skips.
    auto callback = std::move(State().finishCallbacks[placementId]);
    State().finishCallbacks.erase(placementId);
    if (callback) callback(result);
    State().finished.Invoke(placementId, result);
    Advertisement::Load(placementId);
}

}  // namespace

void Advertisement::SetMetaData(const MetaData& metaData) {
    // A category already present keeps its entry and the new values are merged into it: setting
    // a=1 and then b=2 leaves both, while setting a=3 overwrites only a.
    auto [entry, added] = State().metaData.try_emplace(metaData.category(), metaData.category());
    for (const auto& [key, value] : metaData.values()) entry->second.Set(key, value);
}

std::optional<std::string> Advertisement::GetMetaData(const std::string& category, const std::string& key) {
    const auto entry = State().metaData.find(category);
    if (entry == State().metaData.end()) return std::nullopt;
    const auto value = entry->second.values().find(key);
    if (value == entry->second.values().end()) return std::nullopt;
    return value->second;
}

void Advertisement::Initialize(const std::string& gameId, bool testMode) {
    UnityAdsState& state = State();
    state.gameId = gameId;
    state.testMode = testMode;
    // Set, like testMode, before the loads: Load passes the mode on, and IsReady answers false
    // until this is true, even for a loaded placement.
    state.initialized = true;
    Load(std::string(kInterstitialPlacement));
    Load(std::string(kRewardedPlacement));
}

bool Advertisement::isInitialized() {
    return State().initialized;
}

bool Advertisement::testMode() {
    return State().testMode;
}

const std::string& Advertisement::gameId() {
    return State().gameId;
}

// A video is skipped when it closes before its reward; an interstitial has nothing to skip to.
void Advertisement::Load(const std::string& placementId) {
    const bool rewarded = placementId == kRewardedPlacement;
    SandboxAd& ad = State().ads.Replace(placementId, rewarded ? AdKind::Rewarded : AdKind::Interstitial);
    // Shared by the rewarded and closed callbacks. It starts true for "video", which therefore
    // closes as Finished, and false for "rewardedVideo", which closes as Skipped unless the reward
    // came first.
    auto watched = std::make_shared<bool>(!rewarded);
    ad.listener.loaded = [placementId] { State().ready.Invoke(placementId); };
    ad.listener.failedToLoad = [placementId](const std::string& error) {
        State().error.Invoke(placementId, error);
    };
    ad.listener.opened = [placementId] { State().started.Invoke(placementId); };
    ad.listener.rewarded = [watched] { *watched = true; };
    ad.listener.closed = [placementId, watched] {
        Finish(placementId, *watched ? ShowResult::Finished : ShowResult::Skipped);
    };
    // A failed show goes through Finish too; otherwise the callback stored by Show would stay
    // behind and the placement would not load again. The error text is dropped, as
    // OnUnityAdsDidError reports failed loads only.
    ad.listener.failedToShow = [placementId](const std::string&) { Finish(placementId, ShowResult::Failed); };
    ad.Load({{"testMode", State().testMode ? "true" : "false"}});
}

bool Advertisement::IsReady(const std::string& placementId) {
    return State().initialized && State().ads.IsLoaded(placementId);
}

std::optional<ShowAdPlacementContent> Advertisement::GetPlacementContent(const std::string& placementId) {
    // An ad held under the id is enough, loaded or not, so test showable before calling Show.
    if (!State().ads.Find(placementId)) return std::nullopt;
    return ShowAdPlacementContent(placementId);
}

bool ShowAdPlacementContent::showable() const {
    return Advertisement::IsReady(placementId_);
}

void ShowAdPlacementContent::Show(FinishCallback finished) {
    // Stored before the show, so that Finish finds it even if the show fails at once. A second
    // Show before the first has ended replaces the callback.
    State().finishCallbacks[placementId_] = std::move(finished);
    State().ads.Show(placementId_);
}

CallbackList<const std::string&>& Advertisement::OnUnityAdsReady() {
    return State().ready;
}

CallbackList<const std::string&, const std::string&>& Advertisement::OnUnityAdsDidError() {
    return State().error;
}

CallbackList<const std::string&>& Advertisement::OnUnityAdsDidStart() {
    return State().started;
}

CallbackList<const std::string&, ShowResult>& Advertisement::OnUnityAdsDidFinish() {
    return State().finished;
}

}  // namespace platform::sdk::unityads
