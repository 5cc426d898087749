/*
 * Keeps the account id in a per-engine slot, so the plugin object need not outlive its
 * construction; constructing another one overwrites the id.
 */
#include "platform/sdk/inmobi/InMobiPlugin.h"

#include "platform/object/Engine.h"

namespace platform::sdk::inmobi {

namespace {

struct InMobiState {
    explicit InMobiState(Engine& /*engine*/) {}
    std::string accountId;
};

}  // namespace

InMobiPlugin::InMobiPlugin(const std::string& accountId) {
    Engine::Current().Slot<InMobiState>().accountId = accountId;
}

const std::string& InMobiPlugin::AccountId() {
    return Engine::Current().Slot<InMobiState>().accountId;
}

}  // namespace platform::sdk::inmobi
