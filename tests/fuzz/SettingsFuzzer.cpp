// The two settings assets: the input is saved as both, each is read by a fresh engine, and the play-time
// look-ups and authoring checks run over what was read.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzWorkspace.h"
#include "ads/CVSettings.h"
#include "core/PlacementNames.h"
#include "project/TVKSettings.h"

namespace {

using VantrelInteractive::Coinvale::CVSettings;
using VantrelInteractive::Shared::PlacementNames;
using VantrelInteractive::Tavrik::TVKSettings;

// The results and messages are dropped: this pass only has to get through whatever values were
// read, so a rejected signature or identifier is no failure.
void LookUpTVKSettings() {
    TVKSettings& settings = TVKSettings::Instance();
    TVKSettings::OverrideSharedData();
    TVKSettings::GetMoreGamesURL();
    TVKSettings::GetRateUsURL();
    std::string message;
    // The settings' own fields are passed back in, which puts the fuzzed text through the checks.
    settings.ValidateSignature(settings.UserSignature, message);
    settings.ValidateBundleIdentifier(settings.Brand, message);
    settings.ValidateAppleID(settings.AppleID, message);
    // The project list can be absent after reading, and it is dereferenced for the call, so it is
    // tested first.
    if (settings.ProjectIDs) settings.VerifyCrossPromos(*settings.ProjectIDs, message);
    settings.SetRateUsURLs();
}

// Each sequence getter feeds the check of the same ad kind, so the checks see the sequences just
// as play-time code would get them.
void LookUpCVSettings() {
    CVSettings& settings = CVSettings::Instance();
    CVSettings::FetchAdMobAdsIDs();
    CVSettings::FetchVungleIDs();
    CVSettings::FetchBannerSize();
    std::string message;
    settings.ValidateBannerSequence(CVSettings::GetBannerAdSequences(), message);
    settings.ValidateInterstitialSequence(CVSettings::GetInterstitialAdSequences(), message);
    settings.ValidateRewardedVideoSequence(CVSettings::GetRewardedAdSequences(), message);
    settings.ValidateNativeAdSequence(CVSettings::GetNativeAdAdSequences(), message);
    settings.SetupAdNetworkIDs();
    settings.CanSyncNetworkData();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& workspace = fuzzing::FuzzWorkspace::Get();
    workspace.Write("assets/Resources/VantrelInteractive/Tavrik/TVKSettings.asset", std::span(data, size));
    workspace.Write("assets/Resources/VantrelInteractive/Coinvale/CVSettings.asset", std::span(data, size));
    // Made after both files are written and kept to the end of the run: the new engine resets
    // process-wide state, so the look-ups do not answer from the previous input's settings.
    const auto engine = workspace.MakeEngine();
    LookUpTVKSettings();
    LookUpCVSettings();
    // Goes through the listed placements whether or not the input configures them, so the look-ups
    // also meet placements that have no entry.
    for (const auto& entry : EnumNames(PlacementNames{})) {
        TVKSettings::GetPlacementByName(entry.value);
        CVSettings::GetInterstitialAdSequenceByPlacement(entry.value);
        CVSettings::GetRewardedVideoSequenceByPlacement(entry.value);
    }
    return 0;
}
