#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AuthorsServerFixture.h"
#include "crosspromo/VantrelAds.h"

namespace crosspromo_testing {

/// The house-ad client on its own object beside the authors' server on the sample content, Ricochet's
/// identity in the shared utilities, the mediation logs on and the shipped view templates.
class HouseAdsFixture : public testing_support::AuthorsServerFixture {
protected:
    HouseAdsFixture();

    /// A fresh client, as at a launch.
    VantrelInteractive::Coinvale::VantrelAds& NewClient();
    /// Starts the client's fetch and steps until it is over.
    VantrelInteractive::Coinvale::VantrelAds& Fetch();
    /// The server's log lines that contain the fragment.
    std::vector<std::string> ServerLinesWith(std::string_view fragment);
    /// Writes a file into the data folder, as a download would land it.
    void WriteData(std::string_view relative, std::string_view bytes);
    /// The started mediation object, which the views report to; its own house-ad fetch stops at once.
    void StartMediation();
    /// How many analytics lines report this house-ad event ("ICON", "Displayed", "Game A").
    int Reported(std::string_view kind, std::string_view action, std::string_view name) const;
};

}  // namespace crosspromo_testing
