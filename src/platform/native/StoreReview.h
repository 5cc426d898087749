#pragma once

#include <string>

namespace platform {

/// The store's in-app review request. A desktop has no review prompt: the request is logged and the
/// rate page opened through the UrlOpener (recorded there in headless runs).
class StoreReview {
public:
    static void RequestReview();
    /// The page the request opens on the current engine; by default the app's Google Play page.
    static void SetRatePage(std::string url);
    /// How often a review was asked for on the current engine.
    static int requests();

private:
    struct State;
};

}  // namespace platform
