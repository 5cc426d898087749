/*
 * Forwards each demo operation to the game manager, which is looked up on every call, so the
 * component holds no state of its own.
 */
#include "core/TVK_Demo.h"

#include "core/GameManager.h"

namespace VantrelInteractive::Tavrik {

void TVK_Demo::TaskComplete() {
    GameManager::Instance().ObjectiveComplete();
}
void TVK_Demo::GameLoose(std::int32_t index) {
    GameManager::Instance().GameLoose(index);
}
void TVK_Demo::PauseTimer() {
    GameManager::Instance().PauseTimer();
}
void TVK_Demo::ResumeTimer() {
    GameManager::Instance().ResumeTimer();
}
void TVK_Demo::SwitchPlayer(std::int32_t index) {
    // The second argument is fixed to true for switches made through this hook.
    GameManager::Instance().SwitchPlayer(index, true);
}

}  // namespace VantrelInteractive::Tavrik
