/*
 * Answers zone and expiry questions by forwarding to the shared sandbox ad, so the pointer passed
 * in must not be null.
 */
#include "platform/sdk/adcolony/InterstitialAd.h"

#include <utility>

#include "platform/sdk/SandboxAd.h"

namespace platform::sdk::adcolony {

InterstitialAd::InterstitialAd(std::shared_ptr<SandboxAd> ad) : ad_(std::move(ad)) {}

const std::string& InterstitialAd::ZoneId() const {
    return ad_->adUnit();
}

bool InterstitialAd::Expired() const {
    return ad_->IsExpired();
}

}  // namespace platform::sdk::adcolony
