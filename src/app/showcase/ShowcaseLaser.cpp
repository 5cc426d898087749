/*
 * Turns the emitter each frame, casts a ray along its forward direction and shows the result as a
 * line and a label.
 */
#include "showcase/ShowcaseLaser.h"

#include <array>

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/time/Time.h"

namespace app {

using namespace platform;

void ShowcaseLaser::Awake() {
    line_.Reset(GetComponent<LineRenderer>());
    if (!line_) Log::Error("Showcase: the laser '" + name() + "' has no LineRenderer to draw with");
}

void ShowcaseLaser::Update() {
    transform().Rotate({0.0f, 1.0f, 0.0f}, TurnSpeed * Time::deltaTime(), Space::World);
    const glm::vec3 muzzle = transform().position() + glm::vec3(0.0f, Height, 0.0f);
    const glm::vec3 direction = transform().forward();
    // Cleared first so that a miss does not keep the previous frame's collider.
    hit_ = {};
    const bool met = Physics::Raycast(muzzle, direction, hit_, Range);
    // On a miss the beam is drawn at full length, so a Range of 40 ends it 40 units from the
    // muzzle.
    const std::array<glm::vec3, 2> beam{muzzle, met ? hit_.point : muzzle + direction * Range};
    if (line_) line_->SetPositions(beam);
    Name(met && hit_.gameObject() != nullptr ? hit_.gameObject()->name() : "nothing");
}

// Only on a change: a text laid out anew every frame would cost the UI for nothing.
void ShowcaseLaser::Name(const std::string& what) {
    if (what == named_) return;
    // named_ starts out empty, so even a first "nothing" is written to the label.
    named_ = what;
    if (HitLabel) HitLabel->text = "Laser hits " + what;
}

}  // namespace app
