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

SaveData* SaveData::Instance() {
    return ProcessState<std::shared_ptr<SaveData>>().get();
}

void SaveData::SetInstance(std::shared_ptr<SaveData> instance) {
    ProcessState<std::shared_ptr<SaveData>>() = std::move(instance);
}

SaveData SaveData::SaveObjectCreator() {
    const SaveData* instance = Instance();
    if (instance == nullptr) return SaveData{};
    return SaveData(instance->Level, instance->Coins, instance->PlayersData, instance->VantrelAdsCounter,
                    instance->VantrelAdsConditionalCounter);
}

}  // namespace VantrelInteractive::Tavrik
