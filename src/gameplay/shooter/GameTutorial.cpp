/*
 * Steps through tutorial cards with a single counter. The start and each dismissal go through
 * `QueueInstruction`, which restores the time scale and the lifted objects, raises `count` and
 * starts a routine that shows the matching card after the delay.
 */
#include "gameplay/shooter/GameTutorial.h"

#include "core/GameManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "project/TVKSettings.h"

namespace Ricochet {

using VantrelInteractive::Tavrik::GameManager;
using VantrelInteractive::Tavrik::TVKSettings;

GameTutorial::GameTutorial() : TimeScale(TVKSettings::GetDefaultTimeScale()) {}

void GameTutorial::Start() {
    Initialize();
    QueueInstruction();
}

// Must run before the first `QueueInstruction`, which moves targets back to the parents recorded
// here and relies on the `Delay` set here.
void GameTutorial::Initialize() {
    if (TutorialPanel) TutorialPanel->SetActive(false);
    Delay = platform::WaitForSeconds{InstructionDelay};
    for (Tutorial& card : Instructions) {
        if (card.Instruction) {
            if (auto* button = card.Instruction->GetComponentInChildren<platform::Button>(true))
                button->onClick.AddListener([this] { QueueInstruction(); });
            card.Instruction->SetActive(false);
        }
        if (card.TargetObject) card.ParentCache.Reset(card.TargetObject->parent());
    }
}

void GameTutorial::QueueInstruction() {
    // The wait for the next card runs on game time, so a tutorial time scale of 0 left in place
    // would keep it from ending.
    platform::Time::SetTimeScale(TVKSettings::GetDefaultTimeScale());
    ResetParents();
    if (TutorialPanel) TutorialPanel->SetActive(false);
    // With three cards, the start and two dismissals take `count` to 1, 2 and 3; the third
    // dismissal finds it equal to the size and completes the objective. An empty list completes at
    // the start.
    if (count != static_cast<std::int32_t>(Instructions.size())) {
        ++count;
        StartCoroutine(ShowNextInstruction());
    } else {
        GameManager::Instance().ObjectiveComplete();
    }
}

void GameTutorial::SpecifyIndex() {
    for (std::size_t i = 0; i < Instructions.size(); ++i)
        Instructions[i].QueueID = static_cast<std::int32_t>(i) + 1;
}

platform::Routine GameTutorial::ShowNextInstruction() {
    co_await Delay;
    if (TutorialPanel) TutorialPanel->SetActive(true);
    platform::Time::SetTimeScale(TimeScale);
    // The card dismissed last is still active until this loop switches it off.
    for (Tutorial& card : Instructions) {
        const bool shown = card.QueueID == count;
        if (card.Instruction) card.Instruction->SetActive(shown);
        if (shown && card.TargetObject && TutorialPanel)
            card.TargetObject->SetParent(&TutorialPanel->transform());
    }
}

void GameTutorial::ResetParents() {
    for (Tutorial& card : Instructions) {
        if (card.TargetObject) card.TargetObject->SetParent(card.ParentCache.Get());
    }
}

}  // namespace Ricochet
