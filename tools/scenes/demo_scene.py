#!/usr/bin/env python3
"""Writes Coinvale's demonstration screen, assets/Scenes/CVDemo.json, and the templates its components
make rows from (assets/Resources/VantrelInteractive/Coinvale/Demo), in the look of menu_scenes.py.
Run it after changing a layout below.

The screen is laid out for landscape; CVDemo moves its two panels for portrait. The placement buttons,
the pacing rows and the network rows are made at run time from the settings and the networks, so new
placements and networks show up without touching this file.
"""
import json
import pathlib

from menu_scenes import CREAM, DEEP, NAVY, SAND, TEAL, fill_parent, image, obj, rect, screen, text, write

STEEL = "#457B9D"
MIST = "#A8DADC"
PANEL = "#1D3557CC"
DEMO = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Resources" / "VantrelInteractive" / "Coinvale" / "Demo"

ROW = 52
GAP = 8
# The network table's columns as shares of its width: the cell texts CVDemoNetworkTable fills.
COLUMNS = [("Network", "Network", 0.0, 0.21), ("SetUp", "Set up", 0.21, 0.35), ("Banner", "Banner", 0.35, 0.5125),
           ("Interstitial", "Interstitial", 0.5125, 0.675), ("Rewarded", "Rewarded", 0.675, 0.8375),
           ("Native", "Native", 0.8375, 1.0)]
HOUSE_ADS = [("Icon", "ICON"), ("Banner", "BANNER"), ("Interstitial", "INTERSTITIAL"), ("Native", "NATIVE"),
             ("Video", "VIDEO")]


def calls(target, component, operation, argument=None):
    call = {"target": target, "component": component, "operation": operation}
    if argument is not None:
        call["argument"] = argument
    return [call]


def row(height):
    """A row of a vertical layout group: the group gives the width, the row its height."""
    return rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, height))


def demo_button(id_, parent, placement, label, on_click, color=STEEL, size=22):
    return [obj(id_, parent, placement, image(color, raycast=True),
                {"type": "Button", "fields": {"pressedColor": MIST, "onClick": on_click}}),
            obj(id_ + " Label", id_, fill_parent(), text(label, size, CREAM, bold=True))]


def section(id_, parent, title):
    return obj(id_, parent, row(40), text(title, 22, SAND, bold=True, alignment="LowerLeft"))


def pacing_row():
    """A row of the pacing table: the placement and what its rules allow now on top, the rules below."""
    cells = [("Placement", (0, 0.5), (0.5, 1), (4, 0), text("-", 16, CREAM, bold=True, alignment="MiddleLeft")),
             ("Now", (0.4, 0.5), (1, 1), (-4, 0), text("-", 16, CREAM, alignment="MiddleRight")),
             ("Rules", (0, 0), (1, 0.5), (4, 0), text("-", 15, MIST, alignment="MiddleLeft"))]
    return [obj("Pacing Row", None, row(56), image("#0B132B99"))] + [
        obj(id_, "Pacing Row", rect(low, high, (0.5, 0.5), offset, (-12, -2)), cell)
        for id_, low, high, offset, cell in cells]


def templates():
    """The section title and the button the placement sections are made of, and the rows of the two tables."""
    section_template = [obj("Section", None, row(40)),
                        obj("Label", "Section", fill_parent(), text("", 22, SAND, bold=True, alignment="LowerLeft"))]
    button_template = demo_button("Button", None, row(ROW), "", [])
    button_template[1] = dict(button_template[1], id="Label", name="Label", parent="Button")
    network_row = [obj("Network Row", None, row(50), image("#0B132B99"))]
    for id_, _, left, right in COLUMNS:
        cell = text("-", 16, CREAM, bold=id_ == "Network", alignment="MiddleLeft")
        network_row.append(obj(id_, "Network Row", rect((left, 0), (right, 1), (0.5, 0.5), (4, 0), (-12, -4)), cell))
    return {"Section": section_template, "Button": button_template, "NetworkRow": network_row,
            "PacingRow": pacing_row()}


def house_ads(parent):
    """One row per house-ad kind, with its hide and show buttons, under the panel that waits for the fetch. Hide
    comes first: the native and video cards stand in the middle of the screen and would cover it on the right."""
    block = "House Ads"
    height = len(HOUSE_ADS) * (ROW + GAP) - GAP
    objects = [obj(block, parent, row(height))]
    for k, (id_, kind) in enumerate(HOUSE_ADS):
        line = f"House Ad {id_}"
        top = -k * (ROW + GAP)
        objects += [obj(line, block, rect((0, 1), (1, 1), (0.5, 1), (0, top), (0, ROW))),
                    obj(line + " Name", line, rect((0, 0), (0.34, 1), (0, 0.5), (8, 0), (-8, 0)),
                        text(kind, 18, CREAM, bold=True, alignment="MiddleLeft"))]
        objects += demo_button(line + " Hide", line, rect((0.34, 0), (0.67, 1), (0.5, 0.5), (0, 0), (-8, 0)), "HIDE",
                               calls("Demo", "CVDemo", "HideHouseAd", kind))
        objects += demo_button(line + " Show", line, rect((0.67, 0), (1, 1), (0.5, 0.5), (0, 0), (-8, 0)), "SHOW",
                               calls("Demo", "CVDemo", "ShowHouseAd", kind), TEAL)
    objects += [obj("House Ads Loading", block, fill_parent(), image("#0B132BEE", raycast=True)),
                obj("House Ads Loading Text", "House Ads Loading", fill_parent(),
                    text("Fetching house ads...", 24, MIST))]
    return objects


def buttons_panel(parent):
    panel, viewport, content = "Buttons Panel", "Buttons Viewport", "Buttons Content"
    objects = [
        obj(panel, parent, rect((0, 0), (0.4, 1), (0.5, 0.5), (0, 0), (-12, -12)), image(PANEL, raycast=True),
            {"type": "ScrollRect", "fields": {"content": content, "viewport": viewport, "movementType": "Elastic"}}),
        obj(viewport, panel, rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-24, -24)), {"type": "RectMask"}),
        obj(content, viewport, rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 0)),
            {"type": "VerticalLayoutGroup", "fields": {"spacing": GAP, "childForceExpandWidth": True}},
            {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}),
        obj("Coinvale Loading", content, row(140), image("#0B132BEE")),
        obj("Coinvale Loading Ring", "Coinvale Loading", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -16), (56, 56)),
            image(TEAL, sprite="UI/Ring")),
        obj("Coinvale Loading Text", "Coinvale Loading", rect((0, 0), (1, 0), (0.5, 0), (0, 16), (-24, 56)),
            text("Starting Coinvale...\nwaiting for the consent step", 22, MIST)),
        obj("Placement Buttons", content, row(0),
            {"type": "VerticalLayoutGroup", "fields": {"spacing": GAP, "childForceExpandWidth": True}},
            {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}),
        section("Pacing Title", content, "FULL-SCREEN PACING"),
        obj("Pacing Rows", content, row(0),
            {"type": "VerticalLayoutGroup", "fields": {"spacing": 4, "childForceExpandWidth": True}},
            {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}),
        section("House Ads Title", content, "HOUSE ADS"),
    ]
    objects += house_ads(content)
    objects.append(section("Privacy Title", content, "PRIVACY"))
    objects += demo_button("Consent Button", content, row(ROW), "CONSENT DIALOGUE",
                           calls("Demo", "CVDemo", "ShowConsentDialogue"), TEAL)
    return objects


def status_panel(parent):
    panel = "Status Panel"
    objects = [
        obj(panel, parent, rect((0.4, 0), (1, 1), (0.5, 0.5), (0, 0), (-12, -12)), image(PANEL)),
        obj("Status Title", panel, rect((0, 1), (1, 1), (0.5, 1), (0, -10), (-24, 36)),
            text("NETWORKS", 22, SAND, bold=True, alignment="MiddleLeft")),
        obj("Status Header", panel, rect((0, 1), (1, 1), (0.5, 1), (0, -50), (-24, 30))),
    ]
    for id_, label, left, right in COLUMNS:
        objects.append(obj("Header " + id_, "Status Header", rect((left, 0), (right, 1), (0.5, 0.5), (4, 0), (-12, 0)),
                           text(label, 16, MIST, bold=True, alignment="MiddleLeft")))
    objects.append(obj("Status Rows", panel, rect((0, 0), (1, 1), (0.5, 1), (0, -86), (-24, -98)),
                       {"type": "VerticalLayoutGroup", "fields": {"spacing": 4, "childForceExpandWidth": True}}))
    return objects


def demo():
    ui = "Demo UI"
    objects = screen(ui)
    objects += [
        # The project's settings and sequences from the authors' server; it then starts the mediation.
        obj("Start-up Sync", None, {"type": "TVK_Initializer"}),
        obj("Demo", None, {"type": "CVDemo", "fields": {
            "SectionTemplate": "VantrelInteractive/Coinvale/Demo/Section",
            "ButtonTemplate": "VantrelInteractive/Coinvale/Demo/Button", "PlacementButtons": "Placement Buttons",
            "CoinvaleLoading": "Coinvale Loading", "CrossPromoLoading": "House Ads Loading",
            "CrossPromoStatus": "House Ads Loading Text", "RewardText": "Reward Text", "ButtonsPanel": "Buttons Panel", "StatusPanel": "Status Panel",
            "LandscapeSplit": 0.4, "PortraitSplit": 0.5}},
            {"type": "CVDemoNetworkTable", "fields": {"RowTemplate": "VantrelInteractive/Coinvale/Demo/NetworkRow",
                                                      "Rows": "Status Rows"}},
            {"type": "CVDemoPacingTable", "fields": {"RowTemplate": "VantrelInteractive/Coinvale/Demo/PacingRow",
                                                     "Rows": "Pacing Rows"}}),
        obj("Top Bar", ui, rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 72)), image(NAVY)),
        obj("Title", "Top Bar", rect((0, 0), (0.5, 1), (0, 0.5), (24, 0), (-24, 0)),
            text("COINVALE DEMO", 32, CREAM, bold=True, alignment="MiddleLeft")),
        obj("Reward Text", "Top Bar", rect((0.5, 0), (1, 1), (1, 0.5), (-24, 0), (-24, 0)),
            text("No reward yet", 22, SAND, alignment="MiddleRight")),
        obj("Body", ui, rect((0, 0), (1, 1), (0.5, 0), (0, 12), (-12, -96))),
    ]
    return objects + buttons_panel("Body") + status_panel("Body")


def write_template(name, objects):
    DEMO.mkdir(parents=True, exist_ok=True)
    lines = ",\n".join("  " + json.dumps(entry) for entry in objects)
    (DEMO / f"{name}.json").write_text('{"objects": [\n' + lines + "\n]}\n")


if __name__ == "__main__":
    write("CVDemo", demo())
    for name, objects in templates().items():
        write_template(name, objects)
