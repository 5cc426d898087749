/*
 * Plays a level by calling the character's own stance and fire methods and moving time and taps
 * through the two callbacks. Each round of KillEveryEnemy raises the stance and sweeps the
 * headings; it then fires, walks to a better spot, or waits if the rules forbid walking. Aiming
 * costs no frames, because Probe runs the laser and gun updates by hand and reads the answer from
 * the line's colour and points. The cells walked to are remembered for the bot's whole life, so
 * its search for a spot runs out in the end.
 */
#include "LevelBot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "gameplay/shooter/Gun.h"
#include "gameplay/shooter/LaserControl.h"
#include "platform/object/Engine.h"
#include "platform/object/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace e2e {

using namespace platform;
using Ricochet::CharacterController;

namespace {

// MoveCloser refuses a spot nearer than this to any standing enemy, not just the closest one.
constexpr float kSafeDistance = 7.0f;
// In degrees, so a full sweep tries 720 headings; a hit possible only between two of them is
// missed.
constexpr float kYawStep = 0.5f;
constexpr int kFramesPerSecond = 60;

// A killed enemy loses its Enemy tag while its body is still falling, so it stops counting before
// it is removed.
std::vector<GameObject*> Standing() {
    std::vector<GameObject*> enemies;
    for (GameObject* enemy : GameObject::FindGameObjectsWithTag("Enemy")) {
        if (enemy->activeInHierarchy()) enemies.push_back(enemy);
    }
    return enemies;
}

// A point behind the camera can still project inside the rectangle, hence the depth check; the
// margin keeps taps 4 pixels off the edges.
bool OnScreen(glm::vec3 world) {
    const Camera* camera = Camera::main();
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    const glm::vec4 rect = camera->pixelRect();
    return screen.z > 0.0f && screen.x > rect.x + 4 && screen.y > rect.y + 4 &&
           screen.x < rect.x + rect.z - 4 && screen.y < rect.y + rect.w - 4;
}

/// A tap there lands on the floor: the ray from above meets nothing taller first.
bool OnFloor(glm::vec3 ground) {
    // For a spot at height 0 the ray runs from 5 down to -1, so a box or wall top is met before
    // the floor.
    RaycastHit hit;
    return Physics::Raycast(ground + glm::vec3(0, 5, 0), {0, -1, 0}, hit, 6.0f) && hit.point.y < 0.3f &&
           hit.gameObject()->name() == "Floor";
}

}  // namespace

// The deadline is checked once a round, so a round already begun, such as a long walk, can run
// past it. With no enemy standing at the start it returns true without a shot.
bool LevelBot::KillEveryEnemy(double seconds) {
    const double end = Time::time() + seconds;
    while (!Standing().empty()) {
        if (Time::time() > end) return false;
        player_.SingleTapfunction();
        step_(3);  // the stance pose raises the gun arm in the animation phase
        if (AimAtAnEnemy()) {
            player_.FireBtn();
            ++shots_;
            step_(30);
        } else if (!rules_.moves) {
            // A bot that may not move sweeps again each second, so only a kill or the deadline
            // ends its wait.
            step_(kFramesPerSecond);
        } else if (!MoveCloser()) {
            return false;
        }
    }
    return true;
}

// On success the character is left at the heading found, ready for FireBtn; on failure it is left
// at 359.5 degrees.
bool LevelBot::AimAtAnEnemy() {
    for (float yaw = 0.0f; yaw < 360.0f; yaw += kYawStep) {
        if (Probe(yaw)) return true;
    }
    return false;
}

// What the next frame's laser and aim line will rest on at this heading, without stepping a frame.
bool LevelBot::Probe(float yaw) {
    player_.transform().SetEulerAngles({0.0f, yaw, 0.0f});
    auto* laser = player_.GetComponent<Ricochet::LaserControl>();
    auto* gun = player_.GetComponent<Ricochet::Gun>();
    // Starting from material 0 clears the colour left by the previous heading, so material 1's
    // colour below comes from this one. The two materials must differ in colour for this to work.
    laser->UseMaterial(0);
    laser->Update();
    if (gun != nullptr) gun->Update();
    return laser->lr && laser->LaserMaterial.size() > 1 && laser->lr->color() == laser->LaserMaterial[1] &&
           Allowed();
}

// Each point after the first is where a segment met something; a box there is a box bounce.
bool LevelBot::Allowed() const {
    // The line holds its start and its end besides the bounces, so 0 bounces allow 2 points and 8
    // allow 10.
    const auto& line = player_.GetComponent<Ricochet::LaserControl>()->lr->positions();
    if (static_cast<int>(line.size()) > rules_.bounces + 2) return false;
    if (rules_.boxes) return true;
    // The last point is left out because it is the line's end, not a bounce. The line keeps only
    // positions, so each segment is cast again to learn what it met, 0.05 longer so that rounding
    // cannot stop it short of the surface.
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        const glm::vec3 run = line[i] - line[i - 1];
        RaycastHit hit;
        if (Physics::Raycast(line[i - 1], glm::normalize(run), hit, glm::length(run) + 0.05f,
                             LayerMask::AllExcept(LayerMask::kIgnore)) &&
            hit.gameObject()->CompareTag("Box"))
            return false;
    }
    return true;
}

// Needs at least one standing enemy, since the closest is dereferenced unchecked.
bool LevelBot::MoveCloser() {
    const std::vector<GameObject*> enemies = Standing();
    const glm::vec3 from = player_.transform().position();
    const auto closest = std::ranges::min_element(
        enemies, {}, [&](GameObject* e) { return glm::distance(e->transform().position(), from); });
    const glm::vec3 target = (*closest)->transform().position();
    std::vector<glm::vec3> spots;
    // Nine rings from 3 to 15 units, each with a spot every 15 degrees, give 216 candidates.
    for (float radius = 3.0f; radius <= 16.0f; radius += 1.5f) {
        for (int i = 0; i < 24; ++i) {
            const float angle = glm::radians(15.0f * static_cast<float>(i));
            const glm::vec3 spot = from + radius * glm::vec3(std::sin(angle), 0.0f, std::cos(angle));
            const bool safe = std::ranges::all_of(enemies, [&](GameObject* e) {
                return glm::distance(e->transform().position(), spot) >= kSafeDistance;
            });
            // Cells are 2 units wide. Flooring keeps those beside zero apart: x = -1 falls in cell
            // -1 and x = 1 in cell 0, where truncation would put both in 0.
            const std::pair<int, int> cell{static_cast<int>(std::floor(spot.x / 2)),
                                           static_cast<int>(std::floor(spot.z / 2))};
            if (safe && !visited_.contains(cell) && OnFloor(spot) && OnScreen(spot)) spots.push_back(spot);
        }
    }
    if (spots.empty()) return false;
    // The winner may still be farther from the target than the character is now; marking its cell
    // visited stops the bot from walking back and forth between the same spots.
    const glm::vec3 best =
        *std::ranges::min_element(spots, {}, [&](glm::vec3 s) { return glm::distance(s, target); });
    visited_.insert({static_cast<int>(std::floor(best.x / 2)), static_cast<int>(std::floor(best.z / 2))});
    tap_(best);
    tap_(best);
    ++moves_;
    WaitUntilStanding();
    return true;
}

// Steps before it looks, so the taps have a frame to take effect, and does not take a path still
// being worked out for an arrival. After 480 frames it returns wherever the character is.
void LevelBot::WaitUntilStanding() {
    for (int frame = 0; frame < 8 * kFramesPerSecond; ++frame) {
        step_(1);
        const auto& agent = player_.agent;
        if (agent && !agent->pathPending() && !agent->hasPath()) return;
    }
}

}  // namespace e2e
