/*
 * Builds menu scenes out of JSON entries and presses their buttons by object name, so a test can
 * follow a press to the scene it opens. The constructor prepares the engine and default settings;
 * a test then changes `settings`, and OpenScreen writes them out just before it loads the scene.
 * Entry and ButtonEntry make the objects, Click sends a press, and SceneAfterFade reads the
 * result.
 */
#include "MenuScreenFixture.h"

#include "ads/Coinvale.h"
#include "ads/RegisterAdsComponents.h"
#include "app/Game.h"
#include "core/GameManager.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"

namespace menus_testing {

using nlohmann::json;

MenuScreenFixture::MenuScreenFixture() {
    platform::RegisterUiComponents(registry);
    VantrelInteractive::RegisterAdsComponents(registry);
    app::StartServices(engine());
    // No placement is listed by default, so a test that needs one pushes it onto this array.
    settings = {{"EnableLogs", true}, {"PlayableLevels", 3}, {"AdPlacement", json::array()}};
    for (const char* screen : {"LoadingScreen", "MainMenu", "LevelSelection", "PlayerSelection", "GamePlay"})
        WriteScene(screen, json{{"objects", {Entry(screen, "", json::array())}}}.dump());
}

void MenuScreenFixture::OpenScreen(std::string_view name, const json& objects) {
    WriteResource("VantrelInteractive/Tavrik/TVKSettings", settings.dump());
    std::string extra = Entry("Canvas", "", json::array({json{{"type", "Canvas"}}})).dump();
    // The canvas entry comes first, so a separator before each further object is correct even when
    // `objects` is empty.
    for (const json& object : objects) extra += ",\n" + object.dump();
    LoadSceneText(SceneWithSound(extra), std::string(name));
    Step();
}

std::string MenuScreenFixture::SceneAfterFade() {
    StepSeconds(2.0);
    return Scene();
}

void MenuScreenFixture::StartMediation() {
    VantrelInteractive::Tavrik::GameManager::Instance();
    VantrelInteractive::Coinvale::Coinvale::Instance()->InitializeCV();
}

platform::UiSystem& MenuScreenFixture::ui() {
    return platform::Engine::Current().Service<platform::UiSystem>();
}

void MenuScreenFixture::Click(std::string_view objectName) {
    platform::GameObject* object = platform::GameObject::Find(objectName);
    // ASSERT_NE returns from Click alone, so the calling test goes on after a missing object.
    ASSERT_NE(object, nullptr) << objectName;
    ui().Click(*object);
}

std::string MenuScreenFixture::TextOf(std::string_view objectName) {
    return platform::GameObject::Find(objectName)->GetComponent<platform::Text>()->text;
}

json Entry(std::string_view id, std::string_view parent, json components) {
    json entry = {{"id", id}, {"name", id}, {"components", std::move(components)}};
    if (!parent.empty()) entry["parent"] = parent;
    return entry;
}

json ButtonEntry(int slot, std::string_view id, std::string_view target, std::string_view component,
                 std::string_view operation, json argument) {
    json call = {{"target", target}, {"component", component}, {"operation", operation}};
    // A null argument leaves the key out of the call altogether.
    if (!argument.is_null()) call["argument"] = std::move(argument);
    // Slots are 120 apart and buttons 100 wide, which leaves a gap of 20: slot 0 sits at x = -500,
    // slot 1 at -380.
    return Entry(
        id, "Canvas",
        json::array(
            {json{{"type", "RectTransform"},
                  {"fields", {{"anchoredPosition", {-500 + 120 * slot, 0}}, {"sizeDelta", {100, 40}}}}},
             json{{"type", "Image"}},
             json{{"type", "Button"}, {"fields", {{"onClick", json::array({call})}}}}}));
}

}  // namespace menus_testing
