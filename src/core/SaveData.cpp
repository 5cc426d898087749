/*
 * Keeps one progress record in a process-state slot, with a flag that says whether it counts as
 * present. Readers get a pointer into that slot, and replacing or clearing the progress never
 * moves the record.
 */
#include "core/SaveData.h"

#include <utility>

#include "core/ProcessState.h"

namespace VantrelInteractive::Tavrik {

SaveData::SaveData(std::int32_t level, std::int32_t coins, std::vector<PlayerData> playersData,
                   std::int32_t vantrelAdsCounter, std::int32_t vantrelAdsConditionalCounter)
    : Level(level),
      Coins(coins),
      PlayersData(std::move(playersData)),
      VantrelAdsCounter(vantrelAdsCounter),
      VantrelAdsConditionalCounter(vantrelAdsConditionalCounter) {}

namespace {

/// The one progress record of the process and whether it is there yet.
struct StoredProgress {
    SaveData record;
    bool present = false;
};

}  // namespace

SaveData* SaveData::Instance() {
    StoredProgress& stored = ProcessState<StoredProgress>();
    return stored.present ? &stored.record : nullptr;
}

void SaveData::SetInstance(SaveData record) {
    StoredProgress& stored = ProcessState<StoredProgress>();
    // Assigning into the existing record, rather than making a new one, keeps pointers from
    // earlier Instance() calls usable.
    stored.record = std::move(record);
    stored.present = true;
}

void SaveData::ClearInstance() {
    ProcessState<StoredProgress>().present = false;
}

SaveData SaveData::SaveObjectCreator() {
    const SaveData* instance = Instance();
    if (instance == nullptr) return SaveData{};
    return SaveData(instance->Level, instance->Coins, instance->PlayersData, instance->VantrelAdsCounter,
                    instance->VantrelAdsConditionalCounter);
}

}  // namespace VantrelInteractive::Tavrik
