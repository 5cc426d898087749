#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/object/Ref.h"
#include "platform/sdk/AdKind.h"
#include "platform/sdk/AdListener.h"

namespace platform {
class GameObject;
}

namespace platform::sdk {
class SandboxAd;
}

namespace platform::sdk::facebook {

/// What every Audience Network ad object is: one placement's ad, loaded, judged valid, shown and
/// disposed, whose delegates are called only once it is registered to a scene object and only while
/// that object lives. Made shared (each type's `Create`), so the SDK can hold an ad on screen until it
/// has closed even when the app has let go of it.
class AdObject : public std::enable_shared_from_this<AdObject> {
public:
    static constexpr std::string_view kNetwork = "FacebookAds";

    virtual ~AdObject() = default;
    AdObject(const AdObject&) = delete;
    AdObject& operator=(const AdObject&) = delete;

    const std::string& placementId() const { return placementId_; }
    /// The object whose life bounds the delegates' calls.
    void Register(GameObject& owner);
    void LoadAd();
    /// Loaded and not yet expired.
    bool IsValid() const;
    /// No further event reaches the delegates, except those of an ad on screen, up to its close.
    void Dispose();

protected:
    AdObject(std::string placementId, AdKind kind);

    /// Routes the sandbox ad's events to the type's delegates; done at each load.
    virtual void Listen(AdListener& listener) = 0;
    /// A delegate member of the type `Self`, called when set, while the ad is kept and its owner lives.
    template <class Self, class... Args>
    std::function<void(Args...)> Relay(std::function<void(Args...)> Self::*delegate);
    /// Covers the app with the ad, which names itself by its placement.
    void ShowFullScreen();
    SandboxAd& ad() const { return *ad_; }

private:
    bool Delivers() const { return static_cast<bool>(owner_); }
    /// The ad's close or its refused show ends the SDK's hold on it.
    void ReleaseOnClose(AdListener& listener);

    std::string placementId_;
    std::shared_ptr<SandboxAd> ad_;
    Ref<GameObject> owner_;
};

template <class Self, class... Args>
std::function<void(Args...)> AdObject::Relay(std::function<void(Args...)> Self::*delegate) {
    return [weak = weak_from_this(), delegate](Args... args) {
        const std::shared_ptr<AdObject> self = weak.lock();
        if (!self || !self->Delivers()) return;
        if (const auto& call = static_cast<Self&>(*self).*delegate) call(args...);
    };
}

}  // namespace platform::sdk::facebook
