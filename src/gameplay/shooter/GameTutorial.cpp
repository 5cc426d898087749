#include "gameplay/shooter/GameTutorial.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/GameManager.h"
#include "gameplay/controller/TVK_GameController.h"
#include "gameplay/shooter/CharacterController.h"
#include "gameplay/shooter/LaserControl.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "project/TVKSettings.h"

namespace Ricochet {

using VantrelInteractive::Tavrik::GameManager;
using VantrelInteractive::Tavrik::GameState;
using VantrelInteractive::Tavrik::TVK_GameController;
using VantrelInteractive::Tavrik::TVKSettings;

namespace {

// A walk counts once the character has gone this far and stopped.
constexpr float kWalkedMetres = 1.0f;

// The level's main character: the scene holds every character's control, the unused ones inactive.
const CharacterController* Player() {
    const TVK_GameController* level = TVK_GameController::Instance();
    return level != nullptr && level->MainPlayer ? level->MainPlayer->GetComponent<CharacterController>()
                                                 : nullptr;
}

glm::vec3 PlayerPosition() {
    const CharacterController* player = Player();
    return player != nullptr ? player->transform().position() : glm::vec3(0.0f);
}

}  // namespace

GameTutorial::GameTutorial() : TimeScale(TVKSettings::GetDefaultTimeScale()) {}

void GameTutorial::Start() {
    Initialize();
    StartCoroutine(AfterBrief());
}

// The level's brief pauses the game; a card over it would stack two panels, and the first card's time
// scale would run the level under the brief.
platform::Routine GameTutorial::AfterBrief() {
    co_await platform::WaitUntil{
        [] { return GameManager::Instance().CurrentGameState != GameState::GamePaused; }};
    QueueInstruction();
}

// The tutorial teaches the kill: once the enemy is down there is nothing left to show, whatever card the
// player skipped on the way.
void GameTutorial::Update() {
    if (finished_) return;
    // A shot's window closes long before its enemy falls: the shot counts from its first frame on.
    const CharacterController* player = Player();
    fired_ = fired_ || (player != nullptr && player->lasercontroller && player->lasercontroller->fire);
    const TVK_GameController* level = TVK_GameController::Instance();
    if (level != nullptr && level->numberOfEnemies > 0) {
        StopAllCoroutines();
        Finish();
    } else if (showing_ && !actedWhenShown_ && ActedOn(shownFrom_)) {
        QueueInstruction();
    }
}

void GameTutorial::Initialize() {
    if (TutorialPanel) TutorialPanel->SetActive(false);
    if (CompleteText && !CompleteLine.empty()) CompleteText->text = CompleteLine;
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
    if (finished_) return;
    showing_ = false;
    platform::Time::SetTimeScale(TVKSettings::GetDefaultTimeScale());
    ResetParents();
    if (TutorialPanel) TutorialPanel->SetActive(false);
    StartCoroutine(AfterAction());
}

platform::Routine GameTutorial::AfterAction() {
    const glm::vec3 from = PlayerPosition();
    // A named wait: GCC 12 destroys a temporary one twice here.
    const platform::WaitUntil acted{[this, from] { return ActedOn(from); }};
    co_await acted;
    if (NextCard(from)) {
        co_await Delay;
        // An action done during the delay counts as well.
        if (!AlreadyDone(count, from) || NextCard(from)) {
            ShowNextInstruction();
            co_return;
        }
    }
    Finish();
}

// A card whose action the player has done already would only stop the game to ask for it again.
bool GameTutorial::NextCard(glm::vec3 from) {
    while (count != static_cast<std::int32_t>(Instructions.size())) {
        ++count;
        if (!AlreadyDone(count, from)) return true;
    }
    return false;
}

bool GameTutorial::AlreadyDone(std::int32_t queueId, glm::vec3 from) const {
    return std::ranges::any_of(Instructions, [&](const Tutorial& card) {
        return card.QueueID == queueId && card.WaitFor != TutorialAction::None && Done(card.WaitFor, from);
    });
}

bool GameTutorial::ActedOn(glm::vec3 from) const {
    bool asked = false;
    for (const Tutorial& card : Instructions) {
        if (card.QueueID < count || card.WaitFor == TutorialAction::None) continue;
        if (Done(card.WaitFor, from)) return true;
        asked = asked || card.QueueID == count;
    }
    return !asked;
}

void GameTutorial::Finish() {
    finished_ = true;
    showing_ = false;
    platform::Time::SetTimeScale(TVKSettings::GetDefaultTimeScale());
    ResetParents();
    if (TutorialPanel) TutorialPanel->SetActive(false);
    GameManager::Instance().ObjectiveComplete();
}

// A gun raised or a shot fired while the card still showed counts too: the card lifts the very control.
bool GameTutorial::Done(TutorialAction action, glm::vec3 from) const {
    const CharacterController* player = Player();
    if (player == nullptr) return true;
    switch (action) {
        case TutorialAction::Walk: {
            const platform::NavMeshAgent* agent = player->agent.Get();
            const bool stopped = agent == nullptr || (!agent->pathPending() &&
                                                      agent->remainingDistance() <= agent->stoppingDistance);
            return stopped && glm::distance(player->transform().position(), from) >= kWalkedMetres;
        }
        case TutorialAction::Aim:
            return player->canShoot;
        case TutorialAction::Fire:
            return fired_ || (player->lasercontroller && player->lasercontroller->fire);
        case TutorialAction::None:
            break;
    }
    return true;
}

void GameTutorial::SpecifyIndex() {
    for (std::size_t i = 0; i < Instructions.size(); ++i)
        Instructions[i].QueueID = static_cast<std::int32_t>(i) + 1;
}

void GameTutorial::ShowNextInstruction() {
    if (TutorialPanel) TutorialPanel->SetActive(true);
    platform::Time::SetTimeScale(TimeScale);
    for (Tutorial& card : Instructions) {
        const bool shown = card.QueueID == count;
        if (card.Instruction) card.Instruction->SetActive(shown);
        if (shown && card.TargetObject && TutorialPanel)
            card.TargetObject->SetParent(&TutorialPanel->transform());
    }
    shownFrom_ = PlayerPosition();
    actedWhenShown_ = ActedOn(shownFrom_);
    showing_ = true;
}

void GameTutorial::ResetParents() {
    for (Tutorial& card : Instructions) {
        if (card.TargetObject) card.TargetObject->SetParent(card.ParentCache.Get());
    }
}

}  // namespace Ricochet
