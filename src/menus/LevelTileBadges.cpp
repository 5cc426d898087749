/*
 * Recomputes a level button's padlock and star every frame, so neither can be shown together with
 * the other.
 */
#include "menus/LevelTileBadges.h"

#include "core/SaveData.h"
#include "platform/ui/Button.h"

namespace VantrelInteractive::Tavrik {

namespace {

void Show(platform::GameObject* badge, bool shown) {
    if (badge && badge->activeSelf() != shown) badge->SetActive(shown);
}

}  // namespace

void LevelTileBadges::LateUpdate() {
    const auto* button = GetComponent<platform::Button>();
    const bool locked = button && !button->interactable;
    const SaveData* progress = SaveData::Instance();
    Show(Lock.Get(), locked);
    // A saved `Level` of 5 puts stars on levels 1 to 4.
    Show(Star.Get(), !locked && progress && Level < progress->Level);
}

}  // namespace VantrelInteractive::Tavrik
