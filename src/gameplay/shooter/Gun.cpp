/*
 * Redraws the aim line from the muzzle's shot ray and strikes the enemy it meets while the laser's
 * `fire` is set. Update works only while the laser reports `reflectOnSight`; it clears the hit
 * count and hands the ray to NewAimLine, which calls itself for each reflection. `m_aimLines`
 * carries the count through those calls, so it must be zero before the first.
 */
#include "gameplay/shooter/Gun.h"

#include <glm/geometric.hpp>

#include "gameplay/shooter/EnemyKill.h"
#include "gameplay/shooter/LaserControl.h"
#include "platform/object/LayerMask.h"
#include "platform/object/Object.h"
#include "platform/physics/Physics.h"

namespace Ricochet {

using namespace platform;

void Gun::Awake() {
    laserControl.Reset(Object::FindObjectOfType<LaserControl>());
    m_mask = LayerMask::AllExcept(LayerMask::kIgnore);
}

void Gun::Update() {
    if (!m_showAimLines || !laserControl || !laserControl->reflectOnSight || !m_aimLine || !m_muzzle) return;
    const Transform& muzzle = m_muzzle->transform();
    m_aimLines = 0;
    m_aimLine->SetPositionCount(2);
    m_aimLine->SetFadeOut(0.0f);
    const Ray shot = laserControl->ShotFrom(muzzle);
    NewAimLine(shot);
    m_aimLine->SetPosition(0, shot.origin);
}

void Gun::NewAimLine(Ray ray) {
    // Ends the recursion between facing walls: after the eighth hit the next call returns here,
    // leaving nine points and no fade.
    if (m_aimLines >= kMaxHits) return;
    RaycastHit hit;
    if (!Physics::Raycast(ray.origin, ray.direction, hit, m_aimDistance, m_mask)) {
        // `m_aimLines` is the hits so far and point 0 is the start, so a miss after two hits gives
        // four points, the last at index 3.
        m_aimLine->SetPositionCount(m_aimLines + 2);
        m_aimLine->SetPosition(m_aimLines + 1, ray.GetPoint(m_aimDistance));
        m_aimLine->SetFadeOut(kFadeLength);
        return;
    }
    ++m_aimLines;
    m_aimLine->SetPositionCount(m_aimLines + 1);
    m_aimLine->SetPosition(m_aimLines, hit.point);
    GameObject& target = *hit.gameObject();
    if (target.CompareTag("Wall") || target.CompareTag("Box")) {
        m_aimHitReflection = glm::reflect(ray.direction, hit.normal);
        NewAimLine({hit.point, m_aimHitReflection});
    }
    if (!target.CompareTag("Enemy")) return;
    laserControl->UseMaterial(1);
    if (laserControl->fire) Kill(target, *hit.collider);
}

void Gun::Kill(GameObject& enemy, Collider& collider) {
    EnemyKill::Strike(enemy);
    laserControl->enemyOnSight = true;
    laserControl->rayHitEnemy.Reset(&enemy);
    currentEnemy.Reset(&collider);
    StartCoroutine(EnemyKill::RemoveLater(Ref<GameObject>(&enemy)));
}

}  // namespace Ricochet
