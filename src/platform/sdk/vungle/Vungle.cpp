/*
 * Keeps consent, app id, ads and callback lists in one per-engine state behind static methods.
 * loadAd makes a sandbox ad for a placement and connects it to the lists; isAdvertAvailable and
 * playAd then find it by the same id. Consent is read when a load starts, so a later change
 * reaches only later loads.
 */
#include "platform/sdk/vungle/Vungle.h"

#include "platform/object/Engine.h"
#include "platform/sdk/AdSandbox.h"
#include "platform/sdk/PlacementAds.h"
#include "platform/sdk/SandboxAd.h"

namespace platform::sdk::vungle {

namespace {

struct VungleState {
    explicit VungleState(Engine& /*engine*/) {}
    Consent consent = Consent::Undefined;
    std::string consentVersion;
    std::string appId;
    PlacementAds ads{std::string(Vungle::kNetwork)};
    CallbackList<> initialized;
    CallbackList<const std::string&, bool> playable;
    CallbackList<const std::string&> started;
    CallbackList<const std::string&, const AdFinishedEventArgs&> finished;
};

VungleState& State() {
    return Engine::Current().Slot<VungleState>();
}

}  // namespace

void Vungle::updateConsentStatus(Consent consent, const std::string& consentMessageVersion) {
    State().consent = consent;
    State().consentVersion = consentMessageVersion;
}

Consent Vungle::getConsentStatus() {
    return State().consent;
}

const std::string& Vungle::getConsentMessageVersion() {
    return State().consentVersion;
}

void Vungle::init(const std::string& appId) {
    State().appId = appId;
    // The event goes through the sandbox's delivery, not straight from init. The lambda looks the
    // state up when it runs and so holds no reference to it.
    AdSandbox::Current().Deliver([] { State().initialized.Invoke(); });
}

const std::string& Vungle::appId() {
    return State().appId;
}

void Vungle::loadAd(const std::string& placementId) {
    // The kind of ad follows from the placement's name alone.
    SandboxAd& ad = State().ads.Replace(placementId, PlacementAds::KindByName(placementId));
    // One result per load, so an earlier view cannot count for this one. It starts as not
    // completed, the rewarded callback marks it, and the closed callback hands it to the app.
    auto completed = std::make_shared<AdFinishedEventArgs>();
    ad.listener.loaded = [placementId] { State().playable.Invoke(placementId, true); };
    // Failure uses the same event as success, with false as its flag and without the error text,
    // so handlers have to test the flag.
    ad.listener.failedToLoad = [placementId](const std::string&) {
        State().playable.Invoke(placementId, false);
    };
    ad.listener.opened = [placementId] { State().started.Invoke(placementId); };
    ad.listener.rewarded = [completed] { completed->IsCompletedView = true; };
    ad.listener.closed = [placementId, completed] { State().finished.Invoke(placementId, *completed); };
    // Only Accepted counts as consent: Undefined, the state before updateConsentStatus is called,
    // is sent as "denied".
    ad.Load({{"consent", State().consent == Consent::Accepted ? "accepted" : "denied"}});
}

bool Vungle::isAdvertAvailable(const std::string& placementId) {
    return State().ads.IsLoaded(placementId);
}

void Vungle::playAd(const std::string& placementId) {
    State().ads.Show(placementId);
}

CallbackList<>& Vungle::onInitializeEvent() {
    return State().initialized;
}

CallbackList<const std::string&, bool>& Vungle::adPlayableEvent() {
    return State().playable;
}

CallbackList<const std::string&>& Vungle::onAdStartedEvent() {
    return State().started;
}

CallbackList<const std::string&, const AdFinishedEventArgs&>& Vungle::onAdFinishedEvent() {
    return State().finished;
}

}  // namespace platform::sdk::vungle
