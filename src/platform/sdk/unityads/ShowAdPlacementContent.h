#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/sdk/unityads/ShowResult.h"

namespace platform::sdk::unityads {

/// A ready placement's content, which shows it and reports how it ended.
class ShowAdPlacementContent {
public:
    using FinishCallback = std::function<void(ShowResult)>;

    explicit ShowAdPlacementContent(std::string placementId) : placementId_(std::move(placementId)) {}

    bool showable() const;
    void Show(FinishCallback finished = {});

private:
    std::string placementId_;
};

}  // namespace platform::sdk::unityads
