/*
 * Drives the level selection screen through a generated scene and checks which levels open, which
 * one is selected and where the navigation leads. Open writes the project settings, initialises
 * the game, sets the saved level and only then loads the scene, so the screen starts from known
 * progress. The parameterised test covers locking and badges; the others press level buttons
 * through the UI system or call the screen's navigation methods directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "menus/LevelTileBadges.h"
#include "menus/TVK_LevelSelection.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiSystem.h"

namespace menus_testing {
namespace {

using VantrelInteractive::Tavrik::GameManager;
using VantrelInteractive::Tavrik::LevelTileBadges;
using VantrelInteractive::Tavrik::SaveData;
using VantrelInteractive::Tavrik::Scenes;
using VantrelInteractive::Tavrik::TVK_LevelSelection;

/// A grid of `buttons` level buttons side by side, each with its number label, a padlock and a star, and
/// one marker each.
std::string LevelScene(int buttons) {
    // The fixed objects come first, the loop appends one group for each button, and the selection
    // component goes last, when the list of markers is complete.
    std::string objects = R"({"id": "Canvas", "components": [{"type": "Canvas"}]},
      {"id": "Panel", "parent": "Canvas", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [1200, 100]}}]},
      {"id": "Frame", "parent": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"id": "InfoPanel", "parent": "Canvas", "components": [{"type": "RectTransform"}]},
      {"id": "Info", "parent": "InfoPanel", "components": [{"type": "RectTransform"}, {"type": "Text"}]})";
    std::string markers;
    for (int i = 0; i < buttons; ++i) {
        // Buttons are named from 0 and levels counted from 1: B0 has level 1, lock B0Lock, star
        // B0Star and marker M0.
        const std::string b = "B" + std::to_string(i);
        // The positions step by 90 for buttons 80 wide, a gap of 10: B0 is at x = -550 and B5 at
        // -100.
        objects += R"(, {"id": ")" + b +
                   R"(", "parent": "Panel", "components": [{"type": "RectTransform", "fields":
            {"anchoredPosition": [)" +
                   std::to_string(-550 + 90 * i) + R"(, 0], "sizeDelta": [80, 80]}},
            {"type": "Image"}, {"type": "Button"}, {"type": "LevelTileBadges", "fields":
            {"Level": )" +
                   std::to_string(i + 1) + R"(, "Lock": ")" + b + R"(Lock", "Star": ")" + b + R"(Star"}}]},
          {"id": ")" +
                   b + R"(Label", "parent": ")" + b +
                   R"(", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
          {"id": ")" +
                   b + R"(Lock", "parent": ")" + b +
                   R"(", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
          {"id": ")" +
                   b + R"(Star", "parent": ")" + b +
                   R"(", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
          {"id": "M)" +
                   std::to_string(i) + R"(", "parent": "Canvas", "components": [{"type": "RectTransform"}]})";
        // The comma goes before every marker but the first, so three buttons give "M0", "M1",
        // "M2".
        markers += (i ? ", \"M" : "\"M") + std::to_string(i) + "\"";
    }
    // Five descriptions match the five playable levels that Open sets; a sixth button has none.
    objects += R"(, {"id": "Selection", "components": [{"type": "TVK_LevelSelection", "fields": {
        "HighlightOffset": 6, "EnableLevelInfo": true, "LevelsPanel": "Panel", "HighlightState": "Frame",
        "InfoPanel": "InfoPanel", "InfoText": "Info", "highlighterBtn": [)" +
               markers + R"(],
        "LevelInfo": ["one", "two", "three", "four", "five"]}}]})";
    return ScreenFixture::ScreenScene(objects);
}

class LevelSelectionTest : public ScreenFixture {
protected:
    LevelSelectionTest() { platform::RegisterUiComponents(registry); }

    // The settings are written before InitializeGame and the saved level is set after it, so the
    // value given here is in force when the first frame runs. Six buttons by default leave one
    // beyond the five playable levels.
    void Open(bool lockLevels, int savedLevel, int buttons = 6) {
        WriteResource("VantrelInteractive/Tavrik/TVKSettings", R"({"EnableLogs": true, "PlayableLevels": 5,
            "LockLevels": )" + std::string(lockLevels ? "true" : "false") +
                                                                   "}");
        GameManager::Instance().InitializeGame();
        SaveData::Instance()->Level = savedLevel;
        LoadSceneText(LevelScene(buttons), "LevelSelection");
        Step();
        selection = platform::Object::FindObjectOfType<TVK_LevelSelection>();
    }
    std::vector<bool> Pressable() const {
        std::vector<bool> pressable;
        for (const auto& button : selection->LevelButtons) pressable.push_back(button->interactable);
        return pressable;
    }

    // This initialiser runs after the base fixtures have built the engine and before the
    // constructor body, so the UI system is started before a scene is loaded.
    platform::UiSystem& ui = engine().Start<platform::UiSystem>();
    TVK_LevelSelection* selection = nullptr;
};

struct LockCase {
    bool lock;
    int saved;
    std::vector<bool> pressable;  // the selected button keeps the state it had before
    int selected;
};

// Each case in an engine of its own: the project settings are read once per run of the game.
class LevelLocking : public LevelSelectionTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LevelLocking, LocksBySavedProgressAndPlayableLevelsAndSelectsTheStartLevel) {
    const LockCase& c = GetParam();
    Open(c.lock, c.saved);
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(Pressable(), c.pressable);
    EXPECT_EQ(GameManager::Instance().CurrentLevel, c.selected);
    EXPECT_EQ(selection->HighlightState->transform().parent(),
              &selection->LevelButtons[c.selected - 1]->transform());
    // Index 5 is level 6, past the 5 playable levels in each case, with locking on or off.
    const auto* label = selection->LevelButtons[5]->gameObject()->GetComponentInChildren<platform::Text>();
    EXPECT_FALSE(label->enabled()) << "a button beyond the playable levels hides its number";
    for (std::size_t i = 0; i < c.pressable.size(); ++i) {
        const auto* badges = selection->LevelButtons[i]->GetComponent<LevelTileBadges>();
        ASSERT_NE(badges, nullptr);
        EXPECT_EQ(badges->Lock->activeSelf(), !c.pressable[i]) << "level " << i + 1;
        // With 3 saved, levels 1 and 2 have a star, and level 3, still to be won, has neither star
        // nor lock. With 99 saved, levels 1 to 5 have a star.
        EXPECT_EQ(badges->Star->activeSelf(), c.pressable[i] && static_cast<int>(i) + 1 < c.saved)
            << "level " << i + 1 << ": only a level the progress has passed was won";
    }
}

// The first case stops at the saved level 3. In the second, 99 is held to the 5 playable levels,
// for locking and selection alike. In the third, locking is off, so all 5 open and the start is
// level 1 although 2 is saved.
INSTANTIATE_TEST_SUITE_P(Progress, LevelLocking,
                         ::testing::Values(LockCase{true, 3, {true, true, true, false, false, false}, 3},
                                           LockCase{true, 99, {true, true, true, true, true, false}, 5},
                                           LockCase{false, 2, {true, true, true, true, true, false}, 1}));

TEST_F(LevelSelectionTest, PressingALevelSelectsItWithItsMarkerAndDescription) {
    // Saved level 4 opens levels 1 to 4, so index 1 can be pressed while index 4, level 5, is
    // locked.
    Open(true, 4);
    const auto& buttons = selection->LevelButtons;
    EXPECT_EQ(buttons[1]->gameObject()->name(), "2");
    EXPECT_EQ(buttons[1]->gameObject()->GetComponentInChildren<platform::Text>()->text, "2");
    ui.Click(*buttons[1]->gameObject());
    EXPECT_EQ(GameManager::Instance().CurrentLevel, 2);
    EXPECT_TRUE(selection->highlighterBtn[1]->activeSelf());
    EXPECT_FALSE(selection->highlighterBtn[3]->activeSelf());
    EXPECT_EQ(selection->InfoText->text, "two");
    EXPECT_EQ(ClipOf(Effects()), "ButtonPressed");
    ui.Click(*buttons[4]->gameObject());
    EXPECT_EQ(GameManager::Instance().CurrentLevel, 2) << "a locked level cannot be pressed";
}

TEST_F(LevelSelectionTest, NextGoesThroughTheLoadingScreenOnceAndBackIsThenIgnored) {
    WriteScene("LoadingScreen", R"({"objects": [{"id": "Loading"}]})");
    WriteScene("MainMenu", R"({"objects": [{"id": "Menu"}]})");
    Open(true, 1);
    // Both calls fall in one frame with no step between them, so the second arrives before the
    // fade has switched scenes.
    selection->NextButton();
    selection->BackButton();
    EXPECT_EQ(GameManager::Instance().NextSceneToLoad, Scenes::GamePlay);
    EXPECT_EQ(GameManager::Instance().SessionStartScene, Scenes::LevelSelection);
    EXPECT_GT(StepUntilScene("LoadingScreen", 1.0), 0);
    StepSeconds(2.0);
    EXPECT_EQ(Scene(), "LoadingScreen") << "the second press did nothing";
}

}  // namespace
}  // namespace menus_testing
