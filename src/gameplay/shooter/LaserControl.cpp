#include "gameplay/shooter/LaserControl.h"

#include <algorithm>
#include <array>

#include <glm/geometric.hpp>

#include "gameplay/shooter/EnemyKill.h"
#include "platform/object/LayerMask.h"
#include "platform/physics/Physics.h"

namespace Ricochet {

using namespace platform;

void LaserControl::Start() {
    if (lr) lr->SetPositionCount(2);
    layermask = LayerMask::AllExcept(LayerMask::kIgnore);
}

// Only the aim line ends in mid-air and fades; it draws after the laser in the same frame.
void LaserControl::Update() {
    if (lr) lr->SetFadeOut(0.0f);
    if (!gunTransfrom) return;
    const Ray shot = ShotFrom(*gunTransfrom);
    Reflection(shot.origin, shot.direction);
}

Ray LaserControl::ShotFrom(const Transform& gun) const {
    const glm::vec3 forward = gun.forward();
    const glm::vec3 flat{forward.x, 0.0f, forward.z};
    const float length = glm::length(flat);
    const glm::vec3 heading = length > 1e-3f ? flat / length : forward;
    const float ahead = glm::dot(gun.position() - transform().position(), heading);
    return {gun.position() - heading * std::max(ahead, 0.0f), heading};
}

// The cases are tried in this order and a tag is an exact string: a dying enemy is "Untagged" and so
// falls through to the last case, which is what keeps it from being killed twice.
void LaserControl::Reflection(glm::vec3 position, glm::vec3 direction) {
    hit = {};
    if (!Physics::Raycast(position, direction, hit, Physics::kInfinity, layermask)) {
        // The far point lies along the direction from the world origin, not from the gun, as the laser
        // has always drawn it; at 5000 units the difference cannot be seen.
        if (lr) lr->SetPositions(std::array{position, direction * kMissLength});
        enemyOnSight = false;
        rayHitEnemy.Reset();
        return;
    }
    GameObject* target = hit.gameObject();
    if (target->CompareTag("Enemy")) {
        UseMaterial(1);
        if (fire) {
            Kill(position);
            return;
        }
    }
    if (target->CompareTag("Explosion") || target->CompareTag("Barks")) {
        DrawTo(position, hit.point);
        RestOn(target->CompareTag("Explosion"), target->CompareTag("Barks"));
        rayHitEnemy.Reset(target);
    } else if (target->CompareTag("Wall") || target->CompareTag("Box")) {
        UseMaterial(0);
        reflectOnSight = true;
    } else {
        if (lr) lr->SetPositions(std::array{position, hit.point});
        enemyOnSight = false;
        reflectOnSight = false;
        rayHitEnemy.Reset();
    }
}

void LaserControl::UseMaterial(std::size_t index) {
    if (lr && index < LaserMaterial.size()) lr->SetColor(LaserMaterial[index]);
}

void LaserControl::Kill(glm::vec3 position) {
    GameObject& enemy = *hit.gameObject();
    EnemyKill::Strike(enemy);
    DrawTo(position, hit.point);
    enemyOnSight = true;
    reflectOnSight = false;
    rayHitEnemy.Reset(&enemy);
    currentEnemy = hit.collider;
    StartCoroutine(EnemyKill::RemoveLater(Ref<GameObject>(&enemy)));
}

// Points 0 and 1 only: while the aim line has more points, the rest stay as they were drawn.
void LaserControl::DrawTo(glm::vec3 position, glm::vec3 end) {
    if (!lr) return;
    if (lr->positionCount() < 2) lr->SetPositionCount(2);
    lr->SetPosition(0, position);
    lr->SetPosition(1, end);
}

void LaserControl::RestOn(bool explosion, bool barks) {
    enemyOnSight = false;
    explosionOnSight = explosion;
    if (barks) barksOnSight = true;
    reflectOnSight = false;
}

}  // namespace Ricochet
