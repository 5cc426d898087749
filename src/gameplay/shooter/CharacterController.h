#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/nav/NavMeshAgent.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/UiImage.h"

namespace Ricochet {

class LaserControl;
class PlayerAnimation;

/// Touch control of a player character: a double tap on the ground within `kReach` runs there on the
/// navigation mesh, the aim control raises the gun, the "Horizontal" axis turns the character and the fire
/// control opens a 0.4 s window in which the laser kills. On the desktop a double click moves, E aims and
/// Space fires.
///
/// Turning is made for a thumb: the rate grows with the square of the deflection, so a short drag on the
/// pad turns slowly and a long one swings round at `rotationSpeed`; and while the laser or its bounces
/// pass within `kLockReach` of a standing enemy the turn slows to `kLockRate` of that, so the last
/// degrees of an aim take a visible stretch of drag instead of a moment.
class CharacterController final : public platform::Behaviour {
public:
    static constexpr float kReach = 18.0f;             ///< metres from the character a double tap may send it
    static constexpr float kTapRayLength = 100.0f;     ///< metres: how far a tap's ray looks for the ground
    static constexpr float kMarkerLift = 0.24f;        ///< metres above the tapped point
    static constexpr float kPopUpSeconds = 1.0f;       ///< game seconds
    static constexpr float kFlashSeconds = 0.1f;       ///< game seconds
    static constexpr float kAfterFlashSeconds = 0.3f;  ///< game seconds
    static constexpr float kLockReach = 1.5f;          ///< metres from a standing enemy that slow the turn
    static constexpr float kLockRate = 0.3f;           ///< of the turn rate, while near a lock

    /// The player control created last in the current engine; none once it is destroyed.
    static CharacterController* instance();

    float rotationSpeed = 90.0f;  ///< degrees per second at a full "Horizontal" deflection
    bool canShoot = false;
    platform::Ref<platform::Transform> myTransfrom;
    platform::Ref<platform::UiImage> DragBtn;
    platform::Ref<LaserControl> laser;
    platform::Ref<LaserControl> lasercontroller;
    platform::Ref<PlayerAnimation> playerAnimation;
    platform::Ref<platform::NavMeshAgent> agent;
    platform::Ref<platform::GameObject> clickSprite;
    platform::Ref<platform::GameObject> ShortPathPopUp;
    /// Says a double tap missed the floor (the sky, or nothing the character can reach); none stays quiet.
    platform::Ref<platform::GameObject> OffFloorPopUp;
    std::uint32_t layermask = 0;

    template <class V>
    void Fields(V& v) {
        v("rotationSpeed", rotationSpeed);
        v("DragBtn", DragBtn);
        v("laser", laser);
        v("clickSprite", clickSprite);
        v("ShortPathPopUp", ShortPathPopUp);
        v("OffFloorPopUp", OffFloorPopUp);
    }

    void Awake() override;
    void Start() override;
    void Update() override;

    void DoubleTapfunction();
    void SingleTapfunction();
    void FireBtn();
    void hideShortpathPopup();
    platform::Routine MuzzelEffect_EnemyEnd();

private:
    void Turn();
    /// Whether the laser's line, bounces included, passes near an enemy still standing.
    bool NearLock() const;
    void ScanTouches();
    void DesktopKeys();
    void FollowAgent();
    void MoveTo(glm::vec3 point);
    /// Shows one of the pop-ups for `kPopUpSeconds`, hiding the other.
    void ShowPopUp(const platform::Ref<platform::GameObject>& popUp);
    void ShowGun(bool shown);
    void SetDragImage(bool enabled);
    void SetBool(const char* name, bool value);
    bool GetBool(const char* name) const;
};

}  // namespace Ricochet
