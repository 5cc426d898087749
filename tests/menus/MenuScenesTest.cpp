// The shipped menu scenes laid out on a phone held sideways and upright, with the network banner that
// the main menu starts along the bottom edge.

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "ads/Coinvale.h"
#include "app/Game.h"
#include "core/FadeSystem.h"
#include "core/GameManager.h"
#include "core/PlacementNames.h"
#include "menus/TVK_MainMenu.h"
#include "menus/TVK_StoreManager.h"
#include "platform/net/ServerAddress.h"
#include "platform/object/GameObject.h"
#include "platform/object/Resources.h"
#include "platform/object/Template.h"
#include "platform/object/Transform.h"
#include "platform/sdk/SandboxCreative.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace menus_testing {
namespace {

using platform::GameObject;
using platform::Rect;

struct LayoutCase {
    const char* scene;
    bool portrait;
    /// Whether the banner may be up on this screen: every screen after the splash.
    bool banner;
};

std::ostream& operator<<(std::ostream& out, const LayoutCase& c) {
    return out << c.scene << (c.portrait ? " upright" : " sideways");
}

std::string Name(const testing::TestParamInfo<LayoutCase>& info) {
    return std::string(info.param.scene) + (info.param.portrait ? "Portrait" : "Landscape");
}

class MenuScenesTest : public testing_support::EngineFixture, public testing::WithParamInterface<LayoutCase> {
protected:
    MenuScenesTest() : EngineFixture(GameAssets()) {
        app::RegisterAllComponents(registry);
        app::StartServices(engine());
        platform::ServerAddress::SetBase("http://127.0.0.1:1");
    }

    /// The scene on the case's screen, with the banner up when the case has one; the banner's top edge
    /// in pixels from the top of the screen, or the screen's height.
    float Open() {
        if (GetParam().portrait) engine().SetScreenSize(720, 1280);
        engine().LoadSceneNow(
            *platform::Template::Read(assetsDir() / "Scenes" / (std::string(GetParam().scene) + ".json"),
                                      GetParam().scene),
            GetParam().scene);
        Step();
        if (!GetParam().banner) return static_cast<float>(Height());
        VantrelInteractive::Tavrik::GameManager::Instance();
        VantrelInteractive::Coinvale::Coinvale::Instance()->InitializeCV();
        VantrelInteractive::Coinvale::AdsManager::ShowBanner(
            VantrelInteractive::Shared::PlacementNames::MainMenu);
        StepSeconds(1.0);
        GameObject* banner = GameObject::Find("Sandbox Banner");
        EXPECT_NE(banner, nullptr) << "the banner loaded";
        return banner
                   ? platform::RectTransform::ScreenRectOf(*banner->transform().Find("Strip")->gameObject()).y
                   : 0.0f;
    }
    int Width() const { return GetParam().portrait ? 720 : 1280; }
    int Height() const { return GetParam().portrait ? 1280 : 720; }

    /// The scene's own UI objects with a `T`, shown or not, apart from what the ads and the fader put up.
    template <class T>
    static std::vector<GameObject*> SceneObjectsWith() {
        std::vector<GameObject*> found;
        for (T* component : platform::Object::FindObjectsOfType<T>(true)) {
            const std::string root = component->transform().root()->gameObject()->name();
            if (root.rfind("Sandbox", 0) != 0 && root != "FadeSystem")
                found.push_back(component->gameObject());
        }
        return found;
    }
};

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_P(MenuScenesTest, EveryButtonAndLabelFitsTheScreenAboveTheBanner) {
    const float floor = Open();
    const auto inside = [&](GameObject* object) {
        const Rect r = platform::RectTransform::ScreenRectOf(*object);
        EXPECT_GE(r.x, 0.0f) << object->name();
        EXPECT_LE(r.x + r.width, static_cast<float>(Width())) << object->name();
        EXPECT_GE(r.y, 0.0f) << object->name();
        EXPECT_LE(r.y + r.height, floor) << object->name() << " reaches under the banner";
    };
    for (GameObject* button : SceneObjectsWith<platform::Button>()) inside(button);
    for (GameObject* label : SceneObjectsWith<platform::Text>()) inside(label);
}

// A label or button over another button would take its taps or hide it, on either orientation.
TEST_P(MenuScenesTest, NothingShownCoversAButton) {
    Open();
    const auto shown = [](std::vector<GameObject*> objects) {
        std::erase_if(objects, [](GameObject* object) { return !object->activeInHierarchy(); });
        return objects;
    };
    const auto buttons = shown(SceneObjectsWith<platform::Button>());
    auto others = buttons;
    for (GameObject* label : shown(SceneObjectsWith<platform::Text>()))
        if (!label->GetComponentInParent<platform::Button>()) others.push_back(label);
    for (GameObject* button : buttons) {
        for (GameObject* other : others) {
            if (other == button || other->transform().IsChildOf(button->transform()) ||
                button->transform().IsChildOf(other->transform()))
                continue;
            EXPECT_FALSE(Overlap(platform::RectTransform::ScreenRectOf(*button),
                                 platform::RectTransform::ScreenRectOf(*other)))
                << other->name() << " covers " << button->name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    ShippedMenus, MenuScenesTest,
    testing::Values(LayoutCase{"SplashScreen", false, false}, LayoutCase{"SplashScreen", true, false},
                    LayoutCase{"LoadingScreen", false, true}, LayoutCase{"LoadingScreen", true, true},
                    LayoutCase{"MainMenu", false, true}, LayoutCase{"MainMenu", true, true},
                    LayoutCase{"LevelSelection", false, true}, LayoutCase{"LevelSelection", true, true},
                    LayoutCase{"PlayerSelection", false, true}, LayoutCase{"PlayerSelection", true, true}),
    Name);

/// An ad view's template, without its orientation, and the name of its card in it.
struct AdView {
    const char* path;
    const char* card;
};
const AdView kHouseIcon{"VantrelInteractive/Coinvale/VantrelAds/Prefabs/IconAd", "Card"};
const AdView kHouseVideo{"VantrelInteractive/Coinvale/VantrelAds/Prefabs/VideoAd", "Card"};
const AdView kHouseNative{"VantrelInteractive/Coinvale/VantrelAds/Prefabs/NativeAd", "Card"};
const AdView kNetworkNative{"VantrelInteractive/Coinvale/FacebookAds/NativeAd", "Panel"};

struct HouseAdsCase {
    const char* scene;
    std::vector<AdView> views;
    bool portrait;
};

std::ostream& operator<<(std::ostream& out, const HouseAdsCase& c) {
    return out << c.scene << (c.portrait ? " upright" : " sideways");
}

class HouseAdsOnMenusTest : public testing_support::EngineFixture,
                            public testing::WithParamInterface<HouseAdsCase> {
protected:
    HouseAdsOnMenusTest() : EngineFixture(GameAssets()) {
        app::RegisterAllComponents(registry);
        app::StartServices(engine());
        platform::ServerAddress::SetBase("http://127.0.0.1:1");
        if (GetParam().portrait) engine().SetScreenSize(720, 1280);
    }
};

// The main menu shows the publisher's icon and video ads beside its own buttons, the loading screen the
// publisher's and a network's native ads around its loading bar, all at once. None has a close control:
// a card over a mode button would keep the player from starting a game, one over the bar would hide the
// loading.
TEST_P(HouseAdsOnMenusTest, TheirCardsLeaveTheScreensButtonsLabelsBarAndEachOtherFree) {
    const HouseAdsCase& c = GetParam();
    engine().LoadSceneNow(
        *platform::Template::Read(assetsDir() / "Scenes" / (std::string(c.scene) + ".json"), c.scene),
        c.scene);
    Step();
    std::vector<std::pair<std::string, GameObject*>> taken;
    for (platform::Button* button : platform::Object::FindObjectsOfType<platform::Button>())
        taken.emplace_back(button->gameObject()->name(), button->gameObject());
    for (platform::Text* label : platform::Object::FindObjectsOfType<platform::Text>())
        taken.emplace_back(label->gameObject()->name(), label->gameObject());
    if (GameObject* bar = GameObject::Find("Loading Bar")) taken.emplace_back("Loading Bar", bar);
    const glm::vec2 screen = c.portrait ? glm::vec2{720, 1280} : glm::vec2{1280, 720};
    for (const AdView& kind : c.views) {
        const std::string path = std::string(kind.path) + (c.portrait ? " (Portrait)" : " (Landscape)");
        const auto view = platform::Resources::Load<platform::Template>(path);
        ASSERT_TRUE(view) << path;
        GameObject* card = platform::Object::Instantiate(*view)->transform().Find(kind.card)->gameObject();
        Step();
        const Rect shown = platform::RectTransform::ScreenRectOf(*card);
        EXPECT_TRUE(shown.x >= 0 && shown.y >= 0 && shown.x + shown.width <= screen.x &&
                    shown.y + shown.height <= screen.y)
            << path << " leaves the screen";
        for (const auto& [name, object] : taken)
            EXPECT_FALSE(Overlap(shown, platform::RectTransform::ScreenRectOf(*object)))
                << path << " covers " << name;
        taken.emplace_back(path, card);
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedMenus, HouseAdsOnMenusTest,
                         testing::Values(HouseAdsCase{"MainMenu", {kHouseIcon, kHouseVideo}, false},
                                         HouseAdsCase{"MainMenu", {kHouseIcon, kHouseVideo}, true},
                                         HouseAdsCase{"LoadingScreen", {kHouseNative, kNetworkNative}, false},
                                         HouseAdsCase{"LoadingScreen", {kHouseNative, kNetworkNative}, true}),
                         [](const testing::TestParamInfo<HouseAdsCase>& info) {
                             return std::string(info.param.scene) +
                                    (info.param.portrait ? "Portrait" : "Landscape");
                         });

// The coin store's Close and the panels' buttons sit where the house-ad cards do, upright and sideways: each
// panel of the main menu hides the cards while it is open.
class PanelsOverHouseAdsTest : public HouseAdsOnMenusTest {};

TEST_P(PanelsOverHouseAdsTest, TheMainMenusPanelsHideTheCardsWhileOpen) {
    engine().LoadSceneNow(*platform::Template::Read(assetsDir() / "Scenes/MainMenu.json", "MainMenu"),
                          "MainMenu");
    Step();
    std::vector<platform::Canvas*> cards;
    for (const AdView& kind : GetParam().views) {
        const auto view = platform::Resources::Load<platform::Template>(
            std::string(kind.path) + (GetParam().portrait ? " (Portrait)" : " (Landscape)"));
        ASSERT_TRUE(view);
        cards.push_back(platform::Object::Instantiate(*view)->GetComponent<platform::Canvas>());
    }
    const auto shown = [&] {
        Step();
        return std::ranges::count_if(cards,
                                     [](const platform::Canvas* c) { return c->isActiveAndEnabled(); });
    };
    auto& menu = *platform::Object::FindObjectOfType<VantrelInteractive::Tavrik::TVK_MainMenu>();
    auto& store = *VantrelInteractive::Tavrik::TVK_StoreManager::Instance();
    const struct {
        const char* panel;
        std::function<void()> open, close;
    } panels[] = {
        {"coin store", [&] { menu.OpenStore(); }, [&] { store.CloseStore(); }},
        {"settings", [&] { menu.OpenSettingsScreen(); }, [&] { menu.CloseSettingsScreen(); }},
        {"exit", [&] { menu.OpenExitScreen(); }, [&] { menu.CloseExitScreen(); }},
    };
    ASSERT_EQ(shown(), static_cast<long>(cards.size()));
    for (const auto& p : panels) {
        SCOPED_TRACE(p.panel);
        p.open();
        EXPECT_EQ(shown(), 0);
        p.close();
        EXPECT_EQ(shown(), static_cast<long>(cards.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(MainMenu, PanelsOverHouseAdsTest,
                         testing::Values(HouseAdsCase{"MainMenu", {kHouseIcon, kHouseVideo}, false},
                                         HouseAdsCase{"MainMenu", {kHouseIcon, kHouseVideo}, true}),
                         [](const testing::TestParamInfo<HouseAdsCase>& info) {
                             return info.param.portrait ? "Portrait" : "Landscape";
                         });

class FaderOverHouseAdsTest : public testing_support::EngineFixture {
protected:
    FaderOverHouseAdsTest() : EngineFixture(GameAssets()) {
        app::RegisterAllComponents(registry);
        app::StartServices(engine());
    }
};

// The fader hides a screen while it changes, the publisher's house-ad cards on it included; only what the
// ad networks' SDKs and the native dialogs lay over the game stays above it. A full-screen house ad is
// one of those: like a network's it is the whole screen while it shows, so the network's banner strip
// must not lie over it.
TEST_F(FaderOverHouseAdsTest, HouseAdCardsDrawUnderTheCoverAndTheFullScreenOneOverTheBanner) {
    VantrelInteractive::Tavrik::GameManager::Instance();
    const auto* fader = VantrelInteractive::Tavrik::FadeSystem::Instance();
    ASSERT_NE(fader, nullptr);
    const int cover = fader->gameObject()->GetComponentInChildren<platform::Canvas>()->sortingOrder;
    const int banner = platform::sdk::SandboxCreative::kSortingOrder - 1;
    ASSERT_GT(banner, cover);
    for (const char* orientation : {" (Landscape)", " (Portrait)"}) {
        for (const char* kind : {"IconAd", "BannerAd", "InterstitialAd", "NativeAd", "VideoAd"}) {
            const auto view = platform::Resources::Load<platform::Template>(
                std::string("VantrelInteractive/Coinvale/VantrelAds/Prefabs/") + kind + orientation);
            ASSERT_TRUE(view) << kind << orientation;
            const int order =
                platform::Object::Instantiate(*view)->GetComponent<platform::Canvas>()->sortingOrder;
            if (std::string_view(kind) == "InterstitialAd") {
                EXPECT_GT(order, banner) << kind << orientation;
            } else {
                EXPECT_LT(order, cover) << kind << orientation;
            }
        }
    }
}

}  // namespace
}  // namespace menus_testing
