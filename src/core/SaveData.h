#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/PlayerData.h"

namespace VantrelInteractive::Tavrik {

/// The player's lasting progress, written whole to "SavedGame.json" by `TVK_SaveSystem`. The keys of the
/// file are these fields' names, in this order.
struct SaveData {
    float MusicVolume = 1.0f;
    float SFXVolume = 1.0f;
    std::int32_t Level = 1;  ///< the highest unlocked level, 1-based; not capped
    std::int32_t Coins = 0;
    std::vector<PlayerData> PlayersData;  ///< in the order of the player-selection list
    std::int32_t VantrelAdsCounter = 0;
    std::int32_t VantrelAdsConditionalCounter = 0;
    std::string hashOfSaveData;  ///< 64 lower-case hex digits; empty when absent

    SaveData() = default;
    SaveData(std::int32_t level, std::int32_t coins, std::vector<PlayerData> playersData,
             std::int32_t vantrelAdsCounter, std::int32_t vantrelAdsConditionalCounter);

    template <class V>
    void Fields(V& v) {
        v("MusicVolume", MusicVolume);
        v("SFXVolume", SFXVolume);
        v("Level", Level);
        v("Coins", Coins);
        v("PlayersData", PlayersData);
        v("VantrelAdsCounter", VantrelAdsCounter);
        v("VantrelAdsConditionalCounter", VantrelAdsConditionalCounter);
        v("hashOfSaveData", hashOfSaveData);
    }

    /// The process-wide progress; none until the game manager first initialises the game. The record
    /// lives as long as the process: a pointer taken from here never dangles, and after a reset it
    /// reads the new progress.
    static SaveData* Instance();
    /// Replaces the progress in place.
    static void SetInstance(SaveData record);
    /// Makes the progress absent again, as at the start of the process, without freeing it.
    static void ClearInstance();

    /// The record the digest covers: the instance's progress with both volumes at 1.0 and no digest, so
    /// a volume edited in the file keeps it valid. Built from `Instance()` (defaults when there is none).
    static SaveData SaveObjectCreator();
};

}  // namespace VantrelInteractive::Tavrik
