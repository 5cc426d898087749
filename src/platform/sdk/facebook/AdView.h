#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/facebook/AdObject.h"
#include "platform/sdk/facebook/AdPosition.h"
#include "platform/sdk/facebook/AdSize.h"

namespace platform::sdk::facebook {

/// An Audience Network banner of one placement: loaded hidden, shown at a screen edge, gone when
/// disposed. Its first show after each load logs an impression; a tap on it is a click.
class AdView final : public AdObject {
public:
    static std::shared_ptr<AdView> Create(std::string placementId, AdSize size);

    std::function<void()> AdViewDidLoad;
    std::function<void(const std::string& error)> AdViewDidFailWithError;
    std::function<void()> AdViewWillLogImpression;
    std::function<void()> AdViewDidClick;

    /// False, showing nothing, unless the banner is loaded.
    bool Show(AdPosition position);
    AdSize size() const { return size_; }

private:
    AdView(std::string placementId, AdSize size)
        : AdObject(std::move(placementId), AdKind::Banner), size_(size) {}
    void Listen(AdListener& listener) override;

    AdSize size_;
    bool impressionLogged_ = false;
};

}  // namespace platform::sdk::facebook
