#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Ray.h"

namespace Ricochet {

class LaserControl;

/// The bouncing aim line: while the laser rests on a wall or a box, the line runs on from the muzzle and
/// reflects off walls and boxes like light off a mirror, in segments of at most `m_aimDistance`, up to
/// eight hits; an enemy at its end turns the line to the on-target look and dies if a shot is fired. A
/// line that ends in mid-air, its reach spent, fades out over its last `kFadeLength` units.
class Gun final : public platform::Behaviour {
public:
    static constexpr int kMaxHits = 8;
    static constexpr float kFadeLength = 4.0f;

    float m_aimDistance = 10.0f;
    platform::Ref<platform::LineRenderer> m_aimLine;
    platform::Ref<platform::GameObject> m_muzzle;
    std::uint32_t m_mask = 0;
    std::int32_t m_aimLines = 0;
    glm::vec3 m_aimHitReflection{0.0f};
    bool m_showAimLines = true;
    platform::Ref<LaserControl> laserControl;
    platform::Ref<platform::Collider> currentEnemy;

    template <class V>
    void Fields(V& v) {
        v("m_aimDistance", m_aimDistance);
        v("m_aimLine", m_aimLine);
        v("m_muzzle", m_muzzle);
        v("m_showAimLines", m_showAimLines);
    }

    void Awake() override;
    void Update() override;
    /// One straight segment; after a reflection it continues the line before looking at its own hit.
    void NewAimLine(platform::Ray ray);

private:
    void Kill(platform::GameObject& enemy, platform::Collider& collider);
};

}  // namespace Ricochet
