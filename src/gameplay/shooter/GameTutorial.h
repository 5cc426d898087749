#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "gameplay/shooter/TutorialAction.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/time/Routine.h"
#include "platform/ui/Text.h"

namespace Ricochet {

/// A tutorial level's instruction cards, shown one after the other once the level's brief is closed:
/// while a card shows, the object it explains is lifted onto the tutorial panel above its backdrop and the
/// game runs at the tutorial's time scale. A card may ask for an action (walk, raise the gun, fire): the
/// next card, or after the last one the objective, waits until the player has done it, or a later card's
/// action (a player who skips ahead is never held back). Doing the action while its card shows dismisses
/// the card. The last card, or the first kill, completes one objective of the level.
class GameTutorial final : public platform::Component {
public:
    /// One card.
    struct Tutorial {
        /// The card's place in the queue, 1-based.
        std::int32_t QueueID = 0;
        /// The card; the first button found under it dismisses it.
        platform::Ref<platform::GameObject> Instruction;
        /// Lifted onto the panel while the card shows.
        platform::Ref<platform::Transform> TargetObject;
        /// The target's own parent, recorded when the tutorial starts.
        platform::Ref<platform::Transform> ParentCache;
        /// What the player does after dismissing the card before the tutorial goes on.
        TutorialAction WaitFor = TutorialAction::None;

        template <class V>
        void Fields(V& v) {
            v("QueueID", QueueID);
            v("Instruction", Instruction);
            v("TargetObject", TargetObject);
            v("WaitFor", WaitFor);
        }
    };

    GameTutorial();

    /// Seconds of game time from dismissing a card (or starting) to the next card.
    float InstructionDelay = 1.0f;
    /// The game's time scale while a card shows.
    float TimeScale;
    std::vector<Tutorial> Instructions;
    platform::Ref<platform::GameObject> TutorialPanel;
    /// Cards started so far: the card whose `QueueID` equals it is the one shown.
    std::int32_t count = 0;
    platform::WaitForSeconds Delay;
    /// The win panel's line, and what it says after the tutorial: the panel's own line sends the player
    /// on to a next level, where the tutorial leads back to the menu.
    platform::Ref<platform::Text> CompleteText;
    std::string CompleteLine;

    template <class V>
    void Fields(V& v) {
        v("InstructionDelay", InstructionDelay);
        v("TimeScale", TimeScale);
        v("Instructions", Instructions);
        v("TutorialPanel", TutorialPanel);
        v("CompleteText", CompleteText);
        v("CompleteLine", CompleteLine);
    }

    void Start() override;
    void Update() override;

    /// The next card after the dismissed card's action and the delay, or, once the last was dismissed
    /// and its action done, the objective complete.
    void QueueInstruction();
    /// Numbers the cards in list order.
    void SpecifyIndex();

private:
    void Initialize();
    platform::Routine AfterBrief();
    platform::Routine AfterAction();
    void ShowNextInstruction();
    /// Whether the player has done the action of the card shown last, or of any card after it, since
    /// `from` was the player's position.
    bool ActedOn(glm::vec3 from) const;
    /// Moves `count` on to the next card whose action is not done yet; false when none is left.
    bool NextCard(glm::vec3 from);
    /// Whether the player has done the action of card `queueId` since `from` was the player's position.
    bool AlreadyDone(std::int32_t queueId, glm::vec3 from) const;
    /// Whether the player has done `action` since `from` was the player's position.
    bool Done(TutorialAction action, glm::vec3 from) const;
    /// Hides every card and reports the objective, once.
    void Finish();
    void ResetParents();

    /// A card is on screen.
    bool showing_ = false;
    /// Its action was done already when it showed: only a fresh one dismisses it.
    bool actedWhenShown_ = false;
    glm::vec3 shownFrom_{0.0f};
    /// A shot has been fired since the tutorial started.
    bool fired_ = false;
    bool finished_ = false;
};

}  // namespace Ricochet
