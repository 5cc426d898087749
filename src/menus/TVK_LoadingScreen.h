#pragma once

#include <memory>
#include <optional>

#include "core/PlacementNames.h"
#include "menus/LoadingTypes.h"
#include "platform/object/AsyncOperation.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/UiImage.h"
#include "project/AdPlacements.h"

namespace VantrelInteractive::Tavrik {

/// The screen between a menu and the scene it opens (the game manager's `NextSceneToLoad`): shows its
/// placement's ads and a bar or an icon, loads the scene in the background with its activation held, fills
/// the bar smoothly and lets the scene appear behind the fader once the bar is nearly full.
class TVK_LoadingScreen final : public platform::Component {
public:
    /// Game seconds before the background load starts.
    float DelayTime = 3.0f;
    LoadingTypes LoadingType = LoadingTypes::Bar;
    Shared::PlacementNames PlacementName = Shared::PlacementNames::LoadingScreen;
    platform::Ref<platform::GameObject> LoadingBar;
    /// Its fill amount is the progress shown.
    platform::Ref<platform::UiImage> LoadingBarFill;
    platform::Ref<platform::GameObject> LoadingIcon;

    std::shared_ptr<platform::AsyncOperation> Async;
    /// Set once the activation has started.
    bool LevelLoadComplete = false;
    std::optional<AdPlacements> NativePlacement;

    template <class V>
    void Fields(V& v) {
        v("DelayTime", DelayTime);
        v("LoadingType", LoadingType);
        v("PlacementName", PlacementName);
        v("LoadingBar", LoadingBar);
        v("LoadingBarFill", LoadingBarFill);
        v("LoadingIcon", LoadingIcon);
    }

    void Start() override;
    void Update() override;

private:
    void InitializeDisplay();
    void ShowAds();
    platform::Routine LoadScene();
    /// Switches the music, hides the ads and lets the held scene in behind the fader's cover.
    void ActivateScene();
    void LetSceneIn();
};

}  // namespace VantrelInteractive::Tavrik
