#pragma once

#include <functional>
#include <set>
#include <utility>

#include <glm/vec3.hpp>

#include "gameplay/shooter/CharacterController.h"

namespace e2e {

/// What the bot may do.
struct BotRules {
    bool moves = true;  ///< false: it stays where it stands, waiting for walkers to cross its aim
    int bounces = 8;    ///< the most walls and boxes a line may meet before the enemy; 0 shoots straight
    bool boxes = true;  ///< false: no line that bounces off a box
};

/// Plays a level the way a person would, through the character's own controls: raise the gun, turn
/// until the laser or its bounces rest on an enemy, fire; when no enemy can be hit from here, double tap
/// a spot nearer the closest enemy (within the 18-unit reach, out of its chase range) and look again.
/// Its rules hold it to a part of the game, to show what a level cannot be won without.
class LevelBot {
public:
    using Stepper = std::function<void(int frames)>;
    using Tapper = std::function<void(glm::vec3 ground)>;

    LevelBot(Ricochet::CharacterController& player, Stepper step, Tapper tap, BotRules rules = {})
        : player_(player), step_(std::move(step)), tap_(std::move(tap)), rules_(rules) {}

    /// True once no enemy is left standing, within `seconds` of game time; the removals of the last kills
    /// are still to come.
    bool KillEveryEnemy(double seconds);
    /// Turns the character to the first heading at which its laser or aim line rests on an enemy; false
    /// when there is none from where it stands. Needs the stance.
    bool AimAtAnEnemy();
    /// Turns the character to `yaw` and tells whether its laser or aim line, within the rules, then
    /// rests on an enemy; needs the stance.
    bool Probe(float yaw);
    int shots() const { return shots_; }
    int moves() const { return moves_; }

private:
    /// Whether the line as drawn now keeps to the rules.
    bool Allowed() const;
    bool MoveCloser();
    void WaitUntilStanding();

    Ricochet::CharacterController& player_;
    Stepper step_;
    Tapper tap_;
    BotRules rules_;
    std::set<std::pair<int, int>> visited_;
    int shots_ = 0;
    int moves_ = 0;
};

}  // namespace e2e
