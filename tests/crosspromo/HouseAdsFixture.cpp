/*
 * Sets up an engine for the house ads' tests, with requests going to the fixture's own server
 * address and the project's identity fixed. The constructor registers the components, installs the
 * makers, starts the systems and copies the shipped ad templates. Tests then make a client through
 * Fetch() or NewClient(), or start the whole mediation, and read the outcome from the server's log
 * and the engine's log.
 */
#include "HouseAdsFixture.h"

#include <filesystem>
#include <fstream>

#include "ads/Coinvale.h"
#include "ads/RegisterAdsComponents.h"
#include "core/GameManager.h"
#include "core/RegisterKitComponents.h"
#include "crosspromo/RegisterCrossPromoComponents.h"
#include "crosspromo/VantrelAds.h"
#include "platform/audio/AudioSystem.h"
#include "platform/net/ServerAddress.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/AdSandbox.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiSystem.h"
#include "platform/video/VideoComponents.h"
#include "project/SharedUtils.h"

namespace crosspromo_testing {

using namespace VantrelInteractive;

HouseAdsFixture::HouseAdsFixture() {
    platform::RegisterUiComponents(registry);
    platform::RegisterVideoComponents(registry);
    RegisterKitComponents(registry);
    RegisterAdsComponents(registry);
    RegisterCrossPromoComponents(registry);
    Tavrik::GameManager::SetMediationMaker(&Coinvale::Coinvale::MakeKeptObject);
    // The client is added to the host object the mediation passes in, so it lives as long as that
    // object and the reference must not outlive it.
    Coinvale::Coinvale::SetCrossPromoMaker([](platform::GameObject& host) -> Coinvale::ICrossPromo& {
        return *host.AddComponent<Coinvale::VantrelAds>();
    });
    engine().Start<platform::sdk::AdSandbox>();
    engine().Start<platform::UiSystem>();
    engine().Start<platform::AudioSystem>();
    // The base address is set here so that it is in place before any client sends a request.
    platform::ServerAddress::SetBase(Address());
    Shared::SharedUtils::ProjectID() = 1001;
    Shared::SharedUtils::Signature() = kSignature;
    Shared::SharedUtils::Platform() = Shared::Platforms::Google;
    Shared::SharedUtils::Brand() = Shared::Brands::Tundravox;
    Shared::SharedUtils::Category() = Shared::ProjectCategory::Action;
    Shared::SharedUtils::EnableLogs() = true;
    const std::filesystem::path templates = "Resources/VantrelInteractive/Coinvale/VantrelAds";
    std::filesystem::create_directories(assetsDir() / templates);
    std::filesystem::copy(GameAssets() / templates, assetsDir() / templates,
                          std::filesystem::copy_options::recursive);
}

Coinvale::VantrelAds& HouseAdsFixture::NewClient() {
    auto* client = platform::GameObject::Create("Coinvale")->AddComponent<Coinvale::VantrelAds>();
    return *client;
}

Coinvale::VantrelAds& HouseAdsFixture::Fetch() {
    Coinvale::VantrelAds& client = NewClient();
    client.VantrelAdsInit();
    // The reply does not come within the call; these frames give the requests time to finish
    // before a test looks at the client.
    Step(12);
    return client;
}

std::vector<std::string> HouseAdsFixture::ServerLinesWith(std::string_view fragment) {
    std::vector<std::string> found;
    for (const auto& line : ServerLog())
        if (line.find(fragment) != std::string::npos) found.push_back(line);
    return found;
}

void HouseAdsFixture::StartMediation() {
    // Only what InitializeCV() reads during the call sees -1; the fixture's 1001 is back before
    // the next frame.
    Shared::SharedUtils::ProjectID() = -1;
    platform::GameObject::Create("Coinvale")->AddComponent<Coinvale::Coinvale>()->InitializeCV();
    Shared::SharedUtils::ProjectID() = 1001;
}

int HouseAdsFixture::Reported(std::string_view kind, std::string_view action, std::string_view name) const {
    // The text must match the logged line exactly. Kind "A", action "B" and name "C" give
    // "VantrelAds [A] : B -> Application Name : C Platform: Google", the platform being the one
    // set in the constructor.
    return log.Count("Coinvale: GameAnalytics: VantrelAds [" + std::string(kind) +
                     "] : " + std::string(action) + " -> Application Name : " + std::string(name) +
                     " Platform: Google");
}

void HouseAdsFixture::WriteData(std::string_view relative, std::string_view bytes) {
    const auto file = dataDir() / relative;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
    // statement, so the file is complete on return. An existing file is replaced.
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace crosspromo_testing
