/*
 * Runs the main menu: its arrival, then one handler per button. Waking subscribes to the game
 * manager, starts its initialisation and shows the arrival ads; Start then hands over to the steps
 * shared by the menu screens. Both mode buttons meet in StartMode, which writes the session's
 * scene and mode into the game manager before leaving. The remaining handlers work on panels,
 * links and native dialogues and change no scene.
 */
#include "menus/TVK_MainMenu.h"

#include <optional>

#include "ads/AdsManager.h"
#include "ads/CV_PrivacyConsent.h"
#include "ads/Coinvale.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "core/TVK_SaveSystem.h"
#include "menus/MenuSteps.h"
#include "menus/TVK_StoreManager.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/native/Alert.h"
#include "platform/native/ApplicationExit.h"
#include "platform/native/ShareSheet.h"
#include "platform/native/StoreReview.h"
#include "platform/native/Toast.h"
#include "platform/native/UrlOpener.h"
#include "platform/object/EnumNames.h"
#include "platform/storage/Application.h"
#include "platform/time/Time.h"
#include "project/TVKSettings.h"

namespace VantrelInteractive::Tavrik {

using Coinvale::AdsManager;
using Shared::Platforms;

namespace {

// A link that the settings do not provide makes the press a silent no-op.
void OpenLink(const std::optional<std::string>& url) {
    if (url) platform::UrlOpener::Open(*url);
}

}  // namespace

void TVK_MainMenu::Awake() {
    GameManager& game = GameManager::Instance();
    // Subscribed before InitializeGame, so a notification raised during that call still reaches
    // this menu.
    game.OnGameInitialized.Add(this, &TVK_MainMenu::OnGameInitialized);
    game.InitializeGame();
    ShowArrivalAds();
}

void TVK_MainMenu::ShowArrivalAds() {
    const std::optional<AdPlacements> placement = MenuSteps::ScreenPlacement(PlacementName);
    // Without a placement the method ends before FirstLaunch is touched, so the flag stays set for
    // the next arrival that has one.
    if (!placement) return;
    GameManager& game = GameManager::Instance();
    // Only the placement's own ads are held back on the first arrival; the cross-promotion and the
    // banner below appear on that visit too. The flag lives in the game manager, so a later menu
    // instance finds it cleared.
    if (game.FirstLaunch) {
        game.FirstLaunch = false;
    } else {
        AdsManager::ShowAds(*placement);
    }
    AdsManager::ShowCrosspromoIcon();
    AdsManager::ShowCrosspromoVideoAd();
    AdsManager::ShowBanner(placement->PlacementName);
}

void TVK_MainMenu::OnGameInitialized() {
    // Unsubscribing makes this a one-time step: a later notification cannot close a settings panel
    // the player has opened.
    GameManager::Instance().OnGameInitialized.Remove(this);
    ShowPanel(SettingsScreen.Get(), false);
}

void TVK_MainMenu::Start() {
    MenuSteps::StartScreen(CurrentScene);
}

void TVK_MainMenu::PlayLevelsMode() {
    StartMode(GameMode::LevelMode);
}

void TVK_MainMenu::PlaySurvivalMode() {
    StartMode(GameMode::SurvivalMode);
}

void TVK_MainMenu::StartMode(GameMode mode) {
    // Guards both modes together: after a press on levels, a press on survival during the fade
    // neither changes the mode nor starts a second load. Nothing in this class clears the flag.
    if (StartLoadNextScene) return;
    MenuSteps::PlayButtonSound();
    StartLoadNextScene = true;
    GameManager& game = GameManager::Instance();
    // The scene and mode are stored before GoTo, so they are in place by the time the next scene
    // starts.
    game.SessionStartScene = CurrentScene;
    game.CurrentGameMode = mode;
    MenuSteps::GoTo(mode == GameMode::SurvivalMode ? SurvivalModeScene : NextScene, EnableLoadingScreen);
}

std::string TVK_MainMenu::ShareText() const {
    return std::string(platform::Application::ProductName()) + " - " +
           platform::EnumName(TVKSettings::GetPlatform()) + " Store \n" + ShareMessage;
}

void TVK_MainMenu::ShareGame() {
    // A missing store link is shared as an empty string, and the pointer position goes along with
    // the request.
    platform::ShareRequest request{ShareText(), TVKSettings::GetRateUsURL().value_or(""),
                                   platform::Input::mousePosition()};
    // The callback captures nothing, so it does not depend on this menu still existing when the
    // sheet answers.
    platform::ShareSheet::Share(request, [](platform::ShareResult result) {
        if (result != platform::ShareResult::Closed)
            platform::Alert::Show("Share Successfull", "Thank you for sharing our game.", "Ok");
    });
}

void TVK_MainMenu::OpenSettingsScreen() {
    MenuSteps::PlayButtonSound();
    ShowPanel(SettingsScreen.Get(), true);
}

void TVK_MainMenu::CloseSettingsScreen() {
    MenuSteps::PlayButtonSound();
    ShowPanel(SettingsScreen.Get(), false);
}

void TVK_MainMenu::OpenExitScreen() {
    MenuSteps::PlayButtonSound();
    ShowPanel(ExitScreen.Get(), true);
}

void TVK_MainMenu::CloseExitScreen() {
    MenuSteps::PlayButtonSound();
    ShowPanel(ExitScreen.Get(), false);
}

// Accepts null, so a scene may leave either panel unassigned and its buttons then only play their
// sound.
void TVK_MainMenu::ShowPanel(platform::GameObject* panel, bool show) {
    if (panel) panel->SetActive(show);
}

void TVK_MainMenu::ExitGame() {
    platform::ApplicationExit::Quit(0);
}

void TVK_MainMenu::PrivacyDialogue() {
    Coinvale::Coinvale* mediation = Coinvale::Coinvale::Instance();
    auto* privacy = mediation ? mediation->GetComponent<Coinvale::CV_PrivacyConsent>() : nullptr;
    // Leaves before the time scale is changed, so the game is not put on the consent scale with no
    // dialogue showing.
    if (!privacy || !privacy->ConsentDialogue) {
        platform::Log::Warning("TVK_MainMenu: there is no consent dialogue to open");
        return;
    }
    privacy->ConsentDialogue->SetActive(true);
    platform::Time::SetTimeScale(Coinvale::CV_PrivacyConsent::kConsentTimeScale);
}

void TVK_MainMenu::OpenMoreGames() {
    MenuSteps::PlayButtonSound();
    OpenLink(TVKSettings::GetMoreGamesURL());
}

void TVK_MainMenu::RateGame() {
    // Google and Apple use the system's review request, Amazon opens the rating link if there is
    // one, and other platforms do nothing.
    switch (TVKSettings::GetPlatform()) {
        case Platforms::Google:
        case Platforms::Apple:
            platform::StoreReview::RequestReview();
            break;
        case Platforms::Amazon:
            OpenLink(TVKSettings::GetRateUsURL());
            break;
        default:
            break;
    }
}

void TVK_MainMenu::Facebook() {
    platform::UrlOpener::Open(TVKSettings::GetFacebookURL());
}

void TVK_MainMenu::Instagram() {
    platform::UrlOpener::Open(TVKSettings::GetInstagramURL());
}

void TVK_MainMenu::Youtube() {
    platform::UrlOpener::Open(TVKSettings::GetYoutubeURL());
}

void TVK_MainMenu::ResetGame() {
    TVK_SaveSystem::ResetProgress();
}

void TVK_MainMenu::AskResetGame() {
    MenuSteps::PlayButtonSound();
    platform::Alert::Show(
        "Reset progress?",
        "Your unlocked levels, coins, characters and items will be erased. This cannot be undone.",
        std::vector<std::string>{"Reset", "Cancel"},
        [menu = platform::Ref<TVK_MainMenu>(this)](const std::string& pressed) {
            // The answer arrives as the button's label, so "Reset" must match the list above
            // exactly. The menu is held through a Ref and tested because the alert may be answered
            // after it is gone; nothing is reset then.
            if (!menu || pressed != "Reset") return;
            menu->ResetGame();
            platform::Toast::Show("Progress reset");
        });
}

void TVK_MainMenu::OpenStore() {
    // Without a kept store the press does nothing.
    if (TVK_StoreManager* store = TVK_StoreManager::Instance()) store->OpenStore(false);
}

}  // namespace VantrelInteractive::Tavrik
