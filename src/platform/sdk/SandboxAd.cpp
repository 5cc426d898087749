/*
 * Passes an ad's operations on to the engine's shared simulation and works out locally whether a
 * loaded ad is still fresh. Loading and showing hand over a shared pointer to the ad itself, so a
 * shared_ptr must already own it.
 */
#include "platform/sdk/SandboxAd.h"

#include <utility>

#include "platform/sdk/AdSandbox.h"
#include "platform/time/Time.h"

namespace platform::sdk {

SandboxAd::SandboxAd(std::string network, AdKind kind, std::string adUnit)
    : network_(std::move(network)), kind_(kind), adUnit_(std::move(adUnit)) {}

void SandboxAd::Load(std::map<std::string, std::string> extras) {
    if (state_ == State::Destroyed) return;
    extras_ = std::move(extras);
    AdSandbox::Current().StartLoad(shared_from_this());
}

bool SandboxAd::IsLoaded() const {
    return state_ == State::Loaded && !IsExpired();
}

bool SandboxAd::IsExpired() const {
    // Unscaled time ages ads even while the game is paused; at exactly the limit an ad still
    // counts as loaded.
    return state_ == State::Loaded && Time::unscaledTime() - loadedAt_ > expirySeconds_;
}

void SandboxAd::Show(std::string label) {
    AdSandbox::Current().Show(shared_from_this(), std::move(label));
}

void SandboxAd::Hide() {
    AdSandbox::Current().Hide(*this);
}

void SandboxAd::Destroy() {
    AdSandbox::Current().Hide(*this);
    state_ = State::Destroyed;
}

}  // namespace platform::sdk
