/*
 * Builds the engine that the game core's tests share. Component types are registered first, so
 * that scenes can name them, then the UI and animator systems start, and the shipped fader files
 * are copied in last.
 */
#include "GameCoreFixture.h"

#include <filesystem>

#include "ads/Coinvale.h"
#include "ads/RegisterAdsComponents.h"
#include "core/GameManager.h"
#include "core/RegisterKitComponents.h"
#include "platform/anim/AnimationComponents.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiSystem.h"

namespace game_testing {

GameCoreFixture::GameCoreFixture() {
    platform::RegisterAnimationComponents(registry);
    // The fader's cover is a UI image.
    platform::RegisterUiComponents(registry);
    VantrelInteractive::RegisterKitComponents(registry);
    VantrelInteractive::RegisterAdsComponents(registry);
    // Set before a test first reads the game manager, because that read makes the kept mediation
    // object.
    VantrelInteractive::Tavrik::GameManager::SetMediationMaker(
        &VantrelInteractive::Coinvale::Coinvale::MakeKeptObject);
    engine().Start<platform::UiSystem>();
    engine().Start<platform::AnimatorSystem>();
    CopyShippedResources("VantrelInteractive/FadeSystem");
}

void GameCoreFixture::CopyShippedResources(std::string_view folder) {
    const std::filesystem::path source =
        std::filesystem::path(RICOCHET_SOURCE_DIR "/assets/Resources") / folder;
    const std::filesystem::path target = assetsDir() / "Resources" / folder;
    // The nested target folders are made first, since a recursive copy does not create missing
    // parents.
    std::filesystem::create_directories(target);
    std::filesystem::copy(source, target, std::filesystem::copy_options::recursive);
}

}  // namespace game_testing
