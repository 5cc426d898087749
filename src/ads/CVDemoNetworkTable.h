#pragma once

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/TemplateReference.h"
#include "platform/ui/RectTransform.h"

namespace platform {
class GameObject;
}

namespace VantrelInteractive::Coinvale {

class CV_NetworkAdapter;

/// The demo's table of the ad networks, for a developer checking a set-up at a glance: one row per
/// network, made from `RowTemplate` under `Rows`, whose cells (Texts in the children "Network", "SetUp",
/// "Banner", "Interstitial", "Rewarded" and "Native") tell whether the mediation set the network up and
/// what each kind of ad last did. Redrawn whenever a network reports, so it follows the SDKs live.
class CVDemoNetworkTable final : public platform::Component {
public:
    platform::TemplateReference RowTemplate;
    platform::Ref<platform::RectTransform> Rows;

    template <class V>
    void Fields(V& v) {
        v("RowTemplate", RowTemplate);
        v("Rows", Rows);
    }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void Show(platform::GameObject& row, const CV_NetworkAdapter* adapter, bool started);

    std::vector<platform::Ref<platform::GameObject>> rows_;
};

}  // namespace VantrelInteractive::Coinvale
