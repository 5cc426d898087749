#pragma once

#include <cstdint>

#include "platform/object/Component.h"

namespace VantrelInteractive::Tavrik {

/// The kit's demo hooks: buttons of the demo scene drive the game manager through these operations.
class TVK_Demo final : public platform::Component {
public:
    void TaskComplete();
    void GameLoose(std::int32_t index);
    void PauseTimer();
    void ResumeTimer();
    void SwitchPlayer(std::int32_t index);
};

}  // namespace VantrelInteractive::Tavrik
