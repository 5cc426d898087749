/*
 * Shows a loaded banner and reports one impression per load. Each load runs Listen, which routes
 * the events and clears the impression flag; Show then sets it.
 */
#include "platform/sdk/facebook/AdView.h"

#include "platform/sdk/AdSandbox.h"
#include "platform/sdk/SandboxAd.h"

namespace platform::sdk::facebook {

namespace {

std::string SizeText(AdSize size) {
    switch (size) {
        case AdSize::BANNER_HEIGHT_90:
            return "height 90";
        case AdSize::RECTANGLE_HEIGHT_250:
            return "rectangle 250";
        case AdSize::BANNER_HEIGHT_50:
            break;
    }
    // BANNER_HEIGHT_50 shares this return with any value outside the enum.
    return "height 50";
}

}  // namespace

std::shared_ptr<AdView> AdView::Create(std::string placementId, AdSize size) {
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<AdView>(new AdView(std::move(placementId), size));
}

void AdView::Listen(AdListener& listener) {
    impressionLogged_ = false;
    listener.loaded = Relay(&AdView::AdViewDidLoad);
    listener.failedToLoad = Relay(&AdView::AdViewDidFailWithError);
    listener.clicked = Relay(&AdView::AdViewDidClick);
}

bool AdView::Show(AdPosition position) {
    if (!IsValid()) return false;
    ad().SetAtTop(position == AdPosition::TOP);
    // For a placement "p1" at BANNER_HEIGHT_90 the text is "p1 (height 90)".
    ad().Show(placementId() + " (" + SizeText(size_) + ")");
    // Showing the same load again can move the banner but logs nothing more.
    if (!impressionLogged_) {
        impressionLogged_ = true;
        AdSandbox::Current().Deliver(Relay(&AdView::AdViewWillLogImpression));
    }
    return true;
}

}  // namespace platform::sdk::facebook
