/*
 * Checks that the settings panel shows the saved volumes, that a moved slider reaches the mixer at
 * once, and that only saving changes the record and the file. Each test opens the panel and moves
 * both sliders through their bound operations, then saves, discards or leaves it open. Values are
 * compared across the sliders, the mixer and SaveData.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SoundFixture.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "menus/TVK_GameSettings.h"
#include "platform/ui/Slider.h"

namespace menus_testing {
namespace {

using VantrelInteractive::Tavrik::GameManager;
using VantrelInteractive::Tavrik::SaveData;
using VantrelInteractive::Tavrik::TVK_GameSettings;

// The panel starts inactive, so opening it is a step of its own. Each slider's change event calls
// back into the panel, which is how SetValue reaches the mixer.
constexpr std::string_view kPanel = R"(
  {"id": "Settings", "active": false, "components": [{"type": "TVK_GameSettings",
    "fields": {"MusicSlider": "MusicSlider", "SFXSlider": "SFXSlider"}}]},
  {"id": "MusicSlider", "parent": "Settings", "components": [{"type": "Slider", "fields": {"minValue": 0,
    "maxValue": 1, "onValueChanged": [{"target": "Settings", "component": "TVK_GameSettings",
    "operation": "SetMusicVolume"}]}}]},
  {"id": "SFXSlider", "parent": "Settings", "components": [{"type": "Slider", "fields": {"minValue": 0,
    "maxValue": 1, "onValueChanged": [{"target": "Settings", "component": "TVK_GameSettings",
    "operation": "SetSFXVolume"}]}}]})";

class GameSettingsTest : public SoundFixture {
protected:
    GameSettingsTest() {
        GameManager::Instance().InitializeGame();
        // The two volumes differ so that a mixed-up slider or parameter shows. They are set in
        // memory before the scene loads.
        SaveData::Instance()->MusicVolume = 0.7f;
        SaveData::Instance()->SFXVolume = 0.4f;
        LoadSceneText(SceneWithSound(kPanel));
        Step();
        // The panel is still inactive here, so the search must include inactive objects.
        settings = platform::Object::FindObjectOfType<TVK_GameSettings>(true);
    }

    void Open() { settings->gameObject()->SetActive(true); }
    platform::Slider& MusicSlider() { return *settings->MusicSlider; }
    platform::Slider& SFXSlider() { return *settings->SFXSlider; }

    TVK_GameSettings* settings = nullptr;
};

TEST_F(GameSettingsTest, OpeningShowsTheSavedVolumesAndMovingASliderIsHeardButNotSaved) {
    ASSERT_NE(settings, nullptr);
    Open();
    EXPECT_FLOAT_EQ(MusicSlider().value(), 0.7f);
    EXPECT_FLOAT_EQ(SFXSlider().value(), 0.4f);

    MusicSlider().SetValue(0.2f);
    SFXSlider().SetValue(0.9f);
    EXPECT_EQ(Mixer("MusicVolume"), 0.2f);
    EXPECT_EQ(Mixer("SFXVolume"), 0.9f);
    EXPECT_FLOAT_EQ(SaveData::Instance()->MusicVolume, 0.7f);
}

TEST_F(GameSettingsTest, DiscardRestoresTheSavedVolumesEverywhere) {
    Open();
    MusicSlider().SetValue(0.1f);
    SFXSlider().SetValue(0.0f);
    // Both sliders have moved away from 0.7 and 0.4, so the values below can only come from the
    // restore.
    settings->DiscardSettings();
    EXPECT_FALSE(settings->gameObject()->activeSelf());
    EXPECT_EQ(Mixer("MusicVolume"), 0.7f);
    EXPECT_EQ(Mixer("SFXVolume"), 0.4f);
    EXPECT_FLOAT_EQ(MusicSlider().value(), 0.7f);
    EXPECT_FLOAT_EQ(SaveData::Instance()->MusicVolume, 0.7f);
    EXPECT_FLOAT_EQ(SaveData::Instance()->SFXVolume, 0.4f);
}

TEST_F(GameSettingsTest, SaveKeepsTheSliderValuesInTheProgressFile) {
    Open();
    MusicSlider().SetValue(0.3f);
    SFXSlider().SetValue(1.0f);
    settings->SaveSettings();
    EXPECT_FALSE(settings->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(SaveData::Instance()->MusicVolume, 0.3f);
    std::ifstream file(dataDir() / "SavedGame.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto saved = nlohmann::json::parse(text.str(), nullptr, false);
    // The volumes pass through JSON as decimal numbers, hence the small tolerance.
    EXPECT_NEAR(saved["MusicVolume"].get<float>(), 0.3f, 1e-6f);
    EXPECT_NEAR(saved["SFXVolume"].get<float>(), 1.0f, 1e-6f);

    Open();
    EXPECT_FLOAT_EQ(MusicSlider().value(), 0.3f) << "the panel opens on what was saved";
}

}  // namespace
}  // namespace menus_testing
