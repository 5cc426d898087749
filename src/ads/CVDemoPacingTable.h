#pragma once

#include <optional>
#include <vector>

#include "core/PlacementNames.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/TemplateReference.h"
#include "platform/ui/RectTransform.h"

namespace platform {
class GameObject;
}

namespace VantrelInteractive::Coinvale {

/// The demo's table of full-screen pacing, for a developer tuning the rules: a row for all full-screen
/// ads together and one per placement that has interstitials or rules of its own, each with its rules and
/// what they allow now ("shown", "paced for 23 s more", "capped for the session"), followed every frame.
/// Rows are made from `RowTemplate` under `Rows`, with Texts in the children "Placement", "Rules", "Now".
class CVDemoPacingTable final : public platform::Component {
public:
    platform::TemplateReference RowTemplate;
    platform::Ref<platform::RectTransform> Rows;

    template <class V>
    void Fields(V& v) {
        v("RowTemplate", RowTemplate);
        v("Rows", Rows);
    }

    /// Polled: the server's rules and the clock change what the rows say without telling anyone.
    void Update() override;

private:
    /// None stands for all full-screen ads.
    using Scope = std::optional<Shared::PlacementNames>;

    static std::vector<Scope> Scopes();
    void MakeRows(const std::vector<Scope>& scopes);

    std::vector<Scope> scopes_;
    std::vector<platform::Ref<platform::GameObject>> rows_;
};

}  // namespace VantrelInteractive::Coinvale
