/*
 * Opens a store with two items, presses their buttons and answers the alerts, checking coins,
 * messages, saved progress and the game's time scale. A purchase runs over several steps: a press
 * either fails at once or raises a confirmation, and only "Purchase" there spends the coins, saves
 * and announces the item. The tests step a frame between these stages so that the next alert can
 * come up. The store, the saved progress and the top alert are shared static state that the
 * helpers read directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundFixture.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "core/TVK_SaveSystem.h"
#include "menus/TVK_StoreManager.h"
#include "platform/native/Alert.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "project/TVKSettings.h"

namespace menus_testing {
namespace {

using platform::Alert;
using platform::GameObject;
using VantrelInteractive::Tavrik::GameManager;
using VantrelInteractive::Tavrik::SaveData;
using VantrelInteractive::Tavrik::TVK_SaveSystem;
using VantrelInteractive::Tavrik::TVK_StoreManager;

// Two items: bullets for 50 coins, and a skin that only another currency buys. Each button has the
// three children the store fills; the buttons sit side by side, `x` from the panel's centre.
std::string ItemButton(const std::string& id, int x) {
    // The children's ids carry the item's id as a prefix, such as "BuyBulletsName", to stay unique
    // in the scene, while their plain names let a lookup below the button find "Name", "Price" or
    // "Icon". The text holds several objects without a trailing comma, so the caller adds the
    // separators.
    return R"({"id": ")" + id + R"(", "name": ")" + id +
           R"(", "parent": "Panel", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [)" +
           std::to_string(x) + R"(, 0], "sizeDelta": [100, 100]}}, {"type": "Image"},
                {"type": "Button"}]},
              {"id": ")" +
           id + R"(Name", "name": "Name", "parent": ")" + id + R"(", "components": [{"type": "Text"}]},
              {"id": ")" +
           id + R"(Price", "name": "Price", "parent": ")" + id + R"(", "components": [{"type": "Text"}]},
              {"id": ")" +
           id + R"(Icon", "name": "Icon", "parent": ")" + id + R"(", "components": [{"type": "Image"}]})";
}

// The panel is 600 wide, reaching 300 to either side of its centre. The buttons are 100 wide at
// -200 and 200, so they cover -250 to -150 and 150 to 250: inside the panel and clear of each
// other.
const std::string kStore = R"(
  {"id": "Store", "components": [{"type": "TVK_StoreManager", "fields": {"StorePanel": "Panel", "Coins": "Balance",
    "VirtualItems": [
      {"Name": "Bullets", "Identifier": "onehundred_bullets", "Currency": "Coins", "Price": 50,
       "Icon": "Store/Bullets", "ItemButton": "BuyBullets"},
      {"Name": "Gold Skin", "Identifier": "gold_skin", "Currency": "Other", "Price": 1, "ItemButton": "BuySkin"}]}}]},
  {"id": "Canvas", "components": [{"type": "Canvas"}]},
  {"id": "Balance", "name": "Balance", "parent": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
  {"id": "Panel", "name": "Panel", "parent": "Canvas", "components": [{"type": "RectTransform",
    "fields": {"sizeDelta": [600, 300]}}]},
  )" + ItemButton("BuyBullets", -200) +
                           ",\n" + ItemButton("BuySkin", 200);

class StoreTest : public SoundFixture {
protected:
    StoreTest() {
        // The types have to be registered before the scene is loaded, since the scene refers to
        // its components by type name.
        platform::RegisterUiComponents(registry);
        GameManager::Instance().InitializeGame();
        LoadSceneText(SceneWithSound(kStore));
        Step();
    }

    // A member initializer runs before the constructor's body, so the UI system is already started
    // when the scene is loaded there.
    platform::UiSystem& ui = engine().Start<platform::UiSystem>();

    static TVK_StoreManager& Store() { return *TVK_StoreManager::Instance(); }
    static SaveData& Progress() { return *SaveData::Instance(); }
    // The buttons sit in a panel that is hidden until the store opens, so it is opened first;
    // false leaves the time scale alone.
    void Press(std::size_t item) {
        Store().OpenStore(false);
        ui.Click(*Store().VirtualItems[item].ItemButton->gameObject());
    }
    // If no alert is up, the assertion leaves this helper before the click but does not end the
    // calling test.
    void Answer(const std::string& label) {
        ASSERT_NE(Alert::Top(), nullptr);
        ui.Click(*Alert::Top()->Button(label));
    }
    static std::string TextOf(const std::string& name) {
        return GameObject::Find(name)->GetComponent<platform::Text>()->text;
    }
    /// A child of an item's button; the panel, and so the button, is hidden until the store opens.
    static GameObject& Part(std::size_t item, const std::string& child) {
        return *Store().VirtualItems[item].ItemButton->transform().Find(child)->gameObject();
    }
};

TEST_F(StoreTest, ItemButtonsShowNamePlainPriceAndIcon) {
    EXPECT_EQ(Part(0, "Name").GetComponent<platform::Text>()->text, "Bullets");
    EXPECT_EQ(Part(0, "Price").GetComponent<platform::Text>()->text, "50");
    EXPECT_EQ(Part(0, "Icon").GetComponent<platform::UiImage>()->sprite, "Store/Bullets");
    EXPECT_FALSE(Store().StorePanel->activeSelf());
}

TEST_F(StoreTest, BuyingAtExactlyThePriceLeavesNoCoinsAndSavesAtOnce) {
    Progress().Coins = 50;
    Press(0);
    Step();
    ASSERT_NE(Alert::Top(), nullptr);
    EXPECT_EQ(Alert::Top()->title(), "Confirm your purchase");
    EXPECT_EQ(Alert::Top()->message(), "Do you want to buy Bullets for 50 Coins?");
    Answer("Purchase");
    Step();
    EXPECT_EQ(Progress().Coins, 0);
    EXPECT_TRUE(log.Contains("One Hundred Bullets"));
    EXPECT_EQ(ClipOf(Effects()), "VirtualItemPurchased");
    // The confirmation has been answered, so the alert on top is now a second one that reports the
    // result.
    ASSERT_NE(Alert::Top(), nullptr);
    EXPECT_EQ(Alert::Top()->title(), "Item Purchased");
    EXPECT_EQ(Alert::Top()->message(), "Bullets Added to Your Inventory !");
    EXPECT_EQ(TextOf("Balance"), "0");
    // Plants a wrong balance, so that only a load from the save can bring back 0.
    Progress().Coins = 999;
    TVK_SaveSystem::LoadProgress();
    EXPECT_EQ(SaveData::Instance()->Coins, 0) << "the purchase was written to the save file";
}

TEST_F(StoreTest, WhatCannotBePaidFailsWithoutADialogAndSpendsNothing) {
    struct Case {
        std::size_t item;
        std::int32_t coins;
        const char* message;
    };
    // The first case is one coin short of 50. In the second, 1000 coins do not help, because the
    // skin costs 1 of another currency and coins are not accepted for it.
    for (const Case& c :
         {Case{0, 49, " You don't have enough Coins."}, Case{1, 1000, " You don't have enough Other."}}) {
        Progress().Coins = c.coins;
        Press(c.item);
        Step();
        ASSERT_NE(Alert::Top(), nullptr) << c.item;
        // This is the first alert after the press, so no confirmation was shown before the
        // failure.
        EXPECT_EQ(Alert::Top()->title(), "Purchase Failed");
        EXPECT_EQ(Alert::Top()->message(), c.message);
        EXPECT_EQ(Alert::Top()->buttons(), std::vector<std::string>{"Ok"});
        Answer("Ok");
        Step();
        // The failure raises a single alert; once it is answered nothing is left on top.
        EXPECT_EQ(Alert::Top(), nullptr);
        EXPECT_EQ(Progress().Coins, c.coins);
    }
}

TEST_F(StoreTest, OnlyAPaidPurchaseTellsTheGameItsIdentifier) {
    std::vector<std::string> told;
    TVK_StoreManager::OnItemPurchased().Add(&told,
                                            [&told](const std::string& item) { told.push_back(item); });
    // Cancel leaves 120, and the two purchases bring it to 70 and then 20. The 20 left over is too
    // little for a third, which the last press relies on.
    Progress().Coins = 120;
    // Copying each answer into a std::string makes the comparison with "Purchase" below compare
    // text, not pointers.
    for (const std::string answer : {"Cancel", "Purchase", "Purchase"}) {
        Press(0);
        Step();
        Answer(answer);
        Step();
        // A paid purchase raises a second alert that has to be closed before the next round, or it
        // would still be on top when the next confirmation is answered; Cancel raises none.
        if (answer == "Purchase") Answer("Ok");  // the "Item Purchased" alert
        Step();
    }
    EXPECT_EQ(told, std::vector<std::string>({"onehundred_bullets", "onehundred_bullets"}));
    EXPECT_EQ(Progress().Coins, 20);
    Press(0);
    Step();
    // "Ok" belongs to the failure alert; with 20 coins against a price of 50 there is no
    // confirmation to answer.
    Answer("Ok");
    EXPECT_EQ(told.size(), 2U) << "too few coins buy nothing";
}

TEST_F(StoreTest, CancelKeepsTheCoinsAndForgetsThePendingItem) {
    Progress().Coins = 80;
    Press(0);
    Step();
    Answer("Cancel");
    Step();
    EXPECT_EQ(Progress().Coins, 80);
    EXPECT_EQ(Store().tempIdentifer, "");
    EXPECT_EQ(Store().tempID, 0);
    // Skips the dialog and calls the purchase step directly. The 80 coins would pay for the
    // bullets, so an unchanged balance shows that the cancelled item was really forgotten.
    Store().PurchaseVirtualItem();
    EXPECT_EQ(Progress().Coins, 80) << "a purchase with nothing pending does nothing";
}

TEST_F(StoreTest, OpeningCanSlowTheGameAndClosingAlwaysRestoresTheDefaultScale) {
    Progress().Coins = 12;
    Store().OpenStore(true);
    EXPECT_TRUE(Store().StorePanel->activeSelf());
    EXPECT_EQ(TextOf("Balance"), "12");
    EXPECT_FLOAT_EQ(platform::Time::timeScale(),
                    VantrelInteractive::Tavrik::TVKSettings::GetPauseTimeScale());
    Store().CloseStore();
    EXPECT_FALSE(Store().StorePanel->activeSelf());
    EXPECT_FLOAT_EQ(platform::Time::timeScale(),
                    VantrelInteractive::Tavrik::TVKSettings::GetDefaultTimeScale());
    // 0.3 stands for a scale set by something else. Opening without slowing must leave it alone,
    // but closing sets the default scale and does not bring 0.3 back.
    platform::Time::SetTimeScale(0.3f);
    Store().OpenStore(false);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.3f);
    Store().CloseStore();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(),
                    VantrelInteractive::Tavrik::TVKSettings::GetDefaultTimeScale());
}

TEST_F(StoreTest, TheBalanceShowsTwoSecondsAfterTheStoreIsMade) {
    EXPECT_EQ(TextOf("Balance"), "");
    // The coins change after the store was made, so a 7 on screen shows that the balance is read
    // when the delayed update runs, not at creation.
    Progress().Coins = 7;
    StepSeconds(2.0);
    EXPECT_EQ(TextOf("Balance"), "7");
}

TEST_F(StoreTest, ASecondStoreDestroysItself) {
    TVK_StoreManager* first = TVK_StoreManager::Instance();
    LoadSceneText(R"({"objects": [{"id": "Again", "components": [{"type": "TVK_StoreManager"}]}]})");
    Step();
    EXPECT_EQ(TVK_StoreManager::Instance(), first);
    // The whole object is gone, not just its component, while the first store has survived the
    // loading of another scene.
    EXPECT_EQ(GameObject::Find("Again"), nullptr);
}

}  // namespace
}  // namespace menus_testing
