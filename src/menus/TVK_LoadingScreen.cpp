#include "menus/TVK_LoadingScreen.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "core/FadeSystem.h"
#include "core/GameManager.h"
#include "menus/TVK_SFXController.h"
#include "platform/audio/AudioClip.h"
#include "platform/object/EnumNames.h"
#include "platform/object/Resources.h"
#include "platform/object/SceneManager.h"
#include "platform/time/Time.h"
#include "project/SharedUtils.h"
#include "project/TVKSettings.h"

namespace VantrelInteractive::Tavrik {

using Coinvale::AdsManager;
using Shared::PlacementNames;

namespace {

// The bar chases the load's progress up to here, then slides on to full. A load is done in a frame or
// two, so the bar's rise is all the player waits for: it takes about half a second, then the slide as much.
constexpr float kChaseLimit = 0.8f;
constexpr float kChaseRate = 4.0f;
constexpr float kSlideRate = 5.0f;
constexpr float kActivateAt = 0.98f;
// A held background load reports this progress.
constexpr float kHeldProgress = 0.9f;

// Moves a fraction of the remaining distance; the clamp keeps a long frame from overshooting the
// target.
float Towards(float from, float to, float factor) {
    return from + (to - from) * std::clamp(factor, 0.0f, 1.0f);
}

}  // namespace

void TVK_LoadingScreen::Start() {
    InitializeDisplay();
    StartCoroutine(LoadScene());
    ShowAds();
}

void TVK_LoadingScreen::InitializeDisplay() {
    if (LoadingBar) LoadingBar->SetActive(false);
    if (LoadingIcon) LoadingIcon->SetActive(false);
    // Update continues from the current fill amount, so it has to start at zero.
    if (LoadingBarFill) LoadingBarFill->fillAmount = 0.0f;
    // Any type other than Icon shows the bar.
    platform::Ref<platform::GameObject>& shown = LoadingType == LoadingTypes::Icon ? LoadingIcon : LoadingBar;
    if (shown) shown->SetActive(true);
}

void TVK_LoadingScreen::ShowAds() {
    if (const std::optional<AdPlacements> placement = TVKSettings::GetPlacementByName(PlacementName)) {
        AdsManager::ShowAds(*placement);
    } else {
        Shared::SharedUtils::ShowWarning_TVK("Placement not defined for " +
                                             platform::EnumName(PlacementName) + " in TVKSettings !");
    }
    // The native ad is looked up under a fixed name, independent of PlacementName, and its absence
    // gives no warning. The result is kept so that ActivateScene hides only what was shown.
    NativePlacement = TVKSettings::GetPlacementByName(PlacementNames::LoadingScreen);
    if (NativePlacement) AdsManager::ShowNativeAd(PlacementNames::LoadingScreen);
    AdsManager::ShowCrosspromoNativeAd();
}

platform::Routine TVK_LoadingScreen::LoadScene() {
    co_await platform::WaitForSeconds{DelayTime};
    Async =
        platform::SceneManager::LoadSceneAsync(platform::EnumName(GameManager::Instance().NextSceneToLoad));
    if (!Async) co_return;
    // Must follow the start of the load at once; otherwise the scene could appear before the bar
    // has filled and the fader has covered the screen.
    Async->SetAllowSceneActivation(false);
    co_await platform::WaitUntil{[this] { return Async->isDone(); }};
}

void TVK_LoadingScreen::Update() {
    if (!Async || Async->isDone() || !LoadingBarFill) return;
    float& fill = LoadingBarFill->fillAmount;
    const float step = platform::Time::deltaTime();
    if (fill < kChaseLimit) {
        fill = Towards(fill, Async->progress(), kChaseRate * step);
        return;
    }
    if (fill == 1.0f) return;
    fill = Towards(fill, 1.0f, kSlideRate * step);
    if (fill >= kActivateAt && Async->progress() >= kHeldProgress && !LevelLoadComplete) {
        LevelLoadComplete = true;
        ActivateScene();
    }
}

void TVK_LoadingScreen::ActivateScene() {
    TVK_SFXController* sounds = TVK_SFXController::Available();
    if (GameManager::Instance().NextSceneToLoad == Scenes::GamePlay && sounds) {
        sounds->Initialized = false;
        // The fade belongs to the kept sound controller, so it outlives this screen.
        sounds->StartCoroutine(
            sounds->FadeSwitchAudio(sounds->SoundFadeDuration, TVK_SFXController::FadeType::Out,
                                    platform::Resources::Load<platform::AudioClip>(sounds->GamePlayMusic)));
    }
    if (NativePlacement) AdsManager::HideNativeAd(PlacementNames::LoadingScreen);
    AdsManager::HideCrosspromoNativeAd();
    AdsManager::HideBanner();
    // The scene comes in the moment the fader covers the screen, so the cover lifts as soon as it is
    // full: a fixed wait behind it would only show the player black.
    FadeSystem* fader = FadeSystem::Instance();
    if (fader == nullptr) {
        LetSceneIn();
        return;
    }
    fader->OnSceneLoaded.Add(this, &TVK_LoadingScreen::LetSceneIn);
    fader->LoadScene(std::string());
}

void TVK_LoadingScreen::LetSceneIn() {
    if (FadeSystem* fader = FadeSystem::Instance()) fader->OnSceneLoaded.Remove(this);
    Async->SetAllowSceneActivation(true);
}

}  // namespace VantrelInteractive::Tavrik
