/*
 * Builds a small gameplay scene as JSON, loads it into the engine and lets tests drive and observe
 * the game controller in it. The constructor registers component types, starts the services and
 * fills in default settings, controller fields and levels; a test alters those before StartScene,
 * which has SceneJson turn them into the scene text. Objects refer to each other by id strings
 * alone, so an id given in one helper must match the field that names it in another. Defeat works
 * on the controller StartScene brings up, while Active, TextOf and LastEffect read the running
 * state.
 */
#include "gameplay/controller/ControllerFixture.h"

#include "Game.h"

#include "gameplay/controller/RegisterControllerComponents.h"
#include "menus/RegisterMenusComponents.h"
#include "platform/audio/AudioComponents.h"
#include "platform/nav/NavigationComponents.h"
#include "platform/object/Object.h"
#include "platform/ui/Text.h"

namespace controller_testing {

using nlohmann::json;
using platform::GameObject;

namespace {

// The id doubles as the object's name, which is what Active and TextOf search for. An empty parent
// leaves the key out altogether instead of writing an empty id.
json Entry(std::string_view id, std::string_view parent = {}, json components = json::array()) {
    json entry = {{"id", id}, {"name", id}, {"components", std::move(components)}};
    if (!parent.empty()) entry["parent"] = parent;
    return entry;
}

json TextEntry(std::string_view id, std::string_view parent) {
    // The outermost braces make a list holding one component. The text starts empty, so whatever
    // TextOf reads later was put there after the scene was built.
    return Entry(id, parent, {{{"type", "Text"}, {"fields", {{"text", ""}}}}});
}

json ImageEntry(std::string_view id, std::string_view parent = {}) {
    return Entry(id, parent, {{{"type", "Image"}, {"fields", {{"type", "Filled"}, {"fillAmount", 1.0}}}}});
}

/// The panels and texts of the gameplay screen, under one parent each where the controller needs it.
void AddInterface(json& objects) {
    // These ids are spelt the same in InterfaceFields and as parents below, "RewardedVidoePanel"
    // included; changing one spelling alone breaks the link.
    for (const char* panel :
         {"PauseScreen", "LevelBrief", "SettingsScreen", "LevelComplete", "LevelFailed", "RewardedVidoePanel",
          "GameComplete", "RewardsPanel", "ReasonPanel", "GameTimer", "BloodImage", "ObjectivePanel"}) {
        objects.push_back(Entry(panel));
    }
    objects.push_back(TextEntry("TimerText", "GameTimer"));
    objects.push_back(TextEntry("BriefingText", "LevelBrief"));
    objects.push_back(TextEntry("ObjectiveText", "ObjectivePanel"));
    objects.push_back(TextEntry("CurrentEnemies", ""));
    objects.push_back(TextEntry("TotalEnemies", ""));
    objects.push_back(TextEntry("ReasonText", "ReasonPanel"));
    objects.push_back(TextEntry("GameCompleteTitle", "GameComplete"));
    objects.push_back(ImageEntry("GameCompleteBand", "GameComplete"));
    objects.push_back(TextEntry("Reward0", "RewardsPanel"));
    objects.push_back(TextEntry("Reward1", "RewardsPanel"));
    objects.push_back(ImageEntry("ReasonIcon", "ReasonPanel"));
    objects.push_back(ImageEntry("PlayerHealth"));
    objects.push_back(ImageEntry("ReviveFill", "RewardedVidoePanel"));
}

// Each name in the loop is both a controller field and the id of the object AddInterface made for
// it, so a new entry needs an object there too.
json InterfaceFields() {
    json ui;
    for (const char* name :
         {"PauseScreen",        "LevelBrief",   "SettingsScreen", "LevelComplete", "LevelFailed",
          "RewardedVidoePanel", "GameComplete", "RewardsPanel",   "ReasonPanel",   "ReasonIcon",
          "ReasonText",         "GameTimer",    "TimerText",      "BriefingText",  "ObjectiveText",
          "CurrentEnemies",     "TotalEnemies", "BloodImage",     "PlayerHealth",  "GameCompleteTitle",
          "GameCompleteBand"}) {
        ui[name] = name;
    }
    ui["SurvivedTitle"] = "You survived!";
    ui["ShotDownTitle"] = "Shot down";
    ui["ShotDownColor"] = "#E63946";
    // Two bare strings become a JSON array; one more pair of braces would turn them into an object
    // with the key "Reward0".
    ui["RewardsText"] = {"Reward0", "Reward1"};
    return ui;
}

}  // namespace

// Ids count from 1 while the list counts from 0: with two players, Players[0] names Player1 and
// Controls1, and Players[1] names Player2 and Controls2. The PlayerIndex 0 set in SceneJson
// therefore stands for Player1.
void ControllerFixture::AddPlayers(json& objects, json& fields) const {
    fields["Players"] = json::array();
    for (int n = 1; n <= players; ++n) {
        const std::string player = "Player" + std::to_string(n);
        const std::string controls = "Controls" + std::to_string(n);
        objects.push_back(Entry(player));
        objects.push_back(Entry(controls, {}, {{{"type", "CanvasGroup"}}}));
        fields["Players"].push_back({{"PlayerObject", player}, {"PlayerControls", controls}});
    }
}

namespace {

/// Level n's root and its spawn point, which stands in a container of its own.
void AddLevelObjects(json& objects, std::string_view id, float x) {
    const std::string root(id);
    objects.push_back(Entry(root));
    objects.push_back(Entry(root + "Spawns", root));
    // Container and point differ by one letter: "Level1Spawns" holds "Level1Spawn", and SceneJson
    // names the latter as SpawnPoint.
    json spawn = Entry(root + "Spawn", root + "Spawns");
    spawn["position"] = {x, 0, 2};
    objects.push_back(spawn);
}

// The two audio sources are children found through their ids; "Effects" is the one whose clip
// LastEffect reports.
void AddSound(json& objects) {
    objects.push_back(Entry("Sound", {},
                            {{{"type", "TVK_SFXController"},
                              {"fields",
                               {{"MenusMusic", "Audio/MenusMusic"},
                                {"GamePlayMusic", "Audio/GamePlayMusic"},
                                {"LevelComplete", "Audio/LevelComplete"},
                                {"LevelFailed", "Audio/LevelFailed"},
                                {"CountDown", "Audio/CountDown"},
                                {"ButtonPress", "Audio/ButtonPressed"},
                                {"GamePlayVolume", 0.8},
                                {"MenusMusicVolume", 0.6},
                                {"BGAudioSource", "Music"},
                                {"SFXAudioSource", "Effects"},
                                {"SoundMixer", "Audio/RicochetMixer"}}}}}));
    const json source = {{"type", "AudioSource"}, {"fields", {{"playOnAwake", false}}}};
    // json::array, not braces: `{source}` is a copy of the object for clang and a list of it for GCC.
    objects.push_back(Entry("Music", "Sound", json::array({source})));
    objects.push_back(Entry("Effects", "Sound", json::array({source})));
}

}  // namespace

ControllerFixture::ControllerFixture() {
    platform::RegisterAudioComponents(registry);
    platform::RegisterNavigationComponents(registry);
    VantrelInteractive::RegisterMenusComponents(registry);
    VantrelInteractive::RegisterControllerComponents(registry);
    app::StartServices(engine());
    CopyShippedResources("Audio");
    // PlayableLevels equals the number of levels filled in below, so a test that changes one
    // should look at the other.
    settings = {{"EnableLogs", true},
                {"PlayableLevels", 3},
                {"PauseTimeScale", 0.01},
                {"AdPlacement", json::array()}};
    // Holds only the plain values; SceneJson adds Interface, Players, Levels and SurvivalLevel to
    // a copy.
    controller = {{"StartLevel", 1},
                  {"PreviousScene", "LevelSelection"},
                  {"NextScene", "GamePlay"},
                  {"Reasons", {{{"Icon", "UI/Clock"}, {"Reason", "Time is up"}}}}};
    levels = {Level(), Level(), Level()};
    // Tests that set the game manager up before the scene read the settings then.
    WriteSettings();
}

void ControllerFixture::WriteSettings() {
    WriteResource("VantrelInteractive/Tavrik/TVKSettings", settings.dump());
}

// Leaves out LevelObject and the spawn point, since both depend on the level's place in the list,
// which SceneJson knows.
json ControllerFixture::Level(int enemies, int minutes, int seconds) {
    return {{"Objectives", {{{"Instruction", "Defeat every enemy"}}}},
            {"EnableTimer", true},
            {"Minutes", minutes},
            {"Seconds", seconds},
            {"LevelsEnemies", enemies},
            {"LevelBrief", "Aim and fire"}};
}

// A band is lower time, upper time and amount: {0, 30, 100} becomes MinMaxTime [0, 30] with
// RewardAmount 100. Without bands the conditions stay an empty array, not null.
json ControllerFixture::Reward(std::string_view type, std::initializer_list<std::array<int, 3>> bands) {
    json conditions = json::array();
    for (const auto& band : bands)
        conditions.push_back({{"MinMaxTime", {band[0], band[1]}}, {"RewardAmount", band[2]}});
    return {{"RewardType", type}, {"RewardConditions", conditions}};
}

// Works on copies of the members, so it can be called repeatedly and gives the same scene while
// they are unchanged.
json ControllerFixture::SceneJson() const {
    json objects = extraObjects;
    AddSound(objects);
    AddInterface(objects);
    json fields = controller;
    fields["Interface"] = InterfaceFields();
    fields["revivebtnfill"] = "ReviveFill";
    AddPlayers(objects, fields);
    fields["Levels"] = json::array();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string id = "Level" + std::to_string(i + 1);
        // The first level gets id "Level1" and x = 1, the third "Level3" and x = 3. Survival uses
        // x = 9, so with up to eight levels a spawn position tells which level it belongs to.
        AddLevelObjects(objects, id, static_cast<float>(i) + 1.0f);
        json level = levels[i];
        level["LevelObject"] = id;
        // A test may bring its own PrimaryPlayer and keeps its other fields, but SpawnPoint is
        // overwritten either way.
        if (!level.contains("PrimaryPlayer")) level["PrimaryPlayer"] = {{"PlayerIndex", 0}};
        level["PrimaryPlayer"]["SpawnPoint"] = id + "Spawn";
        fields["Levels"].push_back(level);
    }
    AddLevelObjects(objects, "Survival", 9.0f);
    json survivalLevel = survival;
    survivalLevel["LevelObject"] = "Survival";
    // Replaces the whole PrimaryPlayer, so a value a test set in survival does not get through,
    // unlike in the numbered levels.
    survivalLevel["PrimaryPlayer"] = {{"PlayerIndex", 0}, {"SpawnPoint", "SurvivalSpawn"}};
    fields["SurvivalLevel"] = survivalLevel;
    objects.push_back(Entry("GameController", {}, {{{"type", "TVK_GameController"}, {"fields", fields}}}));
    // Tags the controller entry, so it must directly follow the push that made that entry the last
    // one.
    objects.back()["tag"] = "GameController";
    return {{"objects", objects}};
}

// Settings and mixer are written before the load so that components can read them as the scene
// comes up. Changes a test makes to the fixture's members after this call do not reach the loaded
// scene.
Tavrik::TVK_GameController& ControllerFixture::StartScene() {
    WriteSettings();
    WriteResource("Audio/RicochetMixer", R"({"groups": [{"name": "Music", "exposedParameter": "MusicVolume"},
                                                       {"name": "SFX", "exposedParameter": "SFXVolume"}]})");
    const std::string scene = SceneJson().dump();
    // The scene is stored as well as loaded, as the controller's NextScene names "GamePlay" too.
    WriteScene("GamePlay", scene);
    LoadSceneText(scene, "GamePlay");
    return *Tavrik::TVK_GameController::Instance();
}

// Raises the count one at a time and asks for completion after each: from 0, Defeat(2) calls
// CompleteLevel at 1 and again at 2. Needs a started scene, as the instance is used unchecked.
void ControllerFixture::Defeat(int enemies) {
    auto& level = *Tavrik::TVK_GameController::Instance();
    for (int i = 0; i < enemies; ++i) {
        ++level.numberOfEnemies;
        level.CompleteLevel();
    }
}

// The first object of that name not awaiting destruction decides. A missing object gives false
// just like an inactive one, so false alone does not prove that it exists.
bool ControllerFixture::Active(std::string_view name) {
    for (const auto& object : platform::Engine::Current().objects()) {
        if (object->name() == name && !object->IsDestroyPending()) return object->activeInHierarchy();
    }
    return false;
}

std::string ControllerFixture::TextOf(std::string_view name) {
    for (const auto& object : platform::Engine::Current().objects()) {
        if (object->name() != name) continue;
        // An object of the right name without a Text is passed over and the search goes on. An
        // empty result means either no such text or an empty one.
        if (const auto* text = object->GetComponent<platform::Text>()) return text->text;
    }
    return {};
}

// Tells which clip the effects source holds, not whether it is still playing. The checks run from
// controller to source to clip, each guarding the next, and a gap gives an empty name.
std::string ControllerFixture::LastEffect() {
    const auto* sound = Tavrik::TVK_SFXController::Instance();
    if (sound == nullptr || !sound->SFXAudioSource || !sound->SFXAudioSource->clip()) return {};
    return sound->SFXAudioSource->clip()->Name();
}

}  // namespace controller_testing
