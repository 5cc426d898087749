/*
 * Turns touches, keys and the turn axis into the player's turning, walking, aiming and firing. A
 * double tap sends the nav agent to a point on the floor and ends aiming, a single tap draws the
 * gun, and firing raises the laser control's fire flag for a short window. The canShoot flag
 * separates aiming from walking, and Update handles input before it follows the agent, so an order
 * given in a frame already shows in that frame's animation and marker.
 */
#include "gameplay/shooter/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "core/ProcessState.h"
#include "gameplay/shooter/EnemyKill.h"
#include "gameplay/shooter/LaserControl.h"
#include "gameplay/shooter/PlayerAnimation.h"
#include "menus/TVK_SFXController.h"
#include "platform/input/Input.h"
#include "platform/object/LayerMask.h"
#include "platform/object/Object.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace Ricochet {

using namespace platform;
using VantrelInteractive::Tavrik::SoundType;
using VantrelInteractive::Tavrik::TVK_SFXController;

namespace {

// The two waits in MuzzelEffect_EnemyEnd add up to the time the fire flag stays raised, so
// lengthening either one has to keep within the shot's length.
static_assert(CharacterController::kFlashSeconds + CharacterController::kAfterFlashSeconds <=
                  EnemyKill::kShotSeconds,
              "a struck body lets rays through only once the shot that struck it is over");

Ref<CharacterController>& LatestControl() {
    return VantrelInteractive::ProcessState<Ref<CharacterController>>();
}

}  // namespace

CharacterController* CharacterController::instance() {
    return LatestControl().Get();
}

void CharacterController::Awake() {
    LatestControl().Reset(this);
}

void CharacterController::Start() {
    layermask = LayerMask::AllExcept(LayerMask::kIgnore);
    lasercontroller.Reset(GetComponent<LaserControl>());
    playerAnimation.Reset(Object::FindObjectOfType<PlayerAnimation>());
    myTransfrom.Reset(&transform());
    agent.Reset(GetComponent<NavMeshAgent>());
    // Has to come after the laser control is looked up, since ShowGun reaches the gun through it
    // and does nothing without it.
    ShowGun(false);
}

void CharacterController::Update() {
    Turn();
    ScanTouches();
    DesktopKeys();
    FollowAgent();
}

void CharacterController::Turn() {
    const float axis = Input::GetAxis("Horizontal");
    if (!myTransfrom || axis == 0.0f) return;
    // The axis is squared with its sign kept, for fine aim near the centre: a push of 0.5 turns at
    // a quarter of the full rate, and -0.5 at a quarter the other way.
    float degrees = axis * std::abs(axis) * Time::deltaTime() * rotationSpeed;
    // Tested in this order so the search through the enemies runs only while the player is turning
    // and aiming.
    if (canShoot && NearLock()) degrees *= kLockRate;
    myTransfrom->Rotate({0.0f, 1.0f, 0.0f}, degrees, Space::World);
}

// Seen from above: the line's points run at the gun's height, the enemies stand on the floor.
bool CharacterController::NearLock() const {
    if (!lasercontroller || !lasercontroller->lr) return false;
    const std::vector<glm::vec3>& line = lasercontroller->lr->positions();
    const auto flat = [](glm::vec3 point) { return glm::vec2(point.x, point.z); };
    for (const GameObject* enemy : GameObject::FindGameObjectsWithTag("Enemy")) {
        if (!enemy->activeInHierarchy()) continue;
        const glm::vec2 at = flat(enemy->transform().position());
        // Takes the line one stretch at a time, so an enemy near a stretch after a bounce counts
        // as well; a line of fewer than two points gives no stretch and no lock.
        for (std::size_t i = 1; i < line.size(); ++i) {
            const glm::vec2 from = flat(line[i - 1]);
            const glm::vec2 run = flat(line[i]) - from;
            const float length = glm::dot(run, run);
            // How far along the stretch its nearest point to the enemy lies, held between 0 and 1.
            // From (0, 0) to (4, 0) with the enemy at (5, 1) this is 20 / 16 = 1.25, cut to 1, so
            // the distance is taken from the end (4, 0) and comes to about 1.41. A stretch of no
            // length would divide by zero and uses its start instead.
            const float along =
                length > 0.0f ? std::clamp(glm::dot(at - from, run) / length, 0.0f, 1.0f) : 0.0f;
            if (glm::distance(from + run * along, at) < kLockReach) return true;
        }
    }
    return false;
}

// A double tap that lands on a control (two quick presses of fire) is the control's, not a walk order.
void CharacterController::ScanTouches() {
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        // A held finger acts once, on the frame it lands.
        if (touch.phase != TouchPhase::Began) continue;
        if (touch.tapCount == 2) {
            if (!touch.claimed) DoubleTapfunction();
        } else if (GetBool("Shoot")) {
            SetDragImage(true);
        }
    }
}

void CharacterController::DesktopKeys() {
    if (Input::GetKeyDown(KeyCode::E)) SingleTapfunction();
    if (Input::GetKeyDown(KeyCode::Space)) FireBtn();
}

// An order just given counts as moving until its path is planned, so the marker and "run" stay on.
void CharacterController::FollowAgent() {
    if (!agent) return;
    if (!agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance) {
        // While aiming, arrival leaves "Idle" off, so it does not compete with the "Shoot" pose.
        if (!canShoot) {
            SetBool("Idle", true);
            if (clickSprite) clickSprite->SetActive(false);
        }
        SetBool("run", false);
        return;
    }
    if (clickSprite) clickSprite->SetActive(true);
    SetBool("run", true);
    // Repeated on every moving frame, so a gun drawn in mid-walk is put away again.
    ShowGun(false);
    SetBool("Idle", false);
}

void CharacterController::DoubleTapfunction() {
    if (laser) laser->fire = false;
    SetDragImage(true);
    // Aiming ends before the tap is checked, so a tap that is refused as off the floor or too far
    // still ends it.
    canShoot = false;
    Camera* camera = Camera::main();
    if (camera == nullptr || Input::touchCount() == 0) return;
    const Ray ray = camera->ScreenPointToRay(Input::GetTouch(0).position);
    RaycastHit hit;
    if (!Physics::Raycast(ray.origin, ray.direction, hit, kTapRayLength, layermask)) {
        ShowPopUp(OffFloorPopUp);
        return;
    }
    // Measures the straight line from the player, not the length of the path around walls.
    if (glm::distance(hit.point, transform().position()) > kReach) {
        ShowPopUp(ShortPathPopUp);
        return;
    }
    MoveTo(hit.point);
}

void CharacterController::ShowPopUp(const Ref<GameObject>& popUp) {
    for (const Ref<GameObject>* shown : {&ShortPathPopUp, &OffFloorPopUp}) {
        // Compares addresses, so the caller has to pass one of the two members itself; a copy of
        // the reference would match neither and hide both.
        if (*shown) (*shown)->SetActive(shown == &popUp);
    }
    // Without this, the timer of an earlier pop-up would hide the new one before its time was up.
    CancelInvoke(&CharacterController::hideShortpathPopup);
    Invoke(&CharacterController::hideShortpathPopup, kPopUpSeconds);
}

void CharacterController::MoveTo(glm::vec3 point) {
    if (clickSprite) {
        clickSprite->SetActive(true);
        clickSprite->transform().SetPosition(point);
    }
    if (ShortPathPopUp) ShortPathPopUp->SetActive(false);
    if (OffFloorPopUp) OffFloorPopUp->SetActive(false);
    if (agent) agent->SetDestination(point);
    // The final place of the marker, raised off the point that was hit; the agent itself is sent
    // to the unraised point.
    if (clickSprite) clickSprite->transform().SetPosition(point + glm::vec3(0.0f, kMarkerLift, 0.0f));
    SetBool("run", true);
    ShowGun(false);
}

void CharacterController::SingleTapfunction() {
    canShoot = true;
    SetBool("Idle", false);
    SetBool("Shoot", true);
    ShowGun(true);
    // Closes a fire window that is still open, so drawing the gun does not itself count as a shot.
    if (lasercontroller) lasercontroller->fire = false;
    // The turn pad stays as it is: aiming is when the player needs it most, and a pad without its image
    // lets the first touch fall through to the floor, so the first drag would not turn at all.
}

void CharacterController::FireBtn() {
    StartCoroutine(MuzzelEffect_EnemyEnd());
    SetBool("Fire", true);
    if (auto* sound = TVK_SFXController::Available()) sound->PlaySingleSFX(SoundType::Shooting);
}

void CharacterController::hideShortpathPopup() {
    if (ShortPathPopUp) ShortPathPopUp->SetActive(false);
    if (OffFloorPopUp) OffFloorPopUp->SetActive(false);
}

// Each press runs its own routine; they overlap, and the first to end closes the window for all.
Routine CharacterController::MuzzelEffect_EnemyEnd() {
    Ref<LaserControl> shot = lasercontroller;
    if (!shot) co_return;
    // Only a gun that is out opens the window; with it put away, a press still gives the flash,
    // the sound and the "Fire" pose, but the fire flag stays as it was.
    const bool armed = shot->gunTransfrom && shot->gunTransfrom->gameObject()->activeSelf();
    if (armed) shot->fire = true;
    if (shot->lr) shot->lr->SetEnabled(false);
    if (shot->muzzelFlashEffect) shot->muzzelFlashEffect->SetActive(true);
    co_await WaitForSeconds{kFlashSeconds};
    // The laser control may be destroyed during a wait, so it is tested again after each one
    // before it is touched.
    if (!shot) co_return;
    if (shot->lr) shot->lr->SetEnabled(true);
    if (shot->muzzelFlashEffect) shot->muzzelFlashEffect->SetActive(false);
    co_await WaitForSeconds{kAfterFlashSeconds};
    if (!shot) co_return;
    shot->fire = false;
    // The recoil pose ends with the window; a "Fire" left on would hold it for good.
    SetBool("Fire", false);
}

void CharacterController::ShowGun(bool shown) {
    if (lasercontroller && lasercontroller->gunTransfrom)
        lasercontroller->gunTransfrom->gameObject()->SetActive(shown);
}

void CharacterController::SetDragImage(bool enabled) {
    if (DragBtn) DragBtn->SetEnabled(enabled);
}

void CharacterController::SetBool(const char* name, bool value) {
    if (playerAnimation && playerAnimation->animator) playerAnimation->animator->SetBool(name, value);
}

bool CharacterController::GetBool(const char* name) const {
    // Without an animator this reads as false, so a plain touch then leaves the drag image alone.
    return playerAnimation && playerAnimation->animator && playerAnimation->animator->GetBool(name);
}

}  // namespace Ricochet
