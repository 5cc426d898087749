/*
 * Prepares the ground for the ad tests: the engine services and components the mediation needs, a
 * settings asset, and the calls that make and start the mediation object. The constructor writes
 * plain, unpaced settings; a test that needs others writes them before StartMediation(), which
 * creates the object, starts it and lets a second pass. LinesWith() then picks out the captured
 * log lines that a test compares.
 */
#include "AdsFixture.h"

#include <filesystem>

#include "ads/Coinvale.h"
#include "ads/RegisterAdsComponents.h"
#include "core/GameManager.h"
#include "core/RegisterKitComponents.h"
#include "platform/audio/AudioSystem.h"
#include "platform/net/WebRequests.h"
#include "platform/object/GameObject.h"
#include "platform/object/Json.h"
#include "platform/sdk/AdSandbox.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiSystem.h"
#include "project/SharedUtils.h"
#include "project/TVKSettings.h"

namespace ads_testing {

using namespace VantrelInteractive::Coinvale;

AdsFixture::AdsFixture() {
    platform::RegisterUiComponents(registry);
    VantrelInteractive::RegisterKitComponents(registry);
    VantrelInteractive::RegisterAdsComponents(registry);
    // Tests that go through the game manager get their mediation object from this maker, the
    // others from CreateCoinvale().
    VantrelInteractive::Tavrik::GameManager::SetMediationMaker(
        &VantrelInteractive::Coinvale::Coinvale::MakeKeptObject);
    engine().Start<platform::sdk::AdSandbox>();
    // The mediation's start asks the authors' server for house ads.
    engine().Start<platform::WebRequests>();
    engine().Start<platform::UiSystem>();
    engine().Start<platform::AudioSystem>();
    // The game manager copies the kit settings' switch over the shared one, so both are on.
    VantrelInteractive::Tavrik::TVKSettings::Instance().EnableLogs = true;
    VantrelInteractive::Shared::SharedUtils::EnableLogs() = true;
    WriteSettings(BasicSettings());
    CopyShippedResources("VantrelInteractive/Coinvale/Privacy");
}

void AdsFixture::CopyShippedResources(std::string_view folder) {
    const std::filesystem::path target = assetsDir() / "Resources" / folder;
    std::filesystem::create_directories(target);
    // Without an overwrite option std::filesystem::copy throws when a file is already there, so a
    // test can copy the same folder only once.
    std::filesystem::copy(GameAssets() / "Resources" / folder, target,
                          std::filesystem::copy_options::recursive);
}

CVSettings AdsFixture::BasicSettings() {
    CVSettings settings;
    settings.AdMob = true;
    settings.AdMob_Google =
        AdMobIDs("app-google", "banner-google", "interstitial-google", "rewarded-google", "");
    // Unpaced: the tests of other behaviours show full-screen ads back to back.
    settings.FullScreenPacing = AdPacing{};
    return settings;
}

// Writes the asset only; it does not itself touch CVSettings::Instance(), which tests change
// directly for rules set later.
void AdsFixture::WriteSettings(const CVSettings& settings) {
    WriteResource("VantrelInteractive/Coinvale/CVSettings", platform::ToJson(settings));
}

Coinvale& AdsFixture::CreateCoinvale() {
    return *platform::GameObject::Create("Coinvale")->AddComponent<Coinvale>();
}

Coinvale& AdsFixture::StartMediation() {
    Coinvale& coinvale = CreateCoinvale();
    coinvale.InitializeCV();
    StepSeconds(1.0);
    return coinvale;
}

// The match is case-sensitive and the texts are copied, so a result outlives a later log.Clear().
std::vector<std::string> AdsFixture::LinesWith(std::string_view fragment) const {
    std::vector<std::string> found;
    for (const auto& line : log.Lines())
        if (line.text.find(fragment) != std::string::npos) found.push_back(line.text);
    return found;
}

}  // namespace ads_testing
