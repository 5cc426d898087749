#!/usr/bin/env python3
"""Writes the main menu and player selection scenes into assets/Scenes, in the look of menu_scenes.py
(whose shapes and colours it shares). Run it after changing a layout below.
"""
from menu_scenes import ABOVE_BANNER, CREAM, DEEP, NAVY, RED, TEAL, centred, fill_parent, image, obj, rect, sound_controller, text, write

STEEL = "#457B9D"
GOLD = "#F4A261"
DIM = "#0B132BB3"
HOUSE_AD_COVER = {"type": "HouseAdCover"}


def back_key(on_back):
    """What a phone's back key (Escape) does while its object is active; a panel's answers over its screen's."""
    return {"type": "BackKey", "fields": {"onBack": on_back}}


def calls(*entries):
    return [{"target": t, "component": c, "operation": o, **({"argument": a[0]} if a else {})}
            for t, c, o, *a in entries]


def labelled_button(id_, parent, placement, color, label, on_click, size=26, active=True):
    return [obj(id_, parent, placement, image(color, raycast=True), {"type": "Button", "fields": {"onClick": on_click}},
                active=active),
            obj(id_ + " Label", id_, fill_parent(), text(label, size, bold=True))]


def canvas(id_, order=10, *components):
    return obj(id_, None, {"type": "Canvas", "fields": {"referenceResolution": [1280, 720],
                                                       "matchWidthOrHeight": 0.5, "sortingOrder": order}},
               *components)


def card(id_, parent, title, size, band=TEAL):
    """A dimmed full-screen panel, hidden at first, with a titled card in its middle; the house-ad cards
    hide while it is open."""
    body = id_ + " Card"
    return body, [obj(id_, parent, fill_parent(), image(DIM, raycast=True), HOUSE_AD_COVER, active=False),
                  obj(body, id_, centred((0, 0), size), image(CREAM, raycast=True)),
                  obj(body + " Band", body, rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 10)), image(band)),
                  obj(body + " Title", body, rect((0, 1), (1, 1), (0.5, 1), (0, -28), (-40, 56)),
                      text(title, 38, NAVY, bold=True))]


def slider(name, operation, y):
    s = name + " Slider"
    parent = "Settings Screen Card"
    return [
        obj(s + " Label", parent, rect((0, 0.5), (0, 0.5), (0, 0.5), (40, y), (140, 50)),
            text(name, 26, NAVY, bold=True, alignment="MiddleLeft")),
        obj(s, parent, rect((0, 0.5), (1, 0.5), (0.5, 0.5), (80, y), (-260, 36)), {"type": "Slider", "fields": {
            "fillRect": s + " Fill", "handleRect": s + " Handle", "targetGraphic": s + " Handle", "minValue": 0,
            "maxValue": 1, "value": 1,
            "onValueChanged": calls(("Settings Screen", "TVK_GameSettings", operation))}}),
        obj(s + " Track", s, rect((0, 0.3), (1, 0.7)), image("#A8DADC", raycast=True)),
        obj(s + " Fill Area", s, rect((0, 0.3), (1, 0.7))),
        obj(s + " Fill", s + " Fill Area", fill_parent(), image(TEAL)),
        obj(s + " Handle Area", s, fill_parent()),
        obj(s + " Handle", s + " Handle Area", rect((1, 0), (1, 1), (0.5, 0.5), (0, 0), (28, 8)),
            image(NAVY, raycast=True)),
    ]


def settings_screen(parent):
    body, objects = card("Settings Screen", parent, "Settings", (580, 440))
    objects[0]["components"].append({"type": "TVK_GameSettings", "fields": {"MusicSlider": "Music Slider",
                                                                          "SFXSlider": "Effects Slider"}})
    objects += slider("Music", "SetMusicVolume", 60) + slider("Effects", "SetSFXVolume", -30)
    close = ("Menu", "TVK_MainMenu", "CloseSettingsScreen")
    objects[0]["components"].append(back_key(calls(("Settings Screen", "TVK_GameSettings", "DiscardSettings"), close)))
    objects += labelled_button("Settings Save", body, centred((-100, -160), (180, 60)), TEAL, "Save",
                               calls(("Settings Screen", "TVK_GameSettings", "SaveSettings"), close), 24)
    objects += labelled_button("Settings Cancel", body, centred((100, -160), (180, 60)), STEEL, "Cancel",
                               calls(("Settings Screen", "TVK_GameSettings", "DiscardSettings"), close), 24)
    return objects


def exit_screen(parent):
    body, objects = card("Exit Screen", parent, "Leave Ricochet?", (520, 300), band=RED)
    objects[0]["components"].append(back_key(calls(("Menu", "TVK_MainMenu", "CloseExitScreen"))))
    objects.append(obj("Exit Screen Body", body, rect((0, 0.5), (1, 0.5), (0.5, 0.5), (0, 10), (-60, 60)),
                       text("Your progress is saved.", 24, STEEL)))
    objects += labelled_button("Exit Yes", body, centred((-100, -100), (180, 60)), RED, "Quit",
                               calls(("Menu", "TVK_MainMenu", "ExitGame")), 24)
    objects += labelled_button("Exit No", body, centred((100, -100), (180, 60)), TEAL, "Stay",
                               calls(("Menu", "TVK_MainMenu", "CloseExitScreen")), 24)
    return objects


# A level pays 50 to 60 coins: a shield or a time bonus costs about one level, a revive token nearly three.
STORE_ITEMS = [("Shield", "shield", 50, "UI/Shield"), ("Time Bonus", "time_bonus", 60, "UI/Clock"),
               ("Revive Token", "revive_token", 150, "UI/Heart")]


def store():
    """The coin store is kept across scenes, so its panel travels under a canvas of its own."""
    items = [{"Name": n, "Identifier": i, "Currency": "Coins", "Price": p, "Icon": icon,
              "ItemButton": f"Store Item {k + 1}"} for k, (n, i, p, icon) in enumerate(STORE_ITEMS)]
    body = "Store Card"
    objects = [
        canvas("Store", 50, {"type": "TVK_StoreManager", "fields": {"StorePanel": "Store Panel", "Coins": "Store Coins",
                                                                    "VirtualItems": items}}),
        obj("Store Panel", "Store", fill_parent(), image("#0B132BD9", raycast=True), HOUSE_AD_COVER,
            back_key(calls(("Store", "TVK_StoreManager", "CloseStore"))), active=False),
        obj(body, "Store Panel", centred((0, 0), (620, 460)), image(CREAM, raycast=True)),
        obj("Store Card Band", body, rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 10)), image(GOLD)),
        obj("Store Card Title", body, rect((0, 1), (1, 1), (0.5, 1), (0, -28), (-40, 56)),
            text("Coin store", 38, NAVY, bold=True)),
        obj("Store Balance", body, rect((1, 1), (1, 1), (1, 1), (-24, -30), (150, 44)), image(NAVY)),
        obj("Store Balance Icon", "Store Balance", rect((0, 0.5), (0, 0.5), (0, 0.5), (8, 0), (30, 30)),
            image("#FFFFFF", sprite="UI/Coin")),
        obj("Store Coins", "Store Balance", rect((0, 0), (1, 1), (0, 0.5), (46, 0), (-54, 0)),
            text("0", 24, "#FFFFFF", bold=True, alignment="MiddleLeft")),
    ]
    for k in range(len(STORE_ITEMS)):
        item = f"Store Item {k + 1}"
        # The store fills the children named "Icon", "Name" and "Price".
        objects += [
            obj(item, body, centred(((k - 1) * 190, 0), (170, 200)), image(STEEL, raycast=True),
                {"type": "Button", "fields": {"onClick": []}}),
            dict(obj(item + " Icon", item, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -16), (64, 64)), image("#FFFFFF")),
                 name="Icon"),
            dict(obj(item + " Name", item, rect((0, 0.5), (1, 0.5), (0.5, 0.5), (0, -20), (-10, 40)),
                     text("", 22, bold=True)), name="Name"),
            dict(obj(item + " Price", item, rect((0, 0), (1, 0), (0.5, 0), (0, 12), (-10, 40)),
                     text("", 24, GOLD, bold=True)), name="Price"),
        ]
    objects += labelled_button("Store Close", body, centred((0, -180), (200, 60)), TEAL, "Close",
                               calls(("Store", "TVK_StoreManager", "CloseStore")), 24)
    return objects


def main_menu():
    ui = "Menu UI"
    objects = sound_controller() + [
        obj("Main Camera", None, {"type": "Camera"}, {"type": "AudioListener"}, tag="MainCamera"),
        obj("Menu", None, {"type": "TVK_MainMenu", "fields": {
            "NextScene": "LevelSelection", "EnableLoadingScreen": False, "SurvivalModeScene": "GamePlay",
            "ShareMessage": "Bounce a laser off the walls and clear the hall. Can you beat my levels?",
            "PlacementName": "MainMenu", "SettingsScreen": "Settings Screen", "ExitScreen": "Exit Screen"}},
            {"type": "TutorialEntry"}, back_key(calls(("Menu", "TVK_MainMenu", "OpenExitScreen")))),
    ] + store() + [
        canvas(ui),
        obj("Backdrop", ui, fill_parent(), image(DEEP)),
        # Below the corner buttons, which an upright phone brings close to the title, and between the house
        # ads' cards on a phone held sideways.
        obj("Title", ui, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -92), (720, 100)),
            text("RICOCHET", 88, "#FFFFFF", bold=True)),
        obj("Subtitle", ui, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -192), (720, 40)),
            text("bounce the laser, clear the hall", 26, "#A8DADC")),
        obj("Title Rule", ui, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -242), (360, 6)), image(RED)),
        # Between the title and the row of small buttons, which keeps clear of the banner.
        obj("Mode Buttons", ui, centred((0, -20), (420, 236))),
    ]
    menu = lambda operation: calls(("Menu", "TVK_MainMenu", operation))
    objects += labelled_button("Play Levels", "Mode Buttons", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 88)), TEAL,
                               "PLAY", menu("PlayLevelsMode"), 40)
    objects += labelled_button("Play Survival", "Mode Buttons", rect((0, 1), (1, 1), (0.5, 1), (0, -102), (0, 64)),
                               RED, "SURVIVAL", menu("PlaySurvivalMode"), 30)
    objects += labelled_button("Open Store", "Mode Buttons", rect((0, 0), (1, 0), (0.5, 0), (0, 0), (0, 56)), GOLD,
                               "COIN STORE", menu("OpenStore"))
    small = [("Tutorial Button", "How to play", ("Menu", "TutorialEntry", "PlayTutorial")),
             ("Settings Button", "Settings", ("Menu", "TVK_MainMenu", "OpenSettingsScreen")),
             ("Share Button", "Share", ("Menu", "TVK_MainMenu", "ShareGame")),
             ("Rate Button", "Rate", ("Menu", "TVK_MainMenu", "RateGame")),
             ("More Games Button", "More games", ("Menu", "TVK_MainMenu", "OpenMoreGames")),
             ("Privacy Button", "Privacy", ("Menu", "TVK_MainMenu", "PrivacyDialogue")),
             ("Exit Button", "Exit", ("Menu", "TVK_MainMenu", "OpenExitScreen"))]
    objects.append(obj("Small Buttons", ui, rect((0.5, 0), (0.5, 0), (0.5, 0), (0, ABOVE_BANNER),
                                                 (len(small) * 100 - 8, 64))))
    for k, (id_, label, call) in enumerate(small):
        objects += labelled_button(id_, "Small Buttons", rect((0, 0), (0, 1), (0, 0.5), (k * 100, 0), (92, 0)), STEEL,
                                   label, calls(call), 18)
    objects.append(obj("Social Buttons", ui, rect((1, 1), (1, 1), (1, 1), (-20, -20), (232, 64))))
    for k, (id_, label, operation, color) in enumerate([
            ("Facebook Button", "f", "Facebook", "#3B5998"), ("Instagram Button", "ig", "Instagram", "#C13584"),
            ("Youtube Button", "yt", "Youtube", "#CC0000")]):
        objects += labelled_button(id_, "Social Buttons", rect((0, 0), (0, 1), (0, 0.5), (k * 84, 0), (64, 0)), color,
                                   label, menu(operation), 24)
    objects += labelled_button("Reset Button", ui, rect((0, 1), (0, 1), (0, 1), (20, -20), (150, 48)), "#6C757D",
                               "Reset progress", menu("AskResetGame"), 16)
    return objects + settings_screen(ui) + exit_screen(ui)


# Name, colour (as in the gameplay scene), Speed/Power/Armour, unlock type, price, level, how to unlock.
PLAYERS = [("Rook", "#2A9D8F", [60, 55, 70], "None", 0, 0, "Free to play"),
           ("Vega", "#3A86FF", [85, 60, 45], "LevelBased", 0, 4, "Reach level 4 to unlock Vega"),
           ("Onyx", "#8E5CC7", [70, 90, 85], "VirtualItem", 150, 0, "Buy Onyx with coins")]
ATTRIBUTES = ["Speed", "Power", "Armour"]


def characters():
    objects = []
    for name, color, *_ in PLAYERS:
        entry = obj(name, None)
        entry.update({"template": "Ricochet/Characters/PlayerModel", "position": [0, 0, 0], "rotation": [0, 200, 0],
                      "overrides": [{"object": part, "component": "MeshRenderer", "fields": {"color": color}}
                                    for part in ("Torso", "ArmLeft/ArmLeftMesh", "ArmRight/ArmRightMesh")]})
        objects.append(entry)
    return objects


def selection_controller():
    widgets = {"PlayerName": "Player Name", "PlayerInfoText": "Player Info Text", "PlayerInfoObject": "Player Info",
               "CoinsAmount": "Coins Amount", "PurchaseButton_Virtual": "Buy Button",
               "PurchaseAmount_Virtual": "Buy Price", "AtrributeFillBars": [a + " Bar Fill" for a in ATTRIBUTES],
               "PlayLevel": "Play Button", "NextPlayer": "Next Player", "PreviousPlayer": "Previous Player"}
    players = [{"PlayerName": n, "PlayerObject": n, "PlayerInfo": info, "Attributes": values, "PurchaseType": kind,
                "VirtualItemPrice": price, "LevelRequired": level}
               for n, _, values, kind, price, level, info in PLAYERS]
    return obj("Selection", None, {"type": "TVK_PlayerSelection", "fields": {
        "PreviousScene": "LevelSelection", "NextScene": "GamePlay", "EnableLoadingScreen": True,
        "PlacementName": "PlayerSelection", "SelectionUI": widgets, "Players": players}},
        back_key(calls(("Selection", "TVK_PlayerSelection", "BackButton"))))


def player_selection():
    ui = "Selection UI"
    select = lambda operation, *argument: calls(("Selection", "TVK_PlayerSelection", operation, *argument))
    camera = obj("Main Camera", None, {"type": "Camera", "fields": {"fieldOfView": 40}}, {"type": "AudioListener"},
                 tag="MainCamera")
    # Far and steep enough that the character stands clear of the bottom cards on an upright phone too.
    camera.update(position=[0, 1.9, -6.5], rotation=[11, 0, 0])
    sun = obj("Sun", None, {"type": "Light", "fields": {"color": "#FFF4E0", "intensity": 1.0, "ambient": 0.55}})
    sun["rotation"] = [40, -30, 0]
    plinth = obj("Plinth", None, {"type": "MeshRenderer", "fields": {"mesh": "Cylinder", "color": NAVY, "lit": True}})
    plinth.update(position=[0, -0.05, 0], scale=[2.2, 0.1, 2.2])
    objects = sound_controller() + [camera, sun, plinth] + characters() + [selection_controller(), canvas(ui),
        obj("Top Band", ui, rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 96)), image("#0B132BCC")),
        # Between the back button and the coins, on an upright phone too.
        obj("Screen Title", "Top Band", rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-360, 0)),
            text("PICK A SHOOTER", 28, "#FFFFFF", bold=True))]
    objects += labelled_button("Back Button", "Top Band", rect((0, 0.5), (0, 0.5), (0, 0.5), (20, 0), (120, 56)), STEEL,
                               "< Back", select("BackButton"), 22)
    objects += [
        obj("Coins Box", "Top Band", rect((1, 0.5), (1, 0.5), (1, 0.5), (-20, 0), (150, 56)), image(NAVY)),
        obj("Coins Icon", "Coins Box", rect((0, 0.5), (0, 0.5), (0, 0.5), (10, 0), (34, 34)),
            image("#FFFFFF", sprite="UI/Coin")),
        obj("Coins Amount", "Coins Box", rect((0, 0), (1, 1), (0, 0.5), (52, 0), (-60, 0)),
            text("0", 26, "#FFFFFF", bold=True, alignment="MiddleLeft")),
        obj("Player Name", ui, rect((0, 1), (1, 1), (0.5, 1), (0, -100), (0, 60)), text("", 44, "#FFFFFF", bold=True)),
    ]
    objects += labelled_button("Previous Player", ui, rect((0, 0.5), (0, 0.5), (0, 0.5), (24, 40), (80, 120)),
                               "#457B9DE6", "<", select("SelectPrevious"), 48)
    objects += labelled_button("Next Player", ui, rect((1, 0.5), (1, 0.5), (1, 0.5), (-24, 40), (80, 120)),
                               "#457B9DE6", ">", select("SelectNext"), 48)
    objects.append(obj("Attributes Card", ui, rect((0, 0), (0, 0), (0, 0), (24, ABOVE_BANNER), (330, 170)),
                       image("#F1FAEEF0")))
    for k, attribute in enumerate(ATTRIBUTES):
        y = -24 - k * 48
        objects += [
            obj(attribute + " Label", "Attributes Card", rect((0, 1), (0, 1), (0, 1), (16, y), (100, 36)),
                text(attribute, 22, NAVY, bold=True, alignment="MiddleLeft")),
            obj(attribute + " Bar", "Attributes Card", rect((0, 1), (1, 1), (0, 1), (120, y - 6), (-140, 24)),
                image("#A8DADC")),
            obj(attribute + " Bar Fill", attribute + " Bar", fill_parent(),
                image(TEAL, type="Filled", fillMethod="Horizontal", fillAmount=0.5)),
        ]
    action = "Action Card"
    objects += [
        obj(action, ui, rect((1, 0), (1, 0), (1, 0), (-24, ABOVE_BANNER), (330, 190))),
        obj("Player Info", action, rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 48)), image("#0B132BCC"), active=False),
        obj("Player Info Text", "Player Info", fill_parent(), text("", 20, "#FFFFFF")),
        # Between the info line and PLAY, clear of both.
        obj("Buy Button", action, rect((0, 1), (1, 1), (0.5, 1), (0, -58), (0, 52)), image(GOLD, raycast=True),
            {"type": "Button", "fields": {"onClick": select("PurchasePlayer", "VirtualItem")}}, active=False),
        obj("Buy Label", "Buy Button", rect((0, 0), (0.5, 1), (0, 0.5), (16, 0)),
            text("BUY", 24, NAVY, bold=True, alignment="MiddleLeft")),
        obj("Buy Coin", "Buy Button", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (20, 0), (30, 30)),
            image("#FFFFFF", sprite="UI/Coin")),
        obj("Buy Price", "Buy Button", rect((0.5, 0), (1, 1), (0, 0.5), (44, 0), (-50, 0)),
            text("0", 26, NAVY, bold=True, alignment="MiddleLeft")),
    ]
    objects += labelled_button("Play Button", action, rect((0, 0), (1, 0), (0.5, 0), (0, 0), (0, 60)), TEAL, "PLAY",
                               select("NextButton"), 32)
    return objects


if __name__ == "__main__":
    write("MainMenu", main_menu())
    write("PlayerSelection", player_selection())
