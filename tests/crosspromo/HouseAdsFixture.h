#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AuthorsServerFixture.h"
#include "crosspromo/ICrossPromoEvents.h"
#include "crosspromo/VantrelAds.h"

namespace crosspromo_testing {

/// What the views reported, in order.
struct RecordedEvents final : VantrelInteractive::Coinvale::ICrossPromoEvents {
    using Event = std::pair<VantrelInteractive::Shared::AdTypes, std::string>;
    std::vector<Event> displayed;
    std::vector<Event> clicked;

    void CrossPromoAdDisplayed(VantrelInteractive::Shared::AdTypes adType, std::string_view name) override {
        displayed.emplace_back(adType, name);
    }
    void CrossPromoAdClicked(VantrelInteractive::Shared::AdTypes adType, std::string_view name) override {
        clicked.emplace_back(adType, name);
    }
};

/// The house-ad client on its own object beside the authors' server on the sample content, Ricochet's
/// identity in the shared utilities, the mediation logs on and the shipped view templates.
class HouseAdsFixture : public testing_support::AuthorsServerFixture {
protected:
    HouseAdsFixture();

    /// A fresh client, as at a launch, reporting to `events`.
    VantrelInteractive::Coinvale::VantrelAds& NewClient();
    /// Starts the client's fetch and steps until it is over.
    VantrelInteractive::Coinvale::VantrelAds& Fetch();
    /// The server's log lines that contain the fragment.
    std::vector<std::string> ServerLinesWith(std::string_view fragment);
    /// Writes a file into the data folder, as a download would land it.
    void WriteData(std::string_view relative, std::string_view bytes);

    RecordedEvents events;
};

}  // namespace crosspromo_testing
