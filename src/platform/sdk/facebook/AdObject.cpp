#include "platform/sdk/facebook/AdObject.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/SandboxAd.h"

namespace platform::sdk::facebook {

namespace {

/// The full-screen ads the SDK holds on screen, whoever else still holds them.
struct OnScreen {
    std::vector<std::shared_ptr<const AdObject>> ads;
};

std::vector<std::shared_ptr<const AdObject>>& AdsOnScreen() {
    return Engine::Current().Slot<OnScreen>().ads;
}

}  // namespace

AdObject::AdObject(std::string placementId, AdKind kind)
    : placementId_(std::move(placementId)),
      ad_(std::make_shared<SandboxAd>(std::string(kNetwork), kind, placementId_)) {}

void AdObject::Register(GameObject& owner) {
    owner_.Reset(&owner);
}

void AdObject::LoadAd() {
    ad_->listener = {};
    Listen(ad_->listener);
    if (IsFullScreen(ad_->kind())) ReleaseOnClose(ad_->listener);
    ad_->Load({});
}

bool AdObject::IsValid() const {
    return ad_->IsLoaded();
}

// An ad on screen still owes its impression and its close, which end the app's hold on the game, so it
// is only let go of.
void AdObject::Dispose() {
    if (ad_->state() != SandboxAd::State::Showing) ad_->Destroy();
}

void AdObject::ShowFullScreen() {
    AdsOnScreen().push_back(shared_from_this());
    ad_->Show(placementId_);
}

void AdObject::ReleaseOnClose(AdListener& listener) {
    // One hold per show: a refused second show of the ad on screen must not end the first one's.
    const auto release = [weak = weak_from_this()] {
        auto& ads = AdsOnScreen();
        const std::shared_ptr<const AdObject> self = weak.lock();
        const auto held = std::ranges::find(ads, self);
        if (held != ads.end()) ads.erase(held);
    };
    listener.closed = [closed = std::move(listener.closed), release] {
        if (closed) closed();
        release();
    };
    listener.failedToShow = [failed = std::move(listener.failedToShow), release](const std::string& error) {
        if (failed) failed(error);
        release();
    };
}

}  // namespace platform::sdk::facebook
