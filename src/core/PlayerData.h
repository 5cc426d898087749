#pragma once

namespace VantrelInteractive::Tavrik {

/// Whether the character at this position of the player-selection list is unlocked.
struct PlayerData {
    bool isUnlocked = false;

    explicit PlayerData(bool isUnlocked = false) : isUnlocked(isUnlocked) {}

    template <class V>
    void Fields(V& v) {
        v("isUnlocked", isUnlocked);
    }
};

}  // namespace VantrelInteractive::Tavrik
