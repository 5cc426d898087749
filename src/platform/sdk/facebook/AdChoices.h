#pragma once

#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace platform::sdk::facebook {

class NativeAd;

/// The network's ad-choices element of a native-ad view, "AdChoices" in templates: it shows the ad's
/// ad-choices text, and a tap on the button of its object opens the page that explains the ad.
class AdChoices final : public Component {
public:
    Ref<Text> label;

    template <class V>
    void Fields(V& v) {
        v("label", label);
    }

    void Awake() override;
    void SetAd(const NativeAd& ad);

private:
    std::string link_;
};

}  // namespace platform::sdk::facebook
