#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/AdTypes.h"
#include "core/Orientation.h"
#include "core/PlacementNames.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/TemplateReference.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {
class GameObject;
}

namespace VantrelInteractive::Coinvale {

class Coinvale;
struct CVDemoSection;

/// Coinvale's demonstration screen, for a developer trying a set-up. Once the mediation has started it
/// makes, for each ad kind the settings hold placements of, a titled section with one button per
/// placement (labelled with its name in upper case) that shows it; until then `CoinvaleLoading` shows.
/// The house-ad buttons of the scene call `ShowHouseAd` and `HideHouseAd`, behind `CrossPromoLoading`
/// until the house ads have been fetched, which says why when the fetch failed. Every reward is logged
/// and told on screen.
class CVDemo final : public platform::Component {
public:
    /// A section's title row and a button, each with its text in a child named "Label".
    platform::TemplateReference SectionTemplate;
    platform::TemplateReference ButtonTemplate;
    /// Where the sections go, in order: an object with a layout group.
    platform::Ref<platform::GameObject> PlacementButtons;
    platform::Ref<platform::GameObject> CoinvaleLoading;
    platform::Ref<platform::GameObject> CrossPromoLoading;
    /// The house-ad panel's line: fetching, or why the house ads will not come.
    platform::Ref<platform::Text> CrossPromoStatus;
    platform::Ref<platform::Text> RewardText;
    /// Side by side in landscape, the buttons taking `LandscapeSplit` of the width on the left; stacked in
    /// portrait, the status taking `PortraitSplit` of the height on top.
    platform::Ref<platform::RectTransform> ButtonsPanel;
    platform::Ref<platform::RectTransform> StatusPanel;
    float LandscapeSplit = 0.4f;
    float PortraitSplit = 0.5f;

    template <class V>
    void Fields(V& v) {
        v("SectionTemplate", SectionTemplate);
        v("ButtonTemplate", ButtonTemplate);
        v("PlacementButtons", PlacementButtons);
        v("CoinvaleLoading", CoinvaleLoading);
        v("CrossPromoLoading", CrossPromoLoading);
        v("CrossPromoStatus", CrossPromoStatus);
        v("RewardText", RewardText);
        v("ButtonsPanel", ButtonsPanel);
        v("StatusPanel", StatusPanel);
        v("LandscapeSplit", LandscapeSplit);
        v("PortraitSplit", PortraitSplit);
    }

    void OnEnable() override;
    void OnDisable() override;
    /// Polled, not awaited: the mediation may start late (after consent) or never (no project id).
    void Update() override;

    void ShowHouseAd(Shared::AdTypes adType);
    void HideHouseAd(Shared::AdTypes adType);
    void ShowConsentDialogue();

private:
    /// Each ad kind's placements: banners, interstitials, rewarded videos, native ads.
    using PlacementLists = std::array<std::vector<Shared::PlacementNames>, 4>;

    static PlacementLists SettingsPlacements();
    void ShowPlacements(const PlacementLists& placements);
    /// Nothing for a kind without placements.
    void AddSection(const CVDemoSection& section, const std::vector<Shared::PlacementNames>& placements);
    void AddButton(std::string label, std::function<void()> onClick);
    platform::GameObject* Add(const platform::TemplateReference& from, std::string label);
    void Arrange(Shared::Orientation orientation);
    void OnRewarded(Shared::PlacementNames placement);
    void ShowCrossPromoState(const Coinvale* coinvale);

    /// The placements the buttons stand for; none before the mediation started.
    std::optional<PlacementLists> shown_;
    std::optional<Shared::Orientation> arranged_;
};

}  // namespace VantrelInteractive::Coinvale
