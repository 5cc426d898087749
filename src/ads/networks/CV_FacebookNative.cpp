/*
 * Fills a native-ad view from the ad it is given and registers the view's parts with the network,
 * passing over labels that are not assigned.
 */
#include "ads/networks/CV_FacebookNative.h"

#include <array>
#include <string>

#include "platform/object/GameObject.h"

namespace VantrelInteractive::Coinvale {

namespace {

void SetText(const platform::Ref<platform::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void CV_FacebookNative::Awake() {
    if (NativeAdPanel) NativeAdPanel->SetActive(false);
}

void CV_FacebookNative::RegisterNativeAd(std::shared_ptr<platform::sdk::facebook::NativeAd> ad) {
    if (NativeAdPanel) NativeAdPanel->SetActive(true);
    // A repeat with the same ad stops here, after the panel has been shown again, so registration
    // and texts are done once per ad.
    if (!ad || ad == nativeAd) return;
    nativeAd = std::move(ad);
    const std::array<platform::Button*, 1> clickable{callToActionButton.Get()};
    nativeAd->RegisterForInteraction(mediaView.Get(), iconImage.Get(), clickable);
    if (adChoices) adChoices->SetAd(*nativeAd);
    SetText(advertiserName, nativeAd->AdvertiserName());
    SetText(socialContext, nativeAd->SocialContext());
    SetText(body, nativeAd->Body());
    SetText(sponsored, nativeAd->SponsoredTranslation());
    platform::Text* label = callToActionButton
                                ? callToActionButton->gameObject()->GetComponentInChildren<platform::Text>()
                                : nullptr;
    if (label != nullptr) label->text = nativeAd->CallToAction();
}

void CV_FacebookNative::HideNativeAd() {
    // The whole view object goes, not just the panel, so the caller must clear its reference and
    // make a new view for the next ad.
    Destroy(gameObject());
}

}  // namespace VantrelInteractive::Coinvale
