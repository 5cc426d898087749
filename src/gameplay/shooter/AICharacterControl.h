#pragma once

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/ThirdPersonCharacter.h"
#include "platform/object/Color.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/SpriteRenderer.h"

namespace VantrelInteractive::Tavrik {
class TVK_GameController;
}

namespace Ricochet {

class LaserControl;

/// An enemy's brain: it walks its patrol loop, runs at the player who comes within
/// `ClosedToPlayerValue`, and below `ToclosedToPlayerValue` stops and shoots every half second, each shot
/// taking `kShotDamage` off the health bar; between `ClosedToPlayerValue` and `AwayFromPlayerValue` it
/// keeps doing what it did. Its mood ring shows which.
class AICharacterControl final : public platform::Behaviour {
public:
    static constexpr float kShotInterval = 0.5f;  ///< game seconds between two shots
    static constexpr float kShotDamage = 0.04f;   ///< of a full health bar (1)
    static constexpr float kLosingHealth = 0.1f;  ///< of a full health bar: at or below it the level is lost
    static constexpr float kChaseSpeed = 3.0f;    ///< metres per second
    static constexpr float kPatrolSpeed = 1.0f;   ///< metres per second
    static constexpr float kArrival = 0.5f;       ///< metres from a patrol point that count as there
    static constexpr float kFlashSeconds = 0.1f;  ///< game seconds
    static inline const platform::Color kAttackColour{1.0f, 0.0f, 0.0f, 0.5f};
    static inline const platform::Color kChaseColour{1.0f, 1.0f, 0.0f, 0.5f};
    static inline const platform::Color kPatrolColour{1.0f, 1.0f, 1.0f, 0.5f};

    /// The brain that started last in the current engine; none once it is destroyed.
    static AICharacterControl* Instance();

    platform::Ref<platform::NavMeshAgent> agent;
    platform::Ref<platform::ThirdPersonCharacter> character;
    std::vector<platform::Ref<platform::Transform>> points;
    int destPoint = 0;
    bool playerdetect = false;
    platform::Ref<platform::GameObject> player;
    platform::Ref<platform::SpriteRenderer> CircleSprite;
    platform::Ref<platform::GameObject> muzzelFlashEffect;
    platform::Ref<platform::Animator> EnemyAnimator;
    platform::Ref<VantrelInteractive::Tavrik::TVK_GameController> tvkinterface;
    bool onetime = false;
    float timer = 0.0f;
    platform::Ref<platform::Transform> playerTranform;
    platform::Ref<platform::Transform> EnemyTransform;
    float ToclosedToPlayerValue = 4.0f;
    float ClosedToPlayerValue = 5.0f;
    float AwayFromPlayerValue = 6.0f;
    /// A target of a safe room: it keeps its patrol, whoever comes near.
    bool Harmless = false;
    platform::Ref<LaserControl> playerlaser;

    template <class V>
    void Fields(V& v) {
        v("points", points);
        v("player", player);
        v("CircleSprite", CircleSprite);
        v("muzzelFlashEffect", muzzelFlashEffect);
        v("onetime", onetime);
        v("ToclosedToPlayerValue", ToclosedToPlayerValue);
        v("ClosedToPlayerValue", ClosedToPlayerValue);
        v("AwayFromPlayerValue", AwayFromPlayerValue);
        v("Harmless", Harmless);
    }

    void Start() override;
    void Update() override;

    void GotoNextPoint();
    platform::Routine MuzzelEffect_EnemyEnd();
    void EnemyNearToPlayer();
    void WaitForAI();
    void SetTarget(platform::Transform* target);

private:
    void Attack();
    void Chase();
    void Patrol();
    void Move();
    void Shoot();
    /// The level is being played: neither lost nor won, nor paused (by the pause panel or the revive
    /// offer). Outside play an enemy holds its fire, and takes it up again when play goes on.
    bool LevelInPlay() const;
    void SetRing(const platform::Color& colour);
    void SetBlood(bool shown);
    void SetBool(const char* name, bool value);
    platform::Transform* PatrolTarget() const;
};

}  // namespace Ricochet
