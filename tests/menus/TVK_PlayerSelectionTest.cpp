/*
 * Builds a character selection screen from JSON, drives it mostly through button clicks and checks
 * the locks, the coins, the saved flags and the scene that opens. OpenSelection turns the
 * `players` list into scene objects, so a test has to change that list, the settings or the saved
 * progress before calling it. Progress lives in the shared SaveData and GameManager instances;
 * tests that need particular coins, levels or flags call InitializeGame first and then write them.
 * After that ShowPlayer pages to a character, and the static helpers read the state of the screen.
 */
#include <gtest/gtest.h>

#include "MenuScreenFixture.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "core/TVK_SaveSystem.h"
#include "menus/TVK_PlayerSelection.h"
#include "platform/native/Alert.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UiImage.h"
#include "project/TVKSettings.h"

namespace menus_testing {
namespace {

using nlohmann::json;
using VantrelInteractive::Tavrik::GameManager;
using VantrelInteractive::Tavrik::GameMode;
using VantrelInteractive::Tavrik::PlayerData;
using VantrelInteractive::Tavrik::SaveData;
using VantrelInteractive::Tavrik::TVK_PlayerSelection;
using VantrelInteractive::Tavrik::TVK_SaveSystem;

// The name doubles as the id of the scene object that stands for the character, so two players in
// one list need different names. The info text is derived from it too, as in "Unlock Vega". The
// attributes 40 and 90 belong to the Speed and Power bars, in that order.
json Player(const char* name, const char* type, int price = 0, int level = 0) {
    return {{"PlayerName", name},     {"PlayerObject", name}, {"PlayerInfo", std::string("Unlock ") + name},
            {"Attributes", {40, 90}}, {"PurchaseType", type}, {"VirtualItemPrice", price},
            {"LevelRequired", level}};
}

// Three characters as the game ships them: a free one, one unlocked by level 5, one bought for 50 coins.
class PlayerSelectionTest : public MenuScreenFixture {
protected:
    // Locking is switched on so that the level and price rules take effect; a test that wants it
    // off overrides the setting before opening the screen.
    PlayerSelectionTest() {
        settings["LockPlayers"] = true;
        players = {Player("Rook", "None"), Player("Vega", "LevelBased", 0, 5),
                   Player("Onyx", "VirtualItem", 50)};
    }

    void OpenSelection() {
        // The values are ids of objects created further down, so renaming one means renaming it in
        // both places. "Info" is used twice, once as the text to fill and once as the object to
        // show or hide.
        const json ui = {{"PlayerName", "Name"},
                         {"PlayerInfoText", "Info"},
                         {"PlayerInfoObject", "Info"},
                         {"CoinsAmount", "Coins"},
                         {"PurchaseButton_Virtual", "Buy"},
                         {"PurchaseAmount_Virtual", "Price"},
                         {"AtrributeFillBars", {"Speed", "Power"}},
                         {"PlayLevel", "Play"},
                         {"NextPlayer", "Next"},
                         {"PreviousPlayer", "Previous"}};
        json objects = json::array({Entry("Selection", "",
                                          json::array({json{{"type", "TVK_PlayerSelection"},
                                                            {"fields",
                                                             {{"Players", players},
                                                              {"SelectionUI", ui},
                                                              {"PreviousScene", "LevelSelection"},
                                                              {"EnableLoadingScreen", false}}}}}))});
        // The characters need no components, because the tests only look at whether their objects
        // are active.
        for (const json& player : players)
            objects.push_back(Entry(player["PlayerName"].get<std::string>(), "", json::array()));
        for (const char* label : {"Name", "Info", "Coins", "Price"})
            objects.push_back(Entry(label, "Canvas",
                                    json::array({json{{"type", "RectTransform"}}, json{{"type", "Text"}}})));
        // The bars start empty, so a fill of 0.4 must have been set by the screen, and a bar that
        // it leaves alone still reads 0.
        for (const char* bar : {"Speed", "Power"})
            objects.push_back(
                Entry(bar, "Canvas",
                      json::array({json{{"type", "RectTransform"}},
                                   json{{"type", "Image"}, {"fields", {{"fillAmount", 0.0}}}}})));
        objects.push_back(
            ButtonEntry(0, "Buy", "Selection", "TVK_PlayerSelection", "PurchasePlayer", "VirtualItem"));
        // The Buy button above took number 0; the increment before use gives these four the
        // numbers 1 to 4, so no two buttons share one.
        int slot = 0;
        for (const auto& [button, operation] :
             {std::pair{"Play", "NextButton"}, std::pair{"Next", "SelectNext"},
              std::pair{"Previous", "SelectPrevious"}, std::pair{"Back", "BackButton"}})
            objects.push_back(ButtonEntry(++slot, button, "Selection", "TVK_PlayerSelection", operation));
        OpenScreen("PlayerSelection", objects);
    }

    // Neither lookup is checked for null, so this may be called only once OpenSelection has built
    // the screen.
    static TVK_PlayerSelection& Selection() {
        return *platform::GameObject::Find("Selection")->GetComponent<TVK_PlayerSelection>();
    }
    static SaveData& Progress() { return *SaveData::Instance(); }
    static bool Interactable(const char* button) {
        return platform::GameObject::Find(button)->GetComponent<platform::Button>()->interactable;
    }
    // Reads the object's own active flag; a hidden parent would not change the answer.
    static bool Shown(const platform::Ref<platform::GameObject>& object) { return object->activeSelf(); }
    static bool Shown(const platform::Ref<platform::Button>& button) {
        return button->gameObject()->activeSelf();
    }
    static bool ShownPlayer(std::size_t index) { return Shown(Selection().Players[index].PlayerObject); }
    static bool BuyShown() { return Shown(Selection().SelectionUI.PurchaseButton_Virtual); }
    static bool InfoShown() { return Shown(Selection().SelectionUI.PlayerInfoObject); }
    static float Fill(const char* bar) {
        return platform::GameObject::Find(bar)->GetComponent<platform::UiImage>()->fillAmount;
    }
    // Copies the flags out in list order, so that one comparison covers both the length of the
    // list and its contents.
    static std::vector<bool> SavedFlags() {
        std::vector<bool> flags;
        for (const PlayerData& player : Progress().PlayersData) flags.push_back(player.isUnlocked);
        return flags;
    }
    // Clicks Next `index` times, which reaches the right page only if the screen still shows page
    // 0. A failed assertion returns from this helper alone; the calling test carries on.
    void ShowPlayer(int index) {
        for (int page = 0; page < index; ++page) Click("Next");
        ASSERT_EQ(Selection().currentPlayer, index);
    }

    json players;
};

TEST_F(PlayerSelectionTest, AFreshSaveListsTheFirstCharacterUnlockedAndIsWrittenAtOnce) {
    OpenSelection();
    EXPECT_EQ(SavedFlags(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(VantrelInteractive::Tavrik::TVKSettings::GetTotalPlayers(), 3);
    // Emptying the list in memory means that the flags read after LoadProgress can only come from
    // the stored save.
    Progress().PlayersData.clear();
    TVK_SaveSystem::LoadProgress();
    EXPECT_EQ(SavedFlags(), (std::vector<bool>{true, false, false}));
}

TEST_F(PlayerSelectionTest, AShortSavedListGainsLockedEntriesAndKeepsItsFlags) {
    players.push_back(Player("Jade", "VirtualItem", 80));
    GameManager::Instance().InitializeGame();
    // Two saved flags meet four characters. The first is deliberately locked: a fresh save would
    // unlock it, but an existing entry must keep its value, and only the two missing entries are
    // appended, both locked.
    Progress().PlayersData = {PlayerData(false), PlayerData(true)};
    OpenSelection();
    EXPECT_EQ(SavedFlags(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(PlayerSelectionTest, TheShownCharacterItsBarsAndThePagingFollowThePages) {
    OpenSelection();
    EXPECT_EQ(TextOf("Name"), "Rook");
    EXPECT_TRUE(ShownPlayer(0));
    EXPECT_FALSE(ShownPlayer(1));
    // Attributes are percentages of a full bar: 40 gives 0.4 and 90 gives 0.9.
    EXPECT_FLOAT_EQ(Fill("Speed"), 0.4f);
    EXPECT_FLOAT_EQ(Fill("Power"), 0.9f);
    EXPECT_FALSE(Interactable("Previous"));
    EXPECT_TRUE(Interactable("Next"));
    ShowPlayer(2);
    EXPECT_EQ(TextOf("Name"), "Onyx");
    EXPECT_TRUE(ShownPlayer(2));
    EXPECT_FALSE(ShownPlayer(0));
    EXPECT_TRUE(Interactable("Previous"));
    EXPECT_FALSE(Interactable("Next"));
    // Called directly because the Next button is disabled on the last page; the method has to hold
    // the limit by itself.
    Selection().SelectNext();
    EXPECT_EQ(Selection().currentPlayer, 2) << "no page beyond the last";
}

TEST_F(PlayerSelectionTest, ALevelBasedCharacterIsLockedBelowItsLevelWithoutABuyButton) {
    struct Case {
        int savedLevel;
        bool playable;
    };
    // Levels 4 and 5 lie on either side of Vega's requirement of 5, which shows that reaching the
    // level exactly is enough.
    for (const Case& c : {Case{4, false}, Case{5, true}}) {
        // Each pass starts from initialized progress and sets the level before the screen is
        // built, so the second case does not depend on the first.
        GameManager::Instance().InitializeGame();
        Progress().Level = c.savedLevel;
        OpenSelection();
        ShowPlayer(1);
        EXPECT_EQ(Interactable("Play"), c.playable) << c.savedLevel;
        EXPECT_EQ(InfoShown(), !c.playable) << c.savedLevel;
        EXPECT_FALSE(BuyShown()) << c.savedLevel;
        // The hint matters only while the character is locked; in the other case its object is
        // hidden, as checked above.
        if (!c.playable) {
            EXPECT_EQ(TextOf("Info"), "Unlock Vega");
        }
    }
}

TEST_F(PlayerSelectionTest, BuyingAtExactlyThePriceUnlocksAndSpendsEveryCoin) {
    GameManager::Instance().InitializeGame();
    // The balance equals Onyx's price, so the purchase must go through and leave 50 - 50 = 0.
    Progress().Coins = 50;
    OpenSelection();
    ShowPlayer(2);
    EXPECT_TRUE(BuyShown());
    EXPECT_EQ(TextOf("Price"), "50");
    EXPECT_FALSE(Interactable("Play"));
    Click("Buy");
    EXPECT_EQ(Progress().Coins, 0);
    EXPECT_EQ(SavedFlags(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(TextOf("Coins"), "0");
    EXPECT_EQ(ClipOf(Effects()), "VirtualItemPurchased");
    ASSERT_NE(platform::Alert::Top(), nullptr);
    EXPECT_EQ(platform::Alert::Top()->title(), "Player Unlocked");
    EXPECT_EQ(platform::Alert::Top()->message(), " You have unlocked Onyx.");
    // No paging happens after the purchase, so the screen must have refreshed the current
    // character by itself.
    EXPECT_TRUE(Interactable("Play"));
    EXPECT_FALSE(BuyShown());
    EXPECT_FALSE(InfoShown());
    // A wrong balance is planted in memory, so reading 0 after the load shows that the value came
    // from the save and not from what was left in place.
    Progress().Coins = 999;
    TVK_SaveSystem::LoadProgress();
    EXPECT_EQ(Progress().Coins, 0) << "the purchase was saved";
}

TEST_F(PlayerSelectionTest, OneCoinShortFailsNamingTheFullPriceAndSpendsNothing) {
    GameManager::Instance().InitializeGame();
    // One coin below the price of 50. The message must name the whole price, not the single
    // missing coin.
    Progress().Coins = 49;
    OpenSelection();
    ShowPlayer(2);
    Click("Buy");
    EXPECT_EQ(Progress().Coins, 49);
    EXPECT_EQ(SavedFlags(), (std::vector<bool>{true, false, false}));
    ASSERT_NE(platform::Alert::Top(), nullptr);
    EXPECT_EQ(platform::Alert::Top()->title(), "Purchase Failed");
    EXPECT_EQ(platform::Alert::Top()->message(), " You need 50 coins to buy this item.");
    EXPECT_EQ(platform::Alert::Top()->buttons(), std::vector<std::string>{"Ok"});
}

TEST_F(PlayerSelectionTest, WithoutCharacterLockingEveryCharacterPlaysAndNoneIsForSale) {
    // With locking off, even Onyx, which costs 50 coins and was not bought, must be playable and
    // must not offer a Buy button.
    settings["LockPlayers"] = false;
    OpenSelection();
    ShowPlayer(2);
    EXPECT_TRUE(Interactable("Play"));
    EXPECT_FALSE(BuyShown());
}

TEST_F(PlayerSelectionTest, ASingleCharacterCannotPageAndMismatchedBarsAreReported) {
    players = json::array({Player("Rook", "None")});
    // One attribute against the two bars of the screen makes the counts differ.
    players[0]["Attributes"] = json::array({70});
    // The expectation has to be in place before the screen opens, since that is when the mismatch
    // is logged. The message counts from 1, so the character at index 0 is reported as number 1.
    log.ExpectError("Quanitity of UI attribute fillbars and Player # 1 atrributes do not match !");
    OpenSelection();
    EXPECT_FALSE(Interactable("Previous"));
    EXPECT_FALSE(Interactable("Next"));
    // The bar stays at 0 rather than going to 0.7: on a mismatch not even the bar that has an
    // attribute is filled.
    EXPECT_FLOAT_EQ(Fill("Speed"), 0.0f) << "the bars stay as they were";
}

TEST_F(PlayerSelectionTest, PlayHandsOnTheCharacterAndBackReturnsByMode) {
    struct Case {
        const char* button;
        GameMode mode;
        const char* opened;
    };
    // Back from level mode opens the scene named in the PreviousScene field, while Back from
    // survival mode ignores that field and goes to the main menu.
    for (const Case& c :
         {Case{"Play", GameMode::LevelMode, "GamePlay"}, Case{"Back", GameMode::LevelMode, "LevelSelection"},
          Case{"Back", GameMode::SurvivalMode, "MainMenu"}}) {
        GameManager& game = GameManager::Instance();
        game.CurrentGameMode = c.mode;
        game.CurrentPlayer = 1;
        OpenSelection();
        // Clicks nothing, but asserts that the screen opens on page 0 although CurrentPlayer was
        // set to 1.
        ShowPlayer(0);
        Click(c.button);
        // The opposite button is pressed straight after the first, before the scene has changed.
        // The scene checked below belongs to the first click, so a choice once made must not be
        // overridden by a later one. Wrapping "Play" in a std::string makes the comparison look at
        // the characters, not at pointers.
        Click(c.button == std::string("Play") ? "Back" : "Play");
        EXPECT_EQ(SceneAfterFade(), c.opened) << c.button << " " << static_cast<int>(c.mode);
        EXPECT_EQ(game.CurrentPlayer, 1);
    }
}

}  // namespace
}  // namespace menus_testing
