#include "crosspromo/VantrelAdsView.h"

#include "ads/Coinvale.h"
#include "crosspromo/HouseAdCover.h"
#include "platform/native/UrlOpener.h"
#include "platform/object/EnumNames.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "project/SharedUtils.h"

namespace VantrelInteractive::Coinvale {

namespace {

/// The mediation object owns the house-ad client, so it exists whenever a view is built by it.
Coinvale* Reporter() {
    Coinvale* coinvale = Coinvale::Instance();
    if (coinvale == nullptr)
        Shared::SharedUtils::ShowWarning_CV("No mediation object to report a house ad to.");
    return coinvale;
}

}  // namespace

void VantrelAdsView::OpenURL() {
    // The link opens before the report, so a tap still reaches the store when there is no
    // mediation object.
    platform::UrlOpener::Open(appURL);
    if (Coinvale* coinvale = Reporter()) coinvale->CrossPromoAdClicked(kind_, appName);
}

void VantrelAdsView::OnEnable() {
    HideUnderPanels();
}

void VantrelAdsView::LateUpdate() {
    HideUnderPanels();
}

// The view's own canvas goes dark, so a card neither draws nor takes taps under the panel, while its
// video and its place in the rotation carry on.
void VantrelAdsView::HideUnderPanels() {
    if (kind_ == Shared::AdTypes::INTERSTITIAL) return;
    if (auto* canvas = GetComponent<platform::Canvas>()) canvas->SetEnabled(!HouseAdCover::AnyOpen());
}

void VantrelAdsView::Remember(std::string_view name, std::string_view url) {
    // Copies both views into owned strings, since a tap can come long after the caller's text is
    // gone.
    appName = name;
    appURL = url;
}

void VantrelAdsView::OpenOnTap(platform::Button* button) {
    if (button == nullptr) {
        Shared::SharedUtils::ShowWarning_CV("The " + platform::EnumName(kind_) +
                                            " house ad has no download button; it cannot be tapped.");
        return;
    }
    button->onClick.AddListener([view = platform::Ref<VantrelAdsView>(this)] {
        if (view) view->OpenURL();
    });
}

void VantrelAdsView::ReportDisplayed() {
    if (Coinvale* coinvale = Reporter()) coinvale->CrossPromoAdDisplayed(kind_, appName);
}

void VantrelAdsView::Show(const platform::Ref<platform::UiImage>& widget, const HouseAdPicture& picture) {
    if (widget) widget->SetPicture(picture);
}

void VantrelAdsView::Show(const platform::Ref<platform::Text>& widget, std::string_view text) {
    if (widget) widget->text = text;
}

void VantrelAdsView::Place(platform::Transform* layout, float PosX, float PosY) {
    if (layout == nullptr) {
        Shared::SharedUtils::ShowWarning_CV("The house ad has no layout to place.");
        return;
    }
    layout->SetPosition({PosX, PosY, 0.0f});
    // glm::quat takes w first, so these values are the identity rotation.
    layout->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace VantrelInteractive::Coinvale
