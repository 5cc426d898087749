#!/usr/bin/env python3
"""Writes the splash, loading and level selection scenes into assets/Scenes.

The scenes are plain JSON the engine reads; this script only keeps their repeated UI shapes (panels,
labels, buttons) in one place and their look consistent. Run it after changing a layout below.
"""
import json
import pathlib

SCENES = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Scenes"

NAVY = "#1D3557"
DEEP = "#0B132B"
TEAL = "#2A9D8F"
CREAM = "#F1FAEE"
RED = "#E63946"
SAND = "#E9C46A"

# The network banner's strip along the bottom edge, in canvas units; bottom rows sit above it with a margin.
BANNER = 90
ABOVE_BANNER = BANNER + 24


def rect(anchor_min, anchor_max, pivot=(0.5, 0.5), position=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "fields": {
        "anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "pivot": list(pivot),
        "anchoredPosition": list(position), "sizeDelta": list(size)}}


def fill_parent():
    return rect((0, 0), (1, 1))


def centred(position, size):
    return rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), position, size)


def image(color, raycast=False, **extra):
    return {"type": "Image", "fields": {"color": color, "raycastTarget": raycast, **extra}}


def text(content, size, color=CREAM, bold=False, alignment="MiddleCenter"):
    return {"type": "Text", "fields": {"text": content, "fontSize": size, "bold": bold, "color": color,
                                       "alignment": alignment, "raycastTarget": False}}


def obj(id_, parent, *components, active=True, tag=None):
    entry = {"id": id_, "name": id_}
    if tag:
        entry["tag"] = tag
    if parent:
        entry["parent"] = parent
    if not active:
        entry["active"] = False
    entry["components"] = list(components)
    return entry


def button(id_, parent, placement, label, color, target, component, operation, label_size=28):
    calls = [{"target": target, "component": component, "operation": operation}]
    return [obj(id_, parent, placement, image(color, raycast=True), {"type": "Button", "fields": {"onClick": calls}}),
            obj(id_ + " Label", id_, fill_parent(), text(label, label_size, bold=True))]


def sound_controller():
    """The kept sound controller; the first scene that carries it keeps it for the run."""
    return [
        obj("Sound Controller", None, {"type": "TVK_SFXController", "fields": {
            "SoundFadeDuration": 0.5, "SplashScreen": "Audio/GameSplash", "MenusMusic": "Audio/MenusMusic",
            "GamePlayMusic": "Audio/GamePlayMusic", "MenusMusicVolume": 0.7, "GamePlayVolume": 0.7,
            "LevelComplete": "Audio/LevelComplete", "LevelFailed": "Audio/LevelFailed", "CountDown": "Audio/CountDown",
            "ButtonPress": "Audio/ButtonPressed", "Shooting": "Audio/Shooting",
            "VirtualItemPurchase": "Audio/VirtualItemPurchased", "BGAudioSource": "Music Source",
            "SFXAudioSource": "Effects Source", "SoundMixer": "Audio/RicochetMixer"}}),
        obj("Music Source", "Sound Controller", {"type": "AudioSource", "fields": {
            "loop": True, "playOnAwake": False, "mixerGroup": "Audio/RicochetMixer/Music"}}),
        obj("Effects Source", "Sound Controller", {"type": "AudioSource", "fields": {
            "playOnAwake": False, "mixerGroup": "Audio/RicochetMixer/SFX"}}),
    ]


def screen(canvas):
    """A camera for the clear colour and a canvas laid out for phones either way up."""
    return [
        obj("Main Camera", None, {"type": "Camera", "fields": {"fieldOfView": 50}}, {"type": "AudioListener"},
            tag="MainCamera"),
        obj(canvas, None, {"type": "Canvas", "fields": {"referenceResolution": [1280, 720],
                                                        "matchWidthOrHeight": 0.5, "sortingOrder": 10}}),
        obj("Backdrop", canvas, fill_parent(), image(DEEP)),
        obj("Backdrop Band", canvas, rect((0, 0), (1, 0), (0.5, 0), (0, 0), (0, 12)), image(TEAL)),
    ]


def across(y, height, anchor_y=0.5, margin=40):
    """A strip across the parent, `margin` in from either side, so that it fits a phone held either way."""
    return rect((0, anchor_y), (1, anchor_y), (0.5, anchor_y), (0, y), (-2 * margin, height))


def title(parent, words, y, size, anchor_y=0.5):
    # Nearly the screen's width: on an upright phone the splash's big word only just fits.
    return obj("Title", parent, across(y, size + 24, anchor_y, margin=12), text(words, size, CREAM, bold=True))


def splash():
    objects = sound_controller() + screen("Splash UI")
    objects += [
        title("Splash UI", "RICOCHET", 60, 120),
        obj("Tagline", "Splash UI", across(-40, 48), text("One laser. Every wall a mirror.", 30, SAND)),
        obj("Studio", "Splash UI", rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 40), (600, 36)),
            text("Tundravox", 24, "#A8DADC", bold=True)),
        obj("Splash", None, {"type": "TVK_SplashScreen", "fields": {"NextScene": "MainMenu", "WaitTime": 3}}),
        # The project's settings, placements and sequences from the authors' server; it then starts the ads.
        obj("Start-up Sync", None, {"type": "TVK_Initializer"}),
        obj("Reminders", None, {"type": "TVK_NotificationManager", "fields": {
            "TimeValue": 24, "Title": "Ricochet", "Messages": [
                "Your enemies are regrouping. Come back and bank a shot!",
                "The hall of mirrors is waiting for a clean run.",
                "One wall, one bounce, one win. Ready?"]}}),
    ]
    return objects


def loading():
    objects = sound_controller() + screen("Loading UI")
    objects += [
        # The native ads leave the middle of the upper part free: the publisher's as a card along the right
        # edge (sideways) or a strip along the top (upright), a network's as a card above the banner. Two
        # sevenths down the screen less 166 units is the top edge sideways and just below the strip upright.
        obj("Loading Content", "Loading UI", rect((0.5, 5 / 7), (0.5, 5 / 7), (0.5, 1), (0, 166), (700, 270))),
        obj("Title", "Loading Content", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 104)),
            text("RICOCHET", 80, CREAM, bold=True)),
        obj("Loading Hint", "Loading Content", rect((0, 1), (1, 1), (0.5, 1), (0, -116), (0, 56)),
            text("Tip: walls and boxes bounce the laser. The aim line shows where it goes.", 24, "#A8DADC")),
        obj("Loading Bar", "Loading Content", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -192), (640, 36)), image(NAVY)),
        obj("Loading Bar Fill", "Loading Bar", rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-8, -8)),
            image(TEAL, type="Filled", fillMethod="Horizontal", fillOrigin="Left", fillAmount=0)),
        obj("Loading Label", "Loading Bar", rect((0, 0), (1, 0), (0.5, 1), (0, -12), (0, 36)),
            text("Loading...", 24, CREAM)),
        obj("Loading Icon", "Loading Content", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -162), (96, 96)),
            image(TEAL, sprite="Showcase/Ring"), active=False),
        obj("Loading", None, {"type": "TVK_LoadingScreen", "fields": {
            "DelayTime": 0.5, "LoadingType": "Bar", "PlacementName": "LoadingScreen",
            "LoadingBar": "Loading Bar", "LoadingBarFill": "Loading Bar Fill", "LoadingIcon": "Loading Icon"}}),
    ]
    return objects


def level_button(level, parent):
    """A numbered tile: a locked one hides its number behind a padlock, a won one wears a star in its corner;
    the selection's marker is a bar along its bottom edge."""
    id_ = f"Level Button {level}"
    lock, star = f"Level Lock {level}", f"Level Star {level}"
    return [
        obj(id_, parent, rect((0, 0), (0, 0), (0.5, 0.5), (0, 0), (110, 96)), image(NAVY, raycast=True),
            {"type": "Button", "fields": {"onClick": []}},
            {"type": "LevelTileBadges", "fields": {"Level": level, "Lock": lock, "Star": star}}),
        # A little below the middle, so a two-digit number keeps clear of the star in the corner.
        obj(f"Level Number {level}", id_, rect((0, 0), (1, 1), (0.5, 0.5), (0, -8), (0, 0)),
            text(str(level), 44, CREAM, bold=True)),
        obj(f"Level Marker {level}", id_, rect((0, 0), (1, 0), (0.5, 0), (0, 0), (0, 8)), image(SAND),
            active=False),
        obj(lock, id_, centred((0, 2), (44, 44)), image("#A8DADC99", sprite="UI/Lock"), active=False),
        obj(star, id_, rect((1, 1), (1, 1), (1, 1), (-4, -4), (24, 24)), image(SAND, sprite="UI/Star"),
            active=False),
    ]


def level_selection():
    objects = sound_controller() + screen("Level UI")
    objects += [
        title("Level UI", "CHOOSE A LEVEL", -30, 52, anchor_y=1),
        obj("Levels Panel", "Level UI", centred((0, 50), (630, 240)),
            {"type": "GridLayoutGroup", "fields": {"cellSize": [110, 96], "spacing": [20, 36],
                                                   "childAlignment": "MiddleCenter",
                                                   "constraint": "FixedColumnCount", "constraintCount": 5}}),
    ]
    for level in range(1, 11):
        objects += level_button(level, "Levels Panel")
    objects += [
        obj("Highlight", "Level UI", fill_parent(), image(SAND), active=False),
        obj("Info Panel", "Level UI", centred((0, -170), (660, 64)), image("#1D3557CC")),
        obj("Info Text", "Info Panel", fill_parent(), text("", 26, CREAM)),
    ]
    objects += button("Back Button", "Level UI", rect((0, 0), (0, 0), (0, 0), (32, ABOVE_BANNER), (200, 72)), "Back", NAVY,
                      "Level Selection", "TVK_LevelSelection", "BackButton")
    objects += button("Next Button", "Level UI", rect((1, 0), (1, 0), (1, 0), (-32, ABOVE_BANNER), (240, 72)), "Play", TEAL,
                      "Level Selection", "TVK_LevelSelection", "NextButton")
    objects.append(obj("Level Selection", None, {"type": "TVK_LevelSelection", "fields": {
        "PreviousScene": "MainMenu", "NextScene": "PlayerSelection", "EnableLoadingScreen": False, "HighlightOffset": 6,
        "EnableDynamicLabels": True, "EnableLevelInfo": True, "PlacementName": "LevelSelection",
        "LevelInfo": [
            "First shot: one enemy in the open. Aim and fire.",
            "Walk and shoot: double tap to move into sight.",
            "Mirror: bounce the laser off a wall.",
            "Bank shot: boxes reflect too. Pick the box.",
            "Patrol: time your shot on a moving target.",
            "Too close: keep your distance, or be quick.",
            "Two bounces: the only line bends twice.",
            "Crossfire: four enemies, two rooms. Choose the order.",
            "Against the clock: plan your route.",
            "The hall of mirrors: every trick at once."],
        "LevelsPanel": "Levels Panel", "HighlightState": "Highlight", "InfoPanel": "Info Panel",
        "InfoText": "Info Text",
        "highlighterBtn": [f"Level Marker {level}" for level in range(1, 11)]}},
        # A phone's back key (Escape) goes back as the Back button does.
        {"type": "BackKey", "fields": {"onBack": [
            {"target": "Level Selection", "component": "TVK_LevelSelection", "operation": "BackButton"}]}}))
    return objects


def write(name, objects):
    path = SCENES / f"{name}.json"
    lines = ",\n".join("    " + json.dumps(entry) for entry in objects)
    path.write_text('{"objects": [\n' + lines + "\n]}\n")


if __name__ == "__main__":
    write("SplashScreen", splash())
    write("LoadingScreen", loading())
    write("LevelSelection", level_selection())
