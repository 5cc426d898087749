/*
 * Keeps the application id in a slot of the current engine, so it is read back only under the
 * engine it was set in.
 */
#include "platform/sdk/admob/MobileAds.h"

#include "platform/log/Log.h"
#include "platform/object/Engine.h"

namespace platform::sdk::admob {

namespace {

struct AdMobState {
    explicit AdMobState(Engine& /*engine*/) {}
    std::string appId;
};

}  // namespace

void MobileAds::Initialize(std::string_view appId) {
    // An empty id is still stored, replacing any earlier one.
    if (appId.empty())
        Log::Warning("AdMob: initialised without an application id; ads will not fill on a phone");
    Engine::Current().Slot<AdMobState>().appId = std::string(appId);
}

const std::string& MobileAds::AppId() {
    return Engine::Current().Slot<AdMobState>().appId;
}

}  // namespace platform::sdk::admob
