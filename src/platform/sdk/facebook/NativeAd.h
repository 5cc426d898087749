#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/sdk/facebook/AdObject.h"
#include "platform/storage/Image.h"

namespace platform {
class Button;
}

namespace platform::sdk::facebook {

/// An Audience Network native ad of one placement: the app lays out its texts and pictures in a view of
/// its own and registers the parts that show the pictures and take taps. The sandbox serves a few test
/// advertisers in turn, one per load.
class NativeAd final : public AdObject {
public:
    using Picture = std::shared_ptr<const Image>;

    static std::shared_ptr<NativeAd> Create(std::string placementId);

    std::function<void()> NativeAdDidLoad;
    std::function<void(const std::string& error)> NativeAdDidFailWithError;
    std::function<void()> NativeAdWillLogImpression;
    std::function<void()> NativeAdDidClick;

    // The loaded ad's assets; empty until a load has filled.

    const std::string& AdvertiserName() const { return advertiserName_; }
    const std::string& SocialContext() const { return socialContext_; }
    const std::string& Body() const { return body_; }
    const std::string& CallToAction() const { return callToAction_; }
    /// The word the network puts on every native ad, in the device's language.
    const std::string& SponsoredTranslation() const { return sponsoredTranslation_; }
    const std::string& AdChoicesText() const { return adChoicesText_; }
    const std::string& AdChoicesLinkURL() const { return adChoicesLinkURL_; }
    const Picture& IconImage() const { return iconImage_; }
    const Picture& CoverImage() const { return coverImage_; }

    /// Shows the cover in the media view's image and the icon in the icon's, makes each button report a
    /// tap as the ad's click and logs the impression. Does nothing unless the ad is valid; call it once
    /// per view, as every call adds the buttons' click again.
    void RegisterForInteraction(GameObject* mediaView, GameObject* iconImage,
                                std::span<Button* const> clickable);

private:
    explicit NativeAd(std::string placementId) : AdObject(std::move(placementId), AdKind::Native) {}
    void Listen(AdListener& listener) override;
    void FillFromSample();

    std::string advertiserName_;
    std::string socialContext_;
    std::string body_;
    std::string callToAction_;
    std::string sponsoredTranslation_;
    std::string adChoicesText_;
    std::string adChoicesLinkURL_;
    Picture iconImage_;
    Picture coverImage_;
};

}  // namespace platform::sdk::facebook
