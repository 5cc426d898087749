#include "HouseAdsFixture.h"

#include <filesystem>
#include <fstream>

#include "crosspromo/RegisterCrossPromoComponents.h"
#include "platform/audio/AudioSystem.h"
#include "platform/net/ServerAddress.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiSystem.h"
#include "platform/video/VideoComponents.h"
#include "project/SharedUtils.h"

namespace crosspromo_testing {

using namespace VantrelInteractive;

HouseAdsFixture::HouseAdsFixture() {
    platform::RegisterUiComponents(registry);
    platform::RegisterVideoComponents(registry);
    RegisterCrossPromoComponents(registry);
    engine().Start<platform::UiSystem>();
    engine().Start<platform::AudioSystem>();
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
    client->SetEvents(events);
    return *client;
}

Coinvale::VantrelAds& HouseAdsFixture::Fetch() {
    Coinvale::VantrelAds& client = NewClient();
    client.VantrelAdsInit();
    Step(12);
    return client;
}

std::vector<std::string> HouseAdsFixture::ServerLinesWith(std::string_view fragment) {
    std::vector<std::string> found;
    for (const auto& line : ServerLog())
        if (line.find(fragment) != std::string::npos) found.push_back(line);
    return found;
}

void HouseAdsFixture::WriteData(std::string_view relative, std::string_view bytes) {
    const auto file = dataDir() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace crosspromo_testing
