#pragma once

#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace platform::sdk {

class SandboxAd;

/// The sandbox's test creative: a full-screen card over the game naming the network, the ad kind and
/// what the app shows it as, with a close button; a rewarded video counts down in real seconds first,
/// its button skipping until the end, where it rewards. Banners are a strip at their screen edge that
/// reports a tap as the ad's click.
class SandboxCreative final : public Component {
public:
    /// Above the game's canvases, below the system's dialogs.
    static constexpr int kSortingOrder = 31000;

    static GameObject& Create(const SandboxAd& ad, const std::string& label, double videoSeconds);
    static GameObject& CreateBanner(SandboxAd& ad, const std::string& label);

    void Update() override;
    /// The countdown is over: the button now closes.
    void EndCountdown();

private:
    void Build(const SandboxAd& ad, const std::string& label);
    void ShowRemaining();

    double remaining_ = 0.0;
    bool counting_ = false;
    bool rewarded_ = false;
    Ref<Text> countdown_;
    Ref<Text> buttonLabel_;
};

}  // namespace platform::sdk
