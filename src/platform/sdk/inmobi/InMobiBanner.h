#pragma once

#include <string>

#include "platform/sdk/inmobi/InMobiAd.h"
#include "platform/sdk/inmobi/InMobiAdPosition.h"

namespace platform::sdk::inmobi {

/// An InMobi banner of a size in points at a screen position; it shows itself once loaded.
class InMobiBanner final : public InMobiAd {
public:
    InMobiBanner(std::string placementId, int width, int height, InMobiAdPosition position);

    void Destroy();
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_;
    int height_;
};

}  // namespace platform::sdk::inmobi
