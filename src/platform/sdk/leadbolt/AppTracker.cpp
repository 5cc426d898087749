/*
 * Keeps the session settings, the ads and the callback lists in one per-engine state behind static
 * methods. cacheModule makes and loads a sandbox ad under the module's name, loadModule shows it,
 * and the listener reports each step with that name. startSession has to come first, as the API
 * key is read when a load begins.
 */
#include "platform/sdk/leadbolt/AppTracker.h"

#include <memory>

#include "platform/object/Engine.h"
#include "platform/sdk/PlacementAds.h"
#include "platform/sdk/SandboxAd.h"

namespace platform::sdk::leadbolt {

namespace {

struct LeadboltState {
    explicit LeadboltState(Engine& /*engine*/) {}
    AppTrackerOrientation orientation = AppTrackerOrientation::Portrait;
    std::string apiKey;
    bool autoCache = false;
    PlacementAds modules{std::string(AppTracker::kNetwork)};
    CallbackList<const std::string&> cached;
    CallbackList<const std::string&, const std::string&> failed;
    CallbackList<const std::string&> loaded;
    CallbackList<const std::string&, bool> closed;
};

LeadboltState& State() {
    return Engine::Current().Slot<LeadboltState>();
}

}  // namespace

void AppTracker::setOrientation(AppTrackerOrientation orientation) {
    State().orientation = orientation;
}

AppTrackerOrientation AppTracker::orientation() {
    return State().orientation;
}

void AppTracker::startSession(const std::string& apiKey, bool autoCache) {
    State().apiKey = apiKey;
    State().autoCache = autoCache;
}

const std::string& AppTracker::apiKey() {
    return State().apiKey;
}

void AppTracker::cacheModule(const std::string& module) {
    // Any other name gives an interstitial, so a misspelt reward module still loads, but as the
    // wrong kind.
    const bool reward = module == kRewardModule;
    SandboxAd& ad = State().modules.Replace(module, reward ? AdKind::Rewarded : AdKind::Interstitial);
    // Shared by the rewarded and closed callbacks and made anew for each caching, so a reward from
    // one show cannot count for the next. A module closed with no reward reports false.
    auto rewarded = std::make_shared<bool>(false);
    ad.listener.loaded = [module] { State().cached.Invoke(module); };
    ad.listener.failedToLoad = [module](const std::string& error) { State().failed.Invoke(module, error); };
    // Loaded means on screen here: the end of loading is reported as cached, and this event
    // follows loadModule.
    ad.listener.opened = [module] { State().loaded.Invoke(module); };
    ad.listener.rewarded = [rewarded] { *rewarded = true; };
    ad.listener.closed = [module, rewarded] {
        State().closed.Invoke(module, *rewarded);
        // A handler that cached the module again already did the SDK's work.
        const SandboxAd* held = State().modules.Find(module);
        // autoCache is read at the close, so a later startSession also changes what happens to
        // modules cached before it.
        if (State().autoCache && held && held->state() == SandboxAd::State::Finished) cacheModule(module);
    };
    ad.Load({{"apiKey", State().apiKey}});
}

bool AppTracker::isAdReady(const std::string& module) {
    return State().modules.IsLoaded(module);
}

void AppTracker::loadModule(const std::string& module) {
    State().modules.Show(module);
}

CallbackList<const std::string&>& AppTracker::onModuleCached() {
    return State().cached;
}

CallbackList<const std::string&, const std::string&>& AppTracker::onModuleFailed() {
    return State().failed;
}

CallbackList<const std::string&>& AppTracker::onModuleLoaded() {
    return State().loaded;
}

CallbackList<const std::string&, bool>& AppTracker::onModuleClosed() {
    return State().closed;
}

}  // namespace platform::sdk::leadbolt
