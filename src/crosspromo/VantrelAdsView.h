#pragma once

#include <string>
#include <string_view>

#include "core/AdTypes.h"
#include "crosspromo/HouseAdPicture.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace VantrelInteractive::Coinvale {

/// What every house-ad view does: remember the promoted game and its store link, open the link on each
/// tap and report the display once and every tap to analytics through the mediation object. The cards
/// (all but the full-screen interstitial) hide while a panel that covers them is open.
class VantrelAdsView : public platform::Component {
public:
    std::string appURL;
    std::string appName;

    void OpenURL();

    void OnEnable() override;
    void LateUpdate() override;

protected:
    explicit VantrelAdsView(Shared::AdTypes kind) : kind_(kind) {}

    void Remember(std::string_view name, std::string_view url);
    /// Makes a tap on `button` open the store link; a template without it is reported.
    void OpenOnTap(platform::Button* button);
    void ReportDisplayed();

    static void Show(const platform::Ref<platform::UiImage>& widget, const HouseAdPicture& picture);
    static void Show(const platform::Ref<platform::Text>& widget, std::string_view text);
    /// Moves a view's layout to the world position (PosX, PosY, 0) with no rotation; UI world positions
    /// are screen pixels from the bottom left.
    static void Place(platform::Transform* layout, float PosX, float PosY);

private:
    void HideUnderPanels();

    Shared::AdTypes kind_;
};

}  // namespace VantrelInteractive::Coinvale
